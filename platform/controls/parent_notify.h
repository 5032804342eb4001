// The notifications a system control sends its parent: WM_COMMAND(MAKEWPARAM(id, code), hwnd).
#pragma once

#include "platform/core/win_api.h"

namespace controls {

// Sends `code` to the control's parent; a control without a parent tells no one. Returns whether the
// control still exists afterwards, since the parent may destroy it while it hears the news.
inline bool NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (parent != nullptr) {
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
  }
  return IsWindow(control) != FALSE;
}

}  // namespace controls
