/*
 * Gives drawing tests an off-screen image whose pixels can be read straight from memory. The
 * constructor selects the bitmap into the canvas's own context, so whatever is drawn through dc()
 * lands in the storage that At, Clear and Pixels reach through GetObject. The pixel searches and
 * InkBounds build on At, while Dump passes a copy to WritePpm.
 */
#include "tests/platform/gdi/gdi_test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace gdi_test {

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateCompatibleBitmap(dc_, width, height);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  Clear(fill);
}

Canvas::~Canvas() {
  // The bitmap has to leave the context first, because DeleteObject refuses an object that is
  // still selected.
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF Canvas::At(int x, int y) const {
  BITMAP bm;
  GetObject(bitmap_, sizeof bm, &bm);
  // Rows follow each other without padding: on a canvas 20 wide, (3, 2) is element 43. The caller
  // keeps x and y inside the canvas.
  return gdi::ColorFromPixel(static_cast<const std::uint32_t*>(bm.bmBits)[y * width_ + x]);
}

void Canvas::Clear(COLORREF c) {
  BITMAP bm;
  GetObject(bitmap_, sizeof bm, &bm);
  std::fill_n(static_cast<std::uint32_t*>(bm.bmBits), width_ * height_, gdi::PixelFromColor(c));
}

std::set<std::pair<int, int>> Canvas::PixelsNot(COLORREF background) const {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y) != background) out.insert({x, y});
  return out;
}

std::set<std::pair<int, int>> Canvas::PixelsOf(COLORREF c) const {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y) == c) out.insert({x, y});
  return out;
}

gdi::PixelBuffer Canvas::Pixels() const {
  gdi::PixelBuffer p(width_, height_);
  BITMAP bm;
  GetObject(bitmap_, sizeof bm, &bm);
  std::memcpy(p.Data(), bm.bmBits, static_cast<std::size_t>(width_) * height_ * 4);
  return p;
}

std::string Canvas::Dump(const std::string& name) const {
  return WritePpm(Pixels(), name);
}

std::string WritePpm(const gdi::PixelBuffer& pixels, const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string base = (info ? std::string(info->test_suite_name()) + "." + info->name() : "gdi") + "." + name;
  // Names of parameterised tests contain slashes, which would otherwise act as folder separators
  // in the path.
  std::replace(base.begin(), base.end(), '/', '_');
  const std::string file = ::testing::TempDir() + base + ".ppm";
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return "(could not write " + file + ")";
  std::fprintf(f, "P6\n%d %d\n255\n", pixels.Width(), pixels.Height());
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      const std::uint32_t p = pixels.At(x, y);
      // PPM wants red first, and red sits in bits 16 to 23, so 0x112233 is written as 11 22 33.
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, f);
    }
  }
  std::fclose(f);
  return file;
}

RECT InkBounds(const Canvas& c, COLORREF background) {
  RECT r{};
  bool any = false;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.At(x, y) == background) continue;
      if (!any) {
        // The first differing pixel seeds the box, so the zero rectangle never pulls the minimum
        // to 0. A lone pixel at (3, 4) gives {3, 4, 4, 5}.
        r = RECT{x, y, x + 1, y + 1};
        any = true;
      }
      r.left = std::min<LONG>(r.left, x);
      r.top = std::min<LONG>(r.top, y);
      r.right = std::max<LONG>(r.right, x + 1);
      r.bottom = std::max<LONG>(r.bottom, y + 1);
    }
  }
  return r;
}

}  // namespace gdi_test
