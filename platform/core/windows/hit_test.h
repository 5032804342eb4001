// Which window is at a screen point, as mouse input and WindowFromPoint see it.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// The deepest visible window at the point: hidden windows are passed over, a disabled child stands
// for nothing (its parent is the answer), windows answering HTTRANSPARENT let the point through to
// those below. Sends WM_NCHITTEST; `hit` receives the answer of the window found.
Window* WindowAtPoint(POINT screen, LRESULT* hit);

}  // namespace platform::core
