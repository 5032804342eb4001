// Filling a rectangle paints a span of each row at a time; every pixel must come out as the brush's
// own sample at that pixel, combined by the raster operation, for every kind of brush, brush origin
// and starting column.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/object_registry.h"
#include "platform/gdi/raster.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kBackground = RGB(0x12, 0x34, 0x56);

struct BrushCase {
  std::string name;
  HBRUSH (*make)();
  int bkMode;
};

HBRUSH ColourPattern() {
  // 3 x 5 pixels of different colours (0x00RRGGBB), so every column and row of the pattern tells.
  std::uint32_t pixels[5][3];
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 3; ++x) pixels[y][x] = (40u * x) << 16 | (50u * y) << 8 | 200u;
  }
  HBITMAP bitmap = CreateBitmap(3, 5, 1, 32, pixels);
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

HBRUSH MonochromePattern() {
  const unsigned char bits[8] = {0xA5, 0, 0x3C, 0, 0x0F, 0, 0x81, 0};  // 8 x 4, two bytes a row
  HBITMAP bitmap = CreateBitmap(8, 4, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

TEST(BrushSpans, EveryPixelIsTheBrushSampleThere) {
  const BrushCase brushes[] = {
      {"hatch opaque", [] { return CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0)); }, OPAQUE},
      {"hatch transparent", [] { return CreateHatchBrush(HS_FDIAGONAL, RGB(0, 0, 0)); }, TRANSPARENT},
      {"monochrome pattern", MonochromePattern, OPAQUE},
      {"colour pattern", ColourPattern, OPAQUE},
      {"solid", [] { return CreateSolidBrush(RGB(0xF0, 0x0F, 0xFF)); }, OPAQUE},
  };
  const POINT origins[] = {{0, 0}, {3, 5}, {7, 2}};
  const DWORD rops[] = {PATCOPY, PATINVERT};
  for (const BrushCase& b : brushes) {
    for (const POINT origin : origins) {
      for (const DWORD rop : rops) {
        SCOPED_TRACE(b.name + " origin " + std::to_string(origin.x) + "," + std::to_string(origin.y) +
                     (rop == PATCOPY ? " PATCOPY" : " PATINVERT"));
        gdi_test::Canvas c(29, 13, kBackground);
        HBRUSH brush = b.make();
        SetTextColor(c.dc(), RGB(255, 0, 0));
        SetBkColor(c.dc(), RGB(0, 0, 255));
        SetBkMode(c.dc(), b.bkMode);
        SetBrushOrgEx(c.dc(), origin.x, origin.y, nullptr);
        HGDIOBJ old = SelectObject(c.dc(), brush);
        // Starts at odd columns and rows, and ends short of the pattern's period.
        ASSERT_TRUE(PatBlt(c.dc(), 3, 1, 23, 11, rop));
        gdi::DeviceContext* dc = gdi::FindDC(c.dc());
        const gdi::BrushSampler sampler(*dc, gdi::ResolveBrush(brush));
        const gdi::PixelOp op = gdi::PixelOp::FromRop3(rop);
        const std::uint32_t background = gdi::PixelFromColor(kBackground);
        for (int y = 0; y < c.height(); ++y) {
          for (int x = 0; x < c.width(); ++x) {
            std::uint32_t expected = background;
            std::uint32_t sample = 0;
            const bool inside = x >= 3 && x < 26 && y >= 1 && y < 12;
            if (inside && sampler.At(x, y, sample)) expected = op.Apply(sample, background);
            ASSERT_EQ(gdi::PixelFromColor(c.At(x, y)), expected) << "at " << x << "," << y;
          }
        }
        SelectObject(c.dc(), old);
        DeleteObject(brush);
      }
    }
  }
}

}  // namespace
