#include <gtest/gtest.h>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Up to 24 x 24 every pixel gets its own colour: the largest channel is 23 * 9 = 207, so nothing
// wraps at 256.
COLORREF Gradient(int x, int y) {
  return RGB(x * 9, y * 9, (x + y) * 3);
}

void PaintGradient(gdi_test::Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, Gradient(x, y));
}

TEST(BitBlt, OverlappingCopiesInsideOneContextAreExact) {
  struct Case {
    int dx;
    int dy;
  };
  // The shifts cover both directions. With 3, 2 the target lies below and to the right, so a plain
  // top-left to bottom-right loop would overwrite source pixels before reading them; -3, -2
  // catches the reverse loop. The largest shift ends at 4 + 5 + 14 = 23, still inside the canvas.
  for (const Case k : {Case{3, 2}, Case{-3, -2}, Case{0, 4}, Case{5, 0}}) {
    gdi_test::Canvas c(24, 24);
    PaintGradient(c);
    ASSERT_TRUE(BitBlt(c.dc(), 4 + k.dx, 4 + k.dy, 14, 14, c.dc(), 4, 4, SRCCOPY));
    // The expected colour comes from the formula because the copy has already overwritten part of
    // its own source.
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x)
        ASSERT_EQ(c.At(4 + k.dx + x, 4 + k.dy + y), Gradient(4 + x, 4 + y))
            << "shift " << k.dx << "," << k.dy << " at " << x << "," << y << " " << c.Dump("actual");
  }
}

TEST(BitBlt, RasterOperationsWithSourceAndPattern) {
  const COLORREF src = RGB(0xC0, 0x30, 0x0F);
  const COLORREF dst = RGB(0x5A, 0x3C, 0xF0);
  const COLORREF pat = RGB(0x0F, 0xFF, 0x00);
  auto px = [](COLORREF c) { return gdi::PixelFromColor(c); };
  struct Case {
    DWORD rop;
    std::uint32_t expected;
  };
  // The operations work bit by bit on each channel. Red is 0xC0 in the source and 0x5A in the
  // target, so SRCPAINT gives 0xDA, SRCAND 0x40 and SRCINVERT 0x9A. The mask after ~ clears the
  // top byte, which holds no colour.
  const Case cases[] = {
      {SRCCOPY, px(src)},
      {SRCPAINT, px(src) | px(dst)},
      {SRCAND, px(src) & px(dst)},
      {SRCINVERT, px(src) ^ px(dst)},
      {NOTSRCCOPY, ~px(src) & 0xFFFFFF},
      {DSTINVERT, ~px(dst) & 0xFFFFFF},
      {PATCOPY, px(pat)},
      {PATINVERT, px(pat) ^ px(dst)},
      {BLACKNESS, 0},
      {WHITENESS, 0xFFFFFF},
  };
  gdi_test::Canvas source(1, 1, src);
  for (const Case& k : cases) {
    gdi_test::Canvas target(2, 1, dst);
    HBRUSH brush = CreateSolidBrush(pat);
    HGDIOBJ old = SelectObject(target.dc(), brush);
    ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, k.rop));
    EXPECT_EQ(gdi::PixelFromColor(target.At(0, 0)), k.expected) << std::hex << k.rop;
    EXPECT_EQ(target.At(1, 0), dst);
    SelectObject(target.dc(), old);
    DeleteObject(brush);
  }
  gdi_test::Canvas target(1, 1);
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
}

TEST(BitBlt, SourceOutsideItsBitmapIsSkipped) {
  gdi_test::Canvas src(4, 4, kRed);
  gdi_test::Canvas dst(10, 10);
  // Target pixel (x, y) reads source pixel (x - 2, y - 3), so the 4 x 4 source lands on columns 2
  // to 5 and rows 3 to 6.
  BitBlt(dst.dc(), 0, 0, 10, 10, src.dc(), -2, -3, SRCCOPY);
  std::set<std::pair<int, int>> want;
  for (int y = 3; y < 7; ++y)
    for (int x = 2; x < 6; ++x) want.insert({x, y});
  EXPECT_EQ(dst.PixelsOf(kRed), want) << dst.Dump("actual");
  EXPECT_EQ(dst.PixelsNot(kWhite), want);
}

TEST(BitBlt, FromAMemoryContextIntoASurfaceAtItsOrigin) {
  gdi_test::Canvas src(3, 3, kRed);
  gdi::PixelBuffer screen(20, 20, 0);
  HDC dc = gdi::CreateSurfaceDC(&screen, POINT{10, 10}, gdi::Region(RECT{10, 10, 20, 20}));
  SetViewportOrgEx(dc, 1, 1, nullptr);
  // Logical 0 maps to 10 + 1 = 11 in the buffer, so three pixels cover 11 to 13 and the bounds end
  // at 14.
  BitBlt(dc, 0, 0, 3, 3, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(screen.At(11, 11), 0xFF0000u);
  EXPECT_EQ(screen.At(13, 13), 0xFF0000u);
  EXPECT_EQ(screen.At(14, 14), 0u);
  EXPECT_EQ(screen.At(10, 10), 0u);
  EXPECT_EQ(gdi::TakeDrawnBounds(dc), (RECT{11, 11, 14, 14}));
  gdi::DestroySurfaceDC(dc);
}

TEST(StretchBlt, NearestNeighbourAndMirroring) {
  gdi_test::Canvas src(2, 2);
  SetPixel(src.dc(), 0, 0, kRed);
  SetPixel(src.dc(), 1, 0, kGreen);
  gdi_test::Canvas dst(4, 4);
  ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(dst.At(0, 0), kRed);
  EXPECT_EQ(dst.At(1, 1), kRed);
  EXPECT_EQ(dst.At(2, 0), kGreen);
  EXPECT_EQ(dst.At(3, 1), kGreen);
  EXPECT_EQ(dst.At(0, 2), kWhite);
  // Opposite signs of the widths mirror left and right.
  dst.Clear(kWhite);
  // Starting at 4 with width -4 covers the same columns 0 to 3, filled from the right.
  StretchBlt(dst.dc(), 4, 0, -4, 4, src.dc(), 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), kGreen);
  EXPECT_EQ(dst.At(3, 0), kRed);
  // Shrinking picks source pixels.
  gdi_test::Canvas small(1, 1);
  StretchBlt(small.dc(), 0, 0, 1, 1, dst.dc(), 0, 0, 4, 4, SRCCOPY);
  // The pick is the pixel at half the size, 4 / 2 = 2, not the top-left corner, which is green
  // here while (2, 2) is white.
  EXPECT_EQ(small.At(0, 0), dst.At(2, 2));
}

TEST(TransparentCopies, BrushCopyReplacesExactlyTheKeyPixels) {
  gdi_test::Canvas src(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) SetPixel(src.dc(), x, y, (x + y) % 3 == 0 ? kMagenta : Gradient(x, y));
  gdi_test::Canvas dst(6, 6, kRed);
  HBRUSH face = CreateSolidBrush(kGreen);
  HGDIOBJ old = SelectObject(dst.dc(), face);
  const RECT r{0, 0, 6, 6};
  ASSERT_TRUE(BrushCopyBlt(dst.dc(), &r, src.dc(), &r, kMagenta));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(dst.At(x, y), (x + y) % 3 == 0 ? kGreen : Gradient(x, y)) << x << "," << y << dst.Dump("actual");
  // TransparentBlt leaves those pixels as they were.
  dst.Clear(kRed);
  ASSERT_TRUE(TransparentBlt(dst.dc(), 0, 0, 6, 6, src.dc(), 0, 0, 6, 6, kMagenta));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.At(x, y), (x + y) % 3 == 0 ? kRed : Gradient(x, y)) << x << "," << y;
  // Stretching to a larger rectangle keeps the rule per pixel.
  gdi_test::Canvas big(12, 12, kRed);
  SelectObject(big.dc(), face);
  const RECT bigRect{0, 0, 12, 12};
  BrushCopyBlt(big.dc(), &bigRect, src.dc(), &r, kMagenta);
  EXPECT_EQ(big.At(0, 0), kGreen);
  EXPECT_EQ(big.At(2, 0), Gradient(1, 0));
  EXPECT_TRUE(big.PixelsOf(kMagenta).empty());
  // The brush is selected in two contexts, and both must let go of it before DeleteObject.
  SelectObject(big.dc(), GetStockObject(WHITE_BRUSH));
  SelectObject(dst.dc(), old);
  DeleteObject(face);
  EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, -1, 6, src.dc(), 0, 0, 6, 6, kMagenta));
}

TEST(BitBlt, MonochromeSourceTakesTheDestinationColours) {
  const unsigned char bits[2] = {0x80, 0};  // 2 x 1: white, black
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC monoDc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(monoDc, mono);
  gdi_test::Canvas dst(2, 1);
  SetTextColor(dst.dc(), kRed);
  SetBkColor(dst.dc(), kGreen);
  // A set bit takes the target's background colour and a clear bit its text colour.
  BitBlt(dst.dc(), 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), kGreen);
  EXPECT_EQ(dst.At(1, 0), kRed);
  // And a colour source becomes a mask: its background colour white, the rest black.
  SetBkColor(dst.dc(), kGreen);
  BitBlt(monoDc, 0, 0, 2, 1, dst.dc(), 0, 0, SRCCOPY);
  BITMAP bm;
  GetObject(mono, sizeof bm, &bm);
  EXPECT_EQ(static_cast<const std::uint32_t*>(bm.bmBits)[0], 0xFFFFFFu);
  EXPECT_EQ(static_cast<const std::uint32_t*>(bm.bmBits)[1], 0u);
  SelectObject(monoDc, old);
  DeleteDC(monoDc);
  DeleteObject(mono);
}

}  // namespace
