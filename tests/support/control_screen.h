// Where the library's controls are on the headless screen, and what the screen holds for a colour.
#pragma once

#include <cstdint>

#include "library/controls/control.h"

namespace kavro_test {

// The screen point of a control's client point.
POINT ScreenOf(const TControl* control, int x, int y);
// 0x00RRGGBB of a colour, as the screen holds it.
std::uint32_t ScreenColor(TColor color);

}  // namespace kavro_test
