// The button glyphs: their pixel maps give bitmaps as described, the form files hold exactly what
// the glyph tool makes of the maps, and a broken map is refused with the line at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "library/graphics/bmp_codec.h"
#include "tools/glyphs/glyph_map.h"

namespace {

// Binary mode keeps the line endings as they are on disk. A file that can't be opened gives an
// empty string, so a search in it fails instead of throwing.
std::string SourceFile(const std::string& path) {
  std::ifstream file(std::string(KAVRO_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bmp::Image MapOf(const std::string& name) {
  return glyphs::ParsePixelMap(glyphs::ReadPixelMapFile(std::string(KAVRO_SOURCE_DIR) + "/tools/glyphs/" + name));
}

// The colours of one frame of a two-frame glyph.
std::set<std::uint32_t> FrameColours(const bmp::Image& image, int frame) {
  // Pixels are stored row by row across both frames: in a 32 wide image, frame 1 takes x from 16
  // to 31 of each row.
  const int width = image.width / 2;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; ++y) {
    for (int x = frame * width; x < (frame + 1) * width; ++x) {
      colours.insert(image.pixels[static_cast<std::size_t>(y * image.width + x)]);
    }
  }
  return colours;
}

// The sets hold exactly the colours of each frame, as 0xRRGGBB: a stray colour fails the test just
// as a missing one does.
struct GlyphCase {
  const char* map;
  int width, height, bitsPerPixel;
  std::uint32_t background;
  std::set<std::uint32_t> up, down;
};

TEST(GlyphTest, TheMapsGiveTwoFrameBitmapsOfTheirDepthOnATransparentBackground) {
  const GlyphCase cases[] = {
      {"drop_edit.glyph",
       32,
       16,
       24,
       0xBFBFBF,
       {0xBFBFBF, 0x000000, 0xFFFFFF, 0x00007F},
       {0xBFBFBF, 0x7B7B7B, 0xFFFFFF}},
      {"drop_list.glyph", 48, 24, 4, 0x808000, {0x808000, 0x000000, 0xFFFF00}, {0x808000, 0x000000, 0xFFFF00}},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.map);
    // What a bitmap reads back from the data, not just what the map says.
    const TBytes data = glyphs::BitmapData(MapOf(c.map));
    // The property data has four bytes ahead of the bitmap itself, so decoding starts after them.
    const bmp::Image image = bmp::Decode(std::span(data).subspan(4));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bitsPerPixel, c.bitsPerPixel);
    // The first pixel of the last row has to be background; for the 32 by 16 glyph that is index
    // 15 * 32 = 480.
    EXPECT_EQ(image.pixels[static_cast<std::size_t>((image.height - 1) * image.width)], c.background);
    EXPECT_EQ(FrameColours(image, 0), c.up);
    EXPECT_EQ(FrameColours(image, 1), c.down);
  }
}

TEST(GlyphTest, TheFormFilesHoldWhatTheToolMakesOfTheMaps) {
  // The indent is part of the compared text, so it must match how deep the property is nested in
  // the form.
  struct Placed {
    const char* form;
    const char* map;
    int indent;
  };
  const Placed placed[] = {
      {"demo/KavroDropDemo1.form", "drop_edit.glyph", 4},
      {"demo/KavroDropDemo1.form", "drop_list.glyph", 6},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(std::string(p.form) + " / " + p.map);
    // The added newline makes the match end where a line ends, so a form with more text after the
    // data on that line is not accepted.
    const std::string expected = glyphs::DataProperty(MapOf(p.map), "ButtonGlyph.Data", p.indent) + "\n";
    EXPECT_NE(SourceFile(p.form).find(expected), std::string::npos)
        << "run: make_glyph tools/glyphs/" << p.map << " ButtonGlyph.Data " << p.indent << "\nexpected:\n"
        << expected;
  }
}

TEST(GlyphTest, ABrokenMapIsRefusedWithTheLineAtFault) {
  // Lines count from 1. In the first map the short row is the fifth line, after the depth, one
  // legend entry, "pixels" and the first row. What is missing altogether, such as the depth or the
  // pixels, is reported at the map's last line. One bit holds two colours, so a legend of three is
  // too many.
  const struct {
    const char* map;
    const char* error;
  } cases[] = {
      {"bits 24\n. = 1 2 3\npixels\n..\n.\n", "line 5: the row is 1 pixels wide, the first one 2"},
      {"bits 24\n. = 1 2 3\npixels\n.x\n", "line 4: 'x' is not in the legend"},
      {"bits 24\n. = 1 2 300\npixels\n.\n", "line 2: colour values run from 0 to 255"},
      {"bits 24\n. = 1 2\n", "line 2: a colour is three numbers: red green blue"},
      {"bits 24\n. = 1 2 3\n. = 4 5 6\n", "line 3: '.' is in the legend twice"},
      {"bits 7\n", "line 1: the depth is 1, 4, 8, 24 or 32 bits"},
      {". = 1 2 3\npixels\n.\n", "line 3: the map gives no depth ('bits N')"},
      {"bits 24\n. = 1 2 3\npixels\n", "line 3: the map has no pixels"},
      {"bits 1\na = 0 0 0\nb = 1 1 1\nc = 2 2 2\npixels\nabc\n",
       "line 6: the legend has more colours than 1 bits hold"},
      {"bitz 24\n", "line 1: expected 'bits N', a legend entry 'X = R G B' or 'pixels'"},
  };
  for (const auto& c : cases) {
    try {
      glyphs::ParsePixelMap(c.map);
      // This failure doesn't end the test, so the remaining maps are still tried.
      ADD_FAILURE() << "accepted:\n" << c.map;
    } catch (const std::runtime_error& e) {
      // The whole message is compared, so a change of wording in the parser has to be made here
      // too.
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

}  // namespace
