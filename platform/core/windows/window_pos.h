// SetWindowPos with the core's own flag for moves the backend reported.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

BOOL SetWindowPosFrom(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, bool fromBackend);

}  // namespace platform::core
