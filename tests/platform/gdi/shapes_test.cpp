/*
 * Checks what drawing calls leave on a small canvas. Expected shapes are built as sets of
 * positions with RectPixels and Minus and compared with PixelsOf or PixelsNot, while tests of
 * reversible drawing compare pixels before and after. Tools holds a pen and a brush selected for a
 * scope and has to be destroyed before the canvas whose context it uses, so it is declared after
 * the canvas or in an inner block.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi_api.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using Pixels = std::set<std::pair<int, int>>;

// Follows the RECT convention: right and bottom are excluded, so {2, 3, 8, 4} is the six pixels
// from x = 2 to 7 in row 3.
Pixels RectPixels(RECT r) {
  Pixels out;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.insert({x, y});
  return out;
}

Pixels Minus(Pixels a, const Pixels& b) {
  for (const auto& p : b) a.erase(p);
  return a;
}

// Selects a pen and a brush for a test and frees them at the end.
class Tools {
 public:
  Tools(HDC dc, HPEN pen, HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    // A null pen or brush selects the stock null object, which turns off the outline or the fill.
    // Tools owns what it was given, so callers can pass a freshly created object directly.
    oldPen_ = SelectObject(dc, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
    oldBrush_ = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  }
  ~Tools() {
    // The old objects go back first, because deletion is refused while the pen and brush are
    // selected. The stock replacements are not owned and are left alone.
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    if (pen_) DeleteObject(pen_);
    if (brush_) DeleteObject(brush_);
  }

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
};

TEST(Rectangle, PenFrameInsideAndBrushInterior) {
  gdi_test::Canvas c(20, 20);
  {
    Tools t(c.dc(), CreatePen(PS_SOLID, 2, kRed), CreateSolidBrush(kBlue));
    ASSERT_TRUE(Rectangle(c.dc(), 2, 2, 12, 10));
  }
  // The pen, 2 wide, stays inside the rectangle, so {2, 2, 12, 10} loses 2 on every side and
  // leaves {4, 4, 10, 8} to the brush.
  EXPECT_EQ(c.PixelsOf(kBlue), RectPixels({4, 4, 10, 8})) << c.Dump("actual");
  EXPECT_EQ(c.PixelsOf(kRed), Minus(RectPixels({2, 2, 12, 10}), RectPixels({4, 4, 10, 8})));
}

TEST(Rectangle, NullPenFillsOnePixelLessAndNullBrushLeavesInside) {
  gdi_test::Canvas c(20, 20);
  {
    Tools t(c.dc(), nullptr, CreateSolidBrush(kBlue));
    Rectangle(c.dc(), 2, 2, 12, 10);
  }
  // Without a pen the fill ends one pixel earlier at the right and bottom, at 11 and 9 where the
  // outlined rectangle reaches 12 and 10.
  EXPECT_EQ(c.PixelsOf(kBlue), RectPixels({2, 2, 11, 9})) << c.Dump("actual");
  c.Clear(kWhite);
  {
    Tools t(c.dc(), CreatePen(PS_SOLID, 1, kRed), nullptr);
    Rectangle(c.dc(), 2, 2, 12, 10);
  }
  EXPECT_EQ(c.PixelsNot(kWhite), Minus(RectPixels({2, 2, 12, 10}), RectPixels({3, 3, 11, 9})));
  // A hollow brush made with BS_NULL counts as none too.
  c.Clear(kWhite);
  LOGBRUSH hollow{BS_NULL, 0, 0};
  {
    Tools t(c.dc(), nullptr, CreateBrushIndirect(&hollow));
    Rectangle(c.dc(), 0, 0, 20, 20);
  }
  EXPECT_TRUE(c.PixelsNot(kWhite).empty());
}

// The rubber-band idiom: an R2_NOT frame with a hollow brush, drawn twice, leaves no trace.
TEST(Rectangle, NotModeFrameTwiceRestores) {
  gdi_test::Canvas c(16, 16, RGB(10, 200, 30));
  Tools t(c.dc(), CreatePen(PS_SOLID, 1, kBlack), nullptr);
  SetROP2(c.dc(), R2_NOT);
  Rectangle(c.dc(), 2, 2, 12, 12);
  // R2_NOT ignores the pen's colour and inverts what is there: 255 - 10, 255 - 200 and 255 - 30
  // give 245, 55 and 225.
  EXPECT_EQ(c.At(2, 2), RGB(245, 55, 225));
  EXPECT_EQ(c.At(6, 6), RGB(10, 200, 30));
  Rectangle(c.dc(), 2, 2, 12, 12);
  EXPECT_EQ(c.PixelsNot(RGB(10, 200, 30)).size(), 0u) << c.Dump("actual");
  // Success returns the previous mode, so 0 marks a failure, and the mode in force has to survive
  // it.
  EXPECT_EQ(SetROP2(c.dc(), 0), 0);  // not a mode
  EXPECT_EQ(GetROP2(c.dc()), R2_NOT);
}

TEST(Lines, ExcludeTheLastPixelAndJoinWithoutGaps) {
  gdi_test::Canvas c(20, 20);
  MoveToEx(c.dc(), 2, 3, nullptr);
  LineTo(c.dc(), 8, 3);
  EXPECT_EQ(c.PixelsOf(kBlack), RectPixels({2, 3, 8, 4}));
  c.Clear(kWhite);
  const POINT path[] = {{1, 1}, {10, 1}, {10, 10}, {1, 10}, {1, 1}};
  Polyline(c.dc(), path, 5);
  // Each segment leaves out its end, and the next one draws that corner as its start. The last
  // segment stops short of (1, 1), which the first has already drawn, so the outline closes.
  EXPECT_EQ(c.PixelsOf(kBlack), Minus(RectPixels({1, 1, 11, 11}), RectPixels({2, 2, 10, 10}))) << c.Dump("actual");
  // Diagonal: one pixel per step.
  c.Clear(kWhite);
  MoveToEx(c.dc(), 0, 0, nullptr);
  LineTo(c.dc(), 10, 5);
  // The longer axis sets the number of steps: 10 across and 5 down give 10 pixels, with (10, 5)
  // itself left out.
  EXPECT_EQ(c.PixelsOf(kBlack).size(), 10u);
  EXPECT_EQ(c.At(0, 0), kBlack);
  EXPECT_NE(c.At(10, 5), kBlack);
}

TEST(Lines, DottedPenAlternatesAndFillsGapsWhenOpaque) {
  gdi_test::Canvas c(20, 4);
  Tools t(c.dc(), CreatePen(PS_DOT, 1, kRed), nullptr);
  SetBkColor(c.dc(), kBlue);
  SetBkMode(c.dc(), TRANSPARENT);
  MoveToEx(c.dc(), 0, 1, nullptr);
  LineTo(c.dc(), 10, 1);
  // In transparent mode the gaps in the odd columns keep the white canvas; the opaque line below
  // fills them with the background colour.
  for (int x = 0; x < 10; ++x) EXPECT_EQ(c.At(x, 1), x % 2 == 0 ? kRed : kWhite) << x;
  SetBkMode(c.dc(), OPAQUE);
  MoveToEx(c.dc(), 0, 2, nullptr);
  LineTo(c.dc(), 10, 2);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(c.At(x, 2), x % 2 == 0 ? kRed : kBlue) << x;
}

TEST(Lines, XorTwiceRestoresEvenWithAWidePen) {
  gdi_test::Canvas c(30, 30);
  // A varied background makes the comparison strict, since painting over it with one colour could
  // not pass for a restore. The largest channel value is 29 * 8 = 232, which fits a byte.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) SetPixel(c.dc(), x, y, RGB(x * 8, y * 8, 77));
  const gdi::PixelBuffer before = c.Pixels();
  Tools t(c.dc(), CreatePen(PS_SOLID, 4, RGB(0x55, 0xAA, 0xFF)), nullptr);
  SetROP2(c.dc(), R2_XORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    MoveToEx(c.dc(), 3, 4, nullptr);
    LineTo(c.dc(), 25, 17);
    // Shows that the first pass changed something. A pen that drew nothing would also leave the
    // final image equal to the original.
    if (pass == 0) {
      EXPECT_NE(c.Pixels().At(10, 8), before.At(10, 8));
    }
  }
  const gdi::PixelBuffer after = c.Pixels();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y << " " << c.Dump("after");
}

TEST(Lines, FarAwayEndsAreCheap) {
  gdi_test::Canvas c(10, 10);
  MoveToEx(c.dc(), -2000000000, 5, nullptr);
  // The ends are 4,000,000,000 apart, more than a signed 32-bit difference can hold, and stepping
  // through them all would take far too long. Just the ten columns on the canvas are painted.
  EXPECT_TRUE(LineTo(c.dc(), 2000000000, 5));
  EXPECT_EQ(c.PixelsOf(kBlack), RectPixels({0, 5, 10, 6}));
}

TEST(Ellipse, SymmetricAndInsideItsRectangle) {
  gdi_test::Canvas c(30, 30);
  {
    Tools t(c.dc(), CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
    Ellipse(c.dc(), 4, 4, 16, 16);
  }
  const Pixels all = c.PixelsNot(kWhite);
  ASSERT_FALSE(all.empty());
  // The outline has to touch all four sides, so the last inked column and row are 15, one before
  // the excluded edge at 16.
  EXPECT_EQ(gdi_test::InkBounds(c, kWhite), (RECT{4, 4, 16, 16})) << c.Dump("actual");
  for (const auto& [x, y] : all) {
    // The columns run from 4 to 15, so 19 - x swaps 4 with 15 and 9 with 10; the rows mirror in
    // the same way.
    EXPECT_EQ(c.At(19 - x, y), c.At(x, y)) << x << "," << y;
    EXPECT_EQ(c.At(x, 19 - y), c.At(x, y)) << x << "," << y;
  }
  EXPECT_EQ(c.At(10, 10), kBlue);
  EXPECT_EQ(c.At(4, 10), kRed);
  EXPECT_EQ(c.At(4, 4), kWhite);  // corners stay outside
}

TEST(Polygon, EvenOddLeavesTheCentreOfAStarEmpty) {
  gdi_test::Canvas c(40, 40);
  // Each edge skips a neighbouring tip, so the lines cross and enclose the centre twice. Going
  // right from (20, 20) crosses two edges, an even count, so it stays empty; going right from (33,
  // 15) crosses one, so that tip is filled.
  const POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
  {
    Tools t(c.dc(), nullptr, CreateSolidBrush(kBlue));
    ASSERT_TRUE(Polygon(c.dc(), star, 5));
  }
  EXPECT_EQ(c.At(20, 20), kWhite) << c.Dump("actual");
  EXPECT_EQ(c.At(20, 6), kBlue);   // top point
  EXPECT_EQ(c.At(6, 15), kBlue);   // left point
  EXPECT_EQ(c.At(33, 15), kBlue);  // right point
  EXPECT_FALSE(Polygon(c.dc(), star, 1));
  EXPECT_FALSE(Polygon(c.dc(), nullptr, 3));
}

TEST(Brushes, HatchOpaqueVersusTransparent) {
  gdi_test::Canvas c(16, 16, kRed);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlack);
  SetBkColor(c.dc(), kBlue);
  const RECT r{0, 0, 16, 16};
  FillRect(c.dc(), &r, hatch);
  EXPECT_TRUE(c.PixelsOf(kRed).empty());
  // Two lines each way make 64 pixels, less the 4 shared crossings, so 60 are black and 196 lie in
  // the gaps. The gaps are blue in the opaque default and keep the red canvas in transparent mode.
  const std::size_t ink = c.PixelsOf(kBlack).size();
  EXPECT_EQ(ink, 2u * (16 * 2) - 4u);  // two horizontal and two vertical lines of 16, crossings once
  EXPECT_EQ(c.PixelsOf(kBlue).size(), 256u - ink);
  c.Clear(kRed);
  SetBkMode(c.dc(), TRANSPARENT);
  FillRect(c.dc(), &r, hatch);
  EXPECT_EQ(c.PixelsOf(kBlack).size(), ink);
  EXPECT_EQ(c.PixelsOf(kRed).size(), 256u - ink);
  DeleteObject(hatch);
}

TEST(Brushes, MonochromePatternTakesTextAndBackgroundColours) {
  gdi_test::Canvas c(8, 2);
  // 0xAA is 1010 1010 and 0x55 is 0101 0101; the zero bytes pad each row to 16 bits.
  const unsigned char bits[4] = {0xAA, 0, 0x55, 0};  // 8 x 2 checkerboard
  HBITMAP pattern = CreateBitmap(8, 2, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  DeleteObject(pattern);  // the brush keeps its own copy
  SetTextColor(c.dc(), kRed);
  SetBkColor(c.dc(), kBlue);
  const RECT r{0, 0, 8, 2};
  FillRect(c.dc(), &r, brush);
  // A set bit takes the background colour and a clear bit the text colour, so (0, 0), whose bit is
  // set, turns blue.
  EXPECT_EQ(c.At(0, 0), kBlue);
  EXPECT_EQ(c.At(1, 0), kRed);
  EXPECT_EQ(c.At(0, 1), kRed);
  DeleteObject(brush);
}

TEST(PatBlt, RasterOperations) {
  struct Case {
    DWORD rop;
    COLORREF expected;
  };
  const COLORREF dst = RGB(0x12, 0x34, 0x56);
  const COLORREF pat = RGB(0xF0, 0x0F, 0xFF);
  // The operations work on each channel separately: for red, PATINVERT gives 0x12 ^ 0xF0 = 0xE2
  // and DSTINVERT gives 0xFF - 0x12 = 0xED.
  const Case cases[] = {
      {PATCOPY, pat},
      {PATINVERT, RGB(0x12 ^ 0xF0, 0x34 ^ 0x0F, 0x56 ^ 0xFF)},
      {DSTINVERT, RGB(0xED, 0xCB, 0xA9)},
      {BLACKNESS, kBlack},
      {WHITENESS, kWhite},
  };
  for (const Case& k : cases) {
    // A new canvas for each case means that an earlier result never serves as the destination. The
    // fill covers just (0, 0), so (1, 1) shows whether anything spilled over.
    gdi_test::Canvas c(2, 2, dst);
    Tools t(c.dc(), nullptr, CreateSolidBrush(pat));
    ASSERT_TRUE(PatBlt(c.dc(), 0, 0, 1, 1, k.rop)) << std::hex << k.rop;
    EXPECT_EQ(c.At(0, 0), k.expected) << std::hex << k.rop;
    EXPECT_EQ(c.At(1, 1), dst);
  }
  gdi_test::Canvas c(2, 2);
  EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 1, 1, SRCCOPY));  // needs a source
  // Negative sizes extend to the left and up.
  Tools t(c.dc(), nullptr, CreateSolidBrush(kRed));
  // Starting at (2, 2) with a size of -1 each way covers the single pixel (1, 1).
  PatBlt(c.dc(), 2, 2, -1, -1, PATCOPY);
  EXPECT_EQ(c.PixelsOf(kRed), RectPixels({1, 1, 2, 2}));
}

TEST(FocusRect, DottedAndDrawingTwiceRestores) {
  gdi_test::Canvas c(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) SetPixel(c.dc(), x, y, RGB(x * 10, 200 - y * 10, 99));
  const gdi::PixelBuffer before = c.Pixels();
  const RECT r{3, 4, 14, 11};
  ASSERT_TRUE(DrawFocusRect(c.dc(), &r));
  const gdi::PixelBuffer once = c.Pixels();
  // Every other pixel of the frame, counted from the top-left corner, is inverted; nothing else.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool onFrame = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                           (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
      // With the corner at (3, 4), that pixel has offset 0 and is inverted, (4, 4) has offset 1
      // and is not, and (13, 4) has offset 10 and is. Adding both offsets keeps the dots
      // alternating around the corners.
      const bool inverted = onFrame && ((x - r.left) + (y - r.top)) % 2 == 0;
      EXPECT_EQ(once.At(x, y), inverted ? (before.At(x, y) ^ 0xFFFFFF) : before.At(x, y)) << x << "," << y;
    }
  }
  DrawFocusRect(c.dc(), &r);
  const gdi::PixelBuffer twice = c.Pixels();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(twice.At(x, y), before.At(x, y)) << x << "," << y << c.Dump("twice");
}

TEST(Regions, FillAndFrame) {
  gdi_test::Canvas c(20, 20);
  HRGN rgn = CreateRectRgn(2, 2, 12, 12);
  HBRUSH red = CreateSolidBrush(kRed);
  ASSERT_TRUE(FrameRgn(c.dc(), rgn, red, 2, 1));
  // The sides are 2 wide but the top and bottom just 1 high, so the untouched inside is {4, 3, 10,
  // 11}.
  EXPECT_EQ(c.PixelsOf(kRed), Minus(RectPixels({2, 2, 12, 12}), RectPixels({4, 3, 10, 11}))) << c.Dump("actual");
  c.Clear(kWhite);
  SetViewportOrgEx(c.dc(), 5, 5, nullptr);
  ASSERT_TRUE(FillRgn(c.dc(), rgn, red));
  // Region coordinates are logical here, so the origin at (5, 5) moves {2, 2, 12, 12} to {7, 7,
  // 17, 17}.
  EXPECT_EQ(c.PixelsOf(kRed), RectPixels({7, 7, 17, 17}));
  EXPECT_FALSE(FrameRgn(c.dc(), rgn, red, 0, 1));
  DeleteObject(rgn);
  DeleteObject(red);
}

TEST(InvertRect, InvertsAndTwiceRestores) {
  gdi_test::Canvas c(4, 4, RGB(10, 20, 30));
  const RECT r{1, 1, 3, 3};
  InvertRect(c.dc(), &r);
  // Each channel becomes 255 minus itself: 10, 20, 30 turns into 245, 235, 225. A second inversion
  // therefore brings back the first value.
  EXPECT_EQ(c.At(1, 1), RGB(245, 235, 225));
  EXPECT_EQ(c.At(0, 0), RGB(10, 20, 30));
  InvertRect(c.dc(), &r);
  EXPECT_EQ(c.At(1, 1), RGB(10, 20, 30));
}

}  // namespace
