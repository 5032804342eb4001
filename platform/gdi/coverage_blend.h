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

// Blends one row of coverage onto pixels; inline, as it runs for every row of every glyph. Everything
// in locals: the pixels are uint32_t and the coverage is bytes, either of which could otherwise
// alias the ink and make the compiler reload it for every pixel. On the background the table's
// first entry is the background itself, so no coverage needs a test there.
inline void BlendCoverageRow(std::uint32_t* row, const std::uint8_t* coverage, int n, const CoverageInk& ink) {
  const std::uint32_t color = ink.color;
  const std::uint32_t background = ink.background;
  const std::uint32_t* onBackground = ink.onBackground->data();
  for (const std::uint8_t* end = coverage + n; coverage != end; ++coverage, ++row) {
    const unsigned a = *coverage;
    const std::uint32_t d = *row;
    if (d == background) {
      *row = onBackground[a];
    } else if (a != 0) {
      *row = a == 255 ? color : BlendCoverage(d, color, a);
    }
  }
}

}  // namespace gdi
