// ShowWindow: WM_SHOWWINDOW, then SetWindowPos with the flags of the command. Only SW_SHOW and
// SW_SHOWNORMAL (and the other activating commands) activate top-level windows.
#include "platform/core/focus/focus_activation.h"

namespace {

struct Command {
  bool show = false;
  bool activate = false;
};

bool Decode(int cmd, Command* out) {
  switch (cmd) {
    case SW_HIDE:
      *out = Command{false, false};
      return true;
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_SHOWMAXIMIZED:
    case SW_RESTORE:
      *out = Command{true, true};
      return true;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      *out = Command{true, false};
      return true;
    default:
      return false;
  }
}

}  // namespace

// Returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int cmd) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  Command c;
  if (!w || w == Desktop() || !Decode(cmd, &c)) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool topLevel = IsTopLevel(w);
  if (wasVisible == c.show) {
    if (c.show && c.activate && topLevel) ActivateWindow(w, WA_ACTIVE);
    return wasVisible ? TRUE : FALSE;
  }
  SendMessage(hwnd, WM_SHOWWINDOW, c.show ? TRUE : FALSE, 0);
  if (!IsWindow(hwnd)) return wasVisible ? TRUE : FALSE;
  UINT flags = SWP_NOMOVE | SWP_NOSIZE | (c.show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  if (!c.activate || !topLevel) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
  return wasVisible ? TRUE : FALSE;
}
