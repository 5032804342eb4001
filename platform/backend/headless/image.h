// A captured screen or surface: rows of 0x00RRGGBB pixels, top row first.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace backend {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const {
    if (!Contains(x, y)) {
      throw std::out_of_range("Image::At(" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                              std::to_string(width) + "x" + std::to_string(height));
    }
    return pixels[Index(x, y)];
  }
  void Set(int x, int y, std::uint32_t v) {
    if (Contains(x, y)) pixels[Index(x, y)] = v;
  }
  // Clipped to the image.
  void FillRect(const Rect& r, std::uint32_t v);
  // Copies a w x h block of rows of `stride` pixels with its top-left at (x, y), clipped to the image.
  void Blit(int x, int y, const std::uint32_t* src, int w, int h, int stride);

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace backend
