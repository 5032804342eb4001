// A 32-bit image: rows of 0x00RRGGBB pixels, top row first. Windows and bitmaps draw into these.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/win_types.h"

namespace gdi {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, std::uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t* Data() { return pixels_.data(); }
  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, std::uint32_t v) { Row(y)[x] = v; }

  // Keeps the pixels that remain inside; new ones get `fill`.
  void Resize(int width, int height, std::uint32_t fill = 0);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

inline std::uint32_t PixelFromColor(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ColorFromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace gdi
