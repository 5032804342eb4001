// Helpers for drawing tests: a memory context over a bitmap of known size, pixel reads, and a dump
// of the image for inspection when a pixel check fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/pixel_buffer.h"

namespace gdi_test {

// A memory context with a width x height bitmap filled with `fill` (a COLORREF).
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF At(int x, int y) const;
  void Clear(COLORREF c);
  // Every pixel, as a set of (x, y) positions whose colour differs from `background`.
  std::set<std::pair<int, int>> PixelsNot(COLORREF background) const;
  // Positions of pixels equal to `c`.
  std::set<std::pair<int, int>> PixelsOf(COLORREF c) const;
  // The pixels as a buffer (a copy).
  gdi::PixelBuffer Pixels() const;
  // Writes the image as PPM under the test output folder and returns the path.
  std::string Dump(const std::string& name) const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

std::string WritePpm(const gdi::PixelBuffer& pixels, const std::string& name);

// The bounding box of the pixels that differ from `background`; empty when none.
RECT InkBounds(const Canvas& c, COLORREF background);

}  // namespace gdi_test
