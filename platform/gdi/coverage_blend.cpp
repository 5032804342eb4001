#include "platform/gdi/coverage_blend.h"

#include <cstddef>

namespace gdi {

// Red and blue side by side in one word: for t up to 255 * 255 + 127,
// t / 255 == (t + 1 + (t >> 8)) >> 8, and no lane carries into the next.
std::uint32_t BlendCoverage(std::uint32_t dst, std::uint32_t src, unsigned coverage) {
  const unsigned a = coverage;
  const unsigned na = 255 - a;
  std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x7F007F;
  std::uint32_t g = ((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * na + 0x7F;
  rb = ((rb + 0x010001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | (g << 8);
}

namespace {

struct CachedTable {
  std::uint32_t color = 0;
  std::uint32_t background = 0;
  bool filled = false;
  std::array<std::uint32_t, 256> blends{};
};

// A few pairs are in use at once (normal and highlighted rows, grey text): a small ring is enough.
constexpr std::size_t kCachedTables = 8;

}  // namespace

CoverageInk MakeCoverageInk(std::uint32_t color, std::uint32_t background) {
  static std::array<CachedTable, kCachedTables> tables;
  static std::size_t next = 0;
  for (const CachedTable& t : tables) {
    if (t.filled && t.color == color && t.background == background) return CoverageInk{color, background, &t.blends};
  }
  CachedTable& t = tables[next];
  next = (next + 1) % kCachedTables;
  t.color = color;
  t.background = background;
  t.filled = true;
  for (unsigned a = 0; a < 256; ++a) t.blends[a] = BlendCoverage(background, color, a);
  return CoverageInk{color, background, &t.blends};
}

}  // namespace gdi
