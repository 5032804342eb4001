// Visibility and enabled state.
#include "platform/core/focus/focus_activation.h"

using platform::core::FromHandle;
using platform::core::Window;

BOOL IsWindowVisible(HWND hwnd) {
  // A window with its own WS_VISIBLE set still reports FALSE while an ancestor below the desktop
  // is hidden.
  return platform::core::IsShown(FromHandle(hwnd)) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  // Only the window's own flag counts here; IsEnabledChain also looks at the ancestors.
  const Window* w = FromHandle(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Returns whether the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) {
    if (!wasDisabled) return FALSE;
    w->style &= ~WS_DISABLED;
    SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    return TRUE;
  }
  if (wasDisabled) return TRUE;
  // Cancelling modes and moving the focus out of the subtree come before WS_DISABLED is set.
  // Either step may run handlers that destroy the window, so the pointer is fetched again after
  // each.
  SendMessage(hwnd, WM_CANCELMODE, 0, 0);
  w = FromHandle(hwnd);
  if (!w) return FALSE;
  if (Window* f = FocusWindow(); f && IsDescendantOf(f, w)) SetFocus(nullptr);
  w = FromHandle(hwnd);
  if (!w) return FALSE;
  w->style |= WS_DISABLED;
  SendMessage(hwnd, WM_ENABLE, FALSE, 0);
  return FALSE;
}
