// Reading and writing BMP files (file header + info header, uncompressed rows) to and from
// 32-bit pixels. Everything read is checked against the data's size before it is used.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bmp {

// Pixels are 0x00RRGGBB, top row first; the palette (depths up to 8) the same.
struct Image {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 24;
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint32_t> palette;
};

// Larger images are refused before anything is allocated for them.
inline constexpr int kMaxDimension = 32768;
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

// Throws EInvalidGraphic naming what is wrong with the data.
Image Decode(std::span<const std::uint8_t> data);

// Writes bottom-up rows at image.bitsPerPixel (1, 4, 8, 24 or 32). Depths with a palette use
// image.palette when it has room for every pixel's exact colour; otherwise they use a palette of
// the image's own colours, or, with more colours than fit, a standard one and the nearest colour.
std::vector<std::uint8_t> Encode(const Image& image);

}  // namespace bmp
