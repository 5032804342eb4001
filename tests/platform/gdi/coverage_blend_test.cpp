// Glyph coverage blending: the word-wide arithmetic rounds every channel exactly as the plain
// formula does, and the looked-up blends onto a background give the same pixels as blending each.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/coverage_blend.h"

namespace {

unsigned Channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }

TEST(CoverageBlend, EveryChannelRoundsAsThePlainFormula) {
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned s = 0; s < 256; ++s) {
      for (unsigned d = 0; d < 256; ++d) {
        // Each channel meets another pair of values, so that a carry between lanes would show.
        const std::uint32_t src = Rgb(s, 255 - s, d);
        const std::uint32_t dst = Rgb(d, s, 255 - d);
        const std::uint32_t got = gdi::BlendCoverage(dst, src, a);
        for (int shift : {16, 8, 0}) {
          const unsigned want = (Channel(src, shift) * a + Channel(dst, shift) * (255 - a) + 127) / 255;
          if (Channel(got, shift) != want) {
            FAIL() << "a=" << a << " s=" << s << " d=" << d << " channel at bit " << shift;
          }
        }
      }
    }
  }
}

TEST(CoverageBlend, RowsOnAndOffTheBackgroundMatchBlendingEachPixel) {
  const std::uint32_t color = Rgb(0x20, 0x40, 0xC0);
  const std::uint32_t background = Rgb(0xFF, 0xFF, 0xFF);
  const std::uint32_t other = Rgb(0x00, 0x80, 0x10);
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint32_t> row;
  for (unsigned a = 0; a < 256; ++a) {
    for (std::uint32_t under : {background, other}) {
      coverage.push_back(static_cast<std::uint8_t>(a));
      row.push_back(under);
    }
  }
  std::vector<std::uint32_t> want = row;
  for (std::size_t i = 0; i < want.size(); ++i) want[i] = gdi::BlendCoverage(want[i], color, coverage[i]);
  // Twice, so that the second run takes the kept blends of the pair.
  for (int run = 0; run < 2; ++run) {
    std::vector<std::uint32_t> got = row;
    gdi::BlendCoverageRow(got.data(), coverage.data(), static_cast<int>(got.size()),
                          gdi::MakeCoverageInk(color, background));
    EXPECT_EQ(got, want) << "run " << run;
  }
}

}  // namespace
