/*
 * Draws a bevel on a yellow bitmap and compares both the picture and the rectangle handed back,
 * which has shrunk by the bevel's width on each side.
 */
#include "library/graphics/frame3d.h"

#include <gtest/gtest.h>

#include "library/graphics/bitmap.h"
#include "tests/library/graphics/pixel_art.h"

namespace {

const TLegend kLegend = {{clWhite, '.'}, {clGray, '-'}, {clBlack, '#'}, {clYellow, 'y'}};

// The bottom right colour takes the two shared corners: at width 1 the grey top line covers
// columns 1 to 5 and column 6 is white. Width 2 repeats this one pixel further in, and width 0
// changes nothing.
TEST(Frame3D, TopLeftAndBottomRightLinesShrinkingTheRectangle) {
  const struct {
    int width;
    TRect after;
    std::vector<std::string> art;
  } cases[] = {
      {1, Rect(2, 2, 6, 5), {"yyyyyyyy", "y-----.y", "y-yyyy.y", "y-yyyy.y", "y-yyyy.y", "y......y", "yyyyyyyy"}},
      {2, Rect(3, 3, 5, 4), {"yyyyyyyy", "y-----.y", "y----..y", "y--yy..y", "y-.....y", "y......y", "yyyyyyyy"}},
      {0, Rect(1, 1, 7, 6), {"yyyyyyyy", "yyyyyyyy", "yyyyyyyy", "yyyyyyyy", "yyyyyyyy", "yyyyyyyy", "yyyyyyyy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TBitmap bitmap;
    bitmap.SetSize(8, 7);
    bitmap.Canvas()->Brush()->SetColor(clYellow);
    bitmap.Canvas()->FillRect(Rect(0, 0, 8, 7));
    TRect r = Rect(1, 1, 7, 6);
    Frame3D(bitmap.Canvas(), r, clGray, clWhite, c.width);
    EXPECT_EQ(r, c.after);
    EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows(c.art));
  }
}

}  // namespace
