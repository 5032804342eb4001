/*
 * Checks which pixels a fill or pixel write may touch, given half-open rectangle edges, the
 * caller's clip region and the visible region fixed when a surface context is made. Tests on a
 * memory context draw in red on a Canvas and compare the red positions with a set from RectPixels,
 * while surface tests read the target buffer directly. Clip calls take logical coordinates and are
 * converted with the viewport origin in force at the call, so the order of origin, clip and fill
 * calls decides the result. Surface contexts add their own origin on top and report drawn bounds
 * in target coordinates.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Created on the first call and then shared by the tests in this file, so a test must not delete
// it: later fills would get a dead handle.
HBRUSH Red() {
  static HBRUSH red = CreateSolidBrush(kRed);
  return red;
}

// The rectangle is logical, so the viewport or surface origin shifts the area that gets painted.
void FillAll(HDC dc, int w, int h) {
  const RECT r{0, 0, w, h};
  FillRect(dc, &r, Red());
}

// Expands half-open rectangles into positions: {2, 3, 5, 7} gives columns 2 to 4 and rows 3 to 6,
// 12 pixels. Overlaps count once because the result is a set, and an empty or backwards rectangle
// adds nothing.
std::set<std::pair<int, int>> RectPixels(std::initializer_list<RECT> rects) {
  std::set<std::pair<int, int>> out;
  for (const RECT& r : rects)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.insert({x, y});
  return out;
}

TEST(Fill, ExcludesRightAndBottomEdges) {
  gdi_test::Canvas c(10, 10);
  const RECT r{2, 3, 5, 7};
  EXPECT_TRUE(FillRect(c.dc(), &r, Red()));
  EXPECT_EQ(c.PixelsOf(kRed), RectPixels({r})) << c.Dump("actual");
  // Backwards and far-out rectangles are harmless.
  const RECT backwards{5, 5, 2, 2};
  FillRect(c.dc(), &backwards, Red());
  // Right minus left is 4,000,000,000 here, which does not fit in a 32-bit int, so a fill that
  // computed the size before clipping would overflow.
  const RECT huge{-2000000000, -2000000000, 2000000000, 2000000000};
  c.Clear(kWhite);
  EXPECT_TRUE(FillRect(c.dc(), &huge, Red()));
  // The whole 10 x 10 canvas is red, and nothing beyond it is counted.
  EXPECT_EQ(c.PixelsOf(kRed).size(), 100u);
}

struct ClipCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list cannot capture anything.
  void (*clip)(HDC dc);
  // Device positions, since they are compared with pixels read from the bitmap.
  std::set<std::pair<int, int>> expected;
};

class FillUnderClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(FillUnderClip, PaintsOnlyTheClip) {
  // Each case gets its own context, so a clip left behind by one cannot affect the next.
  gdi_test::Canvas c(12, 12);
  GetParam().clip(c.dc());
  FillAll(c.dc(), 12, 12);
  EXPECT_EQ(c.PixelsOf(kRed), GetParam().expected) << c.Dump("actual");
}

INSTANTIATE_TEST_SUITE_P(Cases, FillUnderClip,
                         ::testing::Values(ClipCase{"exclude", [](HDC dc) { ExcludeClipRect(dc, 0, 0, 12, 6); },
                                                    RectPixels({{0, 6, 12, 12}})},
                                           ClipCase{"intersect", [](HDC dc) { IntersectClipRect(dc, 2, 2, 5, 4); },
                                                    RectPixels({{2, 2, 5, 4}})},
                                           ClipCase{
                                               "intersect_then_exclude",
                                               [](HDC dc) {
                                                 IntersectClipRect(dc, 0, 0, 6, 6);
                                                 // Cuts a 2 x 2 hole in the 6 x 6 square, leaving 36
                                                 // - 4 = 32 pixels, which the four expected
                                                 // rectangles cover without overlap.
                                                 ExcludeClipRect(dc, 2, 2, 4, 4);
                                               },
                                               RectPixels({{0, 0, 6, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {0, 4, 6, 6}})},
                                           ClipCase{"select_region",
                                                    [](HDC dc) {
                                                      HRGN r = CreateRectRgn(1, 1, 3, 3);
                                                      HRGN s = CreateRectRgn(8, 8, 10, 10);
                                                      // The destination is also a source; r ends up
                                                      // holding both separate squares, 8 pixels in all.
                                                      CombineRgn(r, r, s, RGN_OR);
                                                      SelectClipRgn(dc, r);
                                                      DeleteObject(r);  // the context keeps its own copy
                                                      DeleteObject(s);
                                                    },
                                                    RectPixels({{1, 1, 3, 3}, {8, 8, 10, 10}})},
                                           ClipCase{"select_null_removes",
                                                    [](HDC dc) {
                                                      IntersectClipRect(dc, 0, 0, 1, 1);
                                                      // A null region means no clip at all, not an empty
                                                      // one, so the fill reaches all 144 pixels.
                                                      SelectClipRgn(dc, nullptr);
                                                    },
                                                    RectPixels({{0, 0, 12, 12}})},
                                           ClipCase{"converted_with_viewport_at_call",
                                                    [](HDC dc) {
                                                      SetViewportOrgEx(dc, 4, 4, nullptr);
                                                      IntersectClipRect(dc, 0, 0, 2, 2);  // device 4..6
                                                      // Moving the origin back makes the later fill cover
                                                      // device 0 to 12. The clip stays at 4 to 6 because
                                                      // it was stored in device units; were it kept in
                                                      // logical units, it would slide to 0 to 2.
                                                      SetViewportOrgEx(dc, 0, 0, nullptr);
                                                    },
                                                    RectPixels({{4, 4, 6, 6}})},
                                           ClipCase{"restore_brings_back_clip",
                                                    [](HDC dc) {
                                                      IntersectClipRect(dc, 0, 0, 3, 3);
                                                      SaveDC(dc);
                                                      // Leaves nothing visible, so a fill after a failed
                                                      // restore would paint no pixels. The -1 below pops
                                                      // the most recent save.
                                                      ExcludeClipRect(dc, 0, 0, 12, 12);
                                                      RestoreDC(dc, -1);
                                                    },
                                                    RectPixels({{0, 0, 3, 3}})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clip, QueriesUseLogicalCoordinates) {
  gdi_test::Canvas c(20, 20);
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 20, 20}));
  SetViewportOrgEx(c.dc(), 5, 5, nullptr);
  // Covers device 5 to 9 on both axes; the queries below subtract the origin again and report 0 to
  // 4.
  IntersectClipRect(c.dc(), 0, 0, 4, 4);
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  EXPECT_TRUE(PtVisible(c.dc(), 3, 3));
  // The right edge is exclusive, so column 3 is the last visible one.
  EXPECT_FALSE(PtVisible(c.dc(), 4, 3));
  const RECT probe{3, 3, 10, 10};
  // Partial overlap is enough: only the pixel at 3,3 lies in both the probe and the clip.
  EXPECT_TRUE(RectVisible(c.dc(), &probe));
  HRGN got = CreateRectRgn(0, 0, 0, 0);
  // The region has to exist beforehand, as the call fills it in. The result is 1 when a clip is
  // set and 0 when there is none.
  EXPECT_EQ(GetClipRgn(c.dc(), got), 1);
  GetRgnBox(got, &box);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  // Excluding everything leaves an empty clip, which still counts as a clip; only selecting null
  // below takes it away.
  EXPECT_EQ(ExcludeClipRect(c.dc(), 0, 0, 4, 4), NULLREGION);
  EXPECT_EQ(GetClipBox(c.dc(), &box), NULLREGION);
  SelectClipRgn(c.dc(), nullptr);
  EXPECT_EQ(GetClipRgn(c.dc(), got), 0);
  DeleteObject(got);
}

// A surface context draws into its target at `origin` and never outside the visible region.
TEST(SurfaceDC, SystemClipCannotBeWidened) {
  gdi::PixelBuffer target(30, 20, 0);
  gdi::Region visible(RECT{10, 5, 20, 15});
  // Notches the corner: 10 x 10 less 2 x 2 leaves the 96 pixels counted at the end. A
  // non-rectangular region shows that more than the bounding box is respected.
  visible.Subtract(RECT{10, 5, 12, 7});
  HDC dc = gdi::CreateSurfaceDC(&target, POINT{10, 5}, visible);
  ASSERT_NE(dc, nullptr);
  HRGN wide = CreateRectRgn(-100, -100, 100, 100);
  SelectClipRgn(dc, wide);
  DeleteObject(wide);
  FillAll(dc, 100, 100);
  const RECT huge{-50, -50, 500, 500};
  FillRect(dc, &huge, Red());
  int painted = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Buffer pixels are 0x00RRGGBB, the reverse of the COLORREF byte order, so red is not
      // compared with kRed here.
      const bool red = target.At(x, y) == 0xFF0000;
      painted += red;
      EXPECT_EQ(red, visible.Contains(x, y)) << x << "," << y << " " << gdi_test::WritePpm(target, "actual");
    }
  }
  EXPECT_EQ(painted, 96);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));  // logical: relative to the origin
  gdi::DestroySurfaceDC(dc);
}

// Bounds build up as one box in target coordinates, and taking them resets the box to empty.
TEST(SurfaceDC, TakeDrawnBoundsReportsTouchedPixelsOnce) {
  gdi::PixelBuffer target(50, 50, 0);
  HDC dc = gdi::CreateSurfaceDC(&target, POINT{10, 10}, gdi::Region(RECT{10, 10, 40, 40}));
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), RECT{});
  const RECT a{0, 0, 2, 2};
  const RECT b{5, 6, 7, 9};
  FillRect(dc, &a, Red());
  FillRect(dc, &b, Red());
  // With the origin at 10,10 the fills land on {10, 10, 12, 12} and {15, 16, 17, 19}; the result
  // is the box around both, including the untouched gap between them.
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), (RECT{10, 10, 17, 19}));
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), RECT{});
  const RECT outside{-10, -10, -5, -5};  // clipped away: nothing drawn
  FillRect(dc, &outside, Red());
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), RECT{});
  SetPixel(dc, 29, 29, kRed);
  // Logical 29 plus origin 10 is 39, the last column and row inside the visible region, and one
  // pixel gives a 1 x 1 box.
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), (RECT{39, 39, 40, 40}));
  gdi::DestroySurfaceDC(dc);
}

TEST(SurfaceDC, ResetGivesAFreshContextAtTheNewPlace) {
  gdi::PixelBuffer target(20, 20, 0);
  HDC dc = gdi::CreateSurfaceDC(&target, POINT{0, 0}, gdi::Region(RECT{0, 0, 20, 20}));
  SetTextColor(dc, kRed);
  IntersectClipRect(dc, 0, 0, 1, 1);
  SetViewportOrgEx(dc, 3, 3, nullptr);
  // The handle stays valid while the text colour, clip and viewport origin set above go back to
  // their defaults. A surviving 1 x 1 clip would leave 14,14 unpainted below.
  gdi::ResetSurfaceDC(dc, POINT{10, 10}, gdi::Region(RECT{10, 10, 15, 15}));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  POINT org;
  GetViewportOrgEx(dc, &org);
  EXPECT_EQ(org, (POINT{0, 0}));
  FillAll(dc, 20, 20);
  EXPECT_EQ(target.At(10, 10), 0xFF0000u);
  EXPECT_EQ(target.At(14, 14), 0xFF0000u);
  // The fill would reach 30,30 in the target, but the new visible region ends before 15.
  EXPECT_EQ(target.At(15, 15), 0u);
  EXPECT_EQ(target.At(9, 9), 0u);
  EXPECT_FALSE(DeleteDC(dc));  // belongs to the core
  gdi::DestroySurfaceDC(dc);
}

// The context has a size but no readable pixels: a fill reports success, yet reading a pixel gives
// CLR_INVALID. Unlike a surface context, it is released with DeleteDC.
TEST(ScreenInfoDC, MeasuresAndDrawsNothing) {
  HDC dc = gdi::CreateScreenInfoDC();
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 1024, 768}));
  const RECT r{0, 0, 10, 10};
  EXPECT_TRUE(FillRect(dc, &r, Red()));
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(Pixels, SetAndGetRespectClipAndBitmap) {
  gdi_test::Canvas c(4, 4);
  EXPECT_EQ(SetPixel(c.dc(), 1, 2, kRed), kRed);
  EXPECT_EQ(GetPixel(c.dc(), 1, 2), kRed);
  EXPECT_EQ(GetPixel(c.dc(), 4, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc(), -1, 0), CLR_INVALID);
  ExcludeClipRect(c.dc(), 0, 0, 2, 4);
  // The pixel is still red in the bitmap, but reading obeys the clip just as writing does, and
  // columns 0 and 1 are now excluded.
  EXPECT_EQ(GetPixel(c.dc(), 1, 2), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc(), 0, 0, kRed), CLR_INVALID);
  // A new memory context holds a 1 x 1 bitmap.
  HDC fresh = CreateCompatibleDC(nullptr);
  EXPECT_NE(GetPixel(fresh, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(fresh, 1, 0), CLR_INVALID);
  DeleteDC(fresh);
}

}  // namespace
