#pragma once
// Blending a colour onto pixels by a glyph's coverage (0 = none, 255 = all), rounded per channel
// as (s * a + d * (255 - a) + 127) / 255.
#include <array>
#include <cstdint>

namespace gdi {

std::uint32_t BlendCoverage(std::uint32_t dst, std::uint32_t src, unsigned coverage);

// Text is mostly drawn in one colour onto one background: the 256 blends of that pair are
// worked out once and looked up for every pixel that still shows the background.
struct CoverageInk {
  std::uint32_t color = 0;
  std::uint32_t background = 0;
  const std::array<std::uint32_t, 256>* onBackground = nullptr;
};

CoverageInk MakeCoverageInk(std::uint32_t color, std::uint32_t background);

// Blends one row of coverage onto pixels.
void BlendCoverageRow(std::uint32_t* row, const std::uint8_t* coverage, int n, const CoverageInk& ink);

}  // namespace gdi
