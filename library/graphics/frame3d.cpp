/*
 * Draws a bevel as nested one-pixel rings, with one colour for top and left and another for bottom
 * and right. The caller's rect shrinks by a pixel on each side per ring and ends as the area
 * inside the frame.
 */
#include "library/graphics/frame3d.h"

#include <array>

void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  canvas->Pen()->SetWidth(1);
  for (; width > 0; --width) {
    // Lines leave out their last point, so each pair of lines meets without overlap.
    const int right = rect.Right - 1;
    const int bottom = rect.Bottom - 1;
    canvas->Pen()->SetColor(topColor);
    const std::array<TPoint, 3> topLeft = {TPoint(rect.Left, bottom), TPoint(rect.Left, rect.Top),
                                           TPoint(right, rect.Top)};
    canvas->Polyline(topLeft);
    canvas->Pen()->SetColor(bottomColor);
    // Ending one pixel left of rect makes the line paint the corner at rect.Left.
    const std::array<TPoint, 3> bottomRight = {TPoint(right, rect.Top), TPoint(right, bottom),
                                               TPoint(rect.Left - 1, bottom)};
    canvas->Polyline(bottomRight);
    rect = TRect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  }
}
