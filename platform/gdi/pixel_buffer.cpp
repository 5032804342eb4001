/*
 * Allocates pixel images, treating negative sizes as zero, and resizes them while keeping the
 * top-left overlap.
 */
#include "platform/gdi/pixel_buffer.h"

#include <algorithm>

namespace gdi {

PixelBuffer::PixelBuffer(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

// Copies into a fresh buffer because a new width moves the row starts.
void PixelBuffer::Resize(int width, int height, std::uint32_t fill) {
  PixelBuffer next(width, height, fill);
  const int w = std::min(width_, next.width_);
  const int h = std::min(height_, next.height_);
  for (int y = 0; y < h; ++y) std::copy_n(Row(y), w, next.Row(y));
  *this = std::move(next);
}

}  // namespace gdi
