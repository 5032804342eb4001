/*
 * Fills and copies blocks of pixels, cutting each rectangle to the image first and then working
 * row by row.
 */
#include "platform/backend/headless/image.h"

#include <algorithm>

namespace backend {

void Image::FillRect(const Rect& r, std::uint32_t v) {
  const int left = std::max(r.x, 0);
  const int top = std::max(r.y, 0);
  const int right = std::min(r.x + r.w, width);
  const int bottom = std::min(r.y + r.h, height);
  for (int y = top; y < bottom; ++y) {
    std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(Index(left, y)),
              pixels.begin() + static_cast<std::ptrdiff_t>(Index(left, y)) + std::max(right - left, 0), v);
  }
}

void Image::Blit(int x, int y, const std::uint32_t* src, int w, int h, int stride) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, width);
  const int bottom = std::min(y + h, height);
  // A block beside the image would give std::copy a reversed range; one above or below has no rows
  // to visit.
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    // Skips what was clipped: x = -3 gives left = 0, so each source row starts 3 pixels in.
    const std::uint32_t* from = src + static_cast<std::ptrdiff_t>(row - y) * stride + (left - x);
    std::copy(from, from + (right - left), pixels.begin() + static_cast<std::ptrdiff_t>(Index(left, row)));
  }
}

}  // namespace backend
