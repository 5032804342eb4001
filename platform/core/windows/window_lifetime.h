// The end of a window.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// Sends WM_NCDESTROY and frees what the window holds (timers, caret, props, queued messages, its
// surface); its handle is invalid afterwards. Children must be finished first.
void FinishWindow(Window* w);

}  // namespace platform::core
