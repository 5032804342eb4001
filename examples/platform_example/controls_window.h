// A second window of the example: one of each system control, to try with mouse and keyboard.
#pragma once

#include "platform/api/win_types.h"

namespace example {

HWND CreateControlsWindow(int x, int y);

}  // namespace example
