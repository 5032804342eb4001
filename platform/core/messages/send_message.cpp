// Sent messages: the target's procedure runs at once on this (the only GUI) thread. The window is
// kept alive for the length of the call, so a procedure may destroy its own window.
#include "platform/core/windows/window.h"

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  platform::core::WindowRef keep = platform::core::RefFromHandle(hwnd);
  if (!keep || !keep->proc) return 0;
  return keep->proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  platform::core::WindowRef keep = platform::core::RefFromHandle(hwnd);
  return proc(hwnd, msg, wParam, lParam);
}

// Every message comes from this thread: none is sent from another one.
BOOL InSendMessage() {
  return FALSE;
}
