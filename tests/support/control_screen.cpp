/*
 * Translates control positions and library colours into the terms of the headless screen.
 */
#include "tests/support/control_screen.h"

#include "library/graphics/colors.h"

namespace kavro_test {

POINT ScreenOf(const TControl* control, int x, int y) {
  const TPoint p = control->ClientToScreen(TPoint(x, y));
  return POINT{p.X, p.Y};
}

// A COLORREF keeps red in its low byte, so red and blue trade places: 0x000000FF becomes
// 0x00FF0000.
std::uint32_t ScreenColor(TColor color) {
  const COLORREF c = ColorToRGB(color);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace kavro_test
