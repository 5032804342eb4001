/*
 * Checks the BMP decoder and encoder against each other and against files that BmpFields and
 * BuildBmp make independently. Valid files must decode to the rows they were built from, and
 * damaged ones must throw EInvalidGraphic, with a telling message in the table of malformed cases.
 * The encoder tests mostly decode its output again, and look at raw size or bytes where padding
 * and bit order matter.
 */
#include "library/graphics/bmp_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "library/graphics/graphics_errors.h"
#include "tests/library/graphics/bmp_builder.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// An 8-bit, 3 x 2 image with a four-colour palette: the base of the malformed cases.
BmpFields EightBitFields() {
  BmpFields f;
  f.width = 3;
  f.height = 2;
  f.bitsPerPixel = 8;
  // Matches the palette size, which puts the pixels at offset 70. Each three-byte row is padded to
  // four, so the built file is 78 bytes long.
  f.colorsUsed = 4;
  f.palette = {kBlack, kRed, kGreen, kBlue};
  f.rows = {{1, 2, 3}, {3, 0, 1}};
  return f;
}

// Rows in BmpFields are top first whatever the sign of the height, so the same answer holds for
// both storage orders. Up to 8 bits the values are looked up in the palette; above that they
// already are colours.
std::vector<std::uint32_t> Expected(const BmpFields& f) {
  std::vector<std::uint32_t> out;
  for (const auto& row : f.rows) {
    for (std::uint32_t v : row) out.push_back(f.bitsPerPixel <= 8 ? f.palette.at(v) : v);
  }
  return out;
}

TEST(BmpDecode, ReadsEveryDepthBottomUpAndTopDown) {
  // Nine pixels at 1 bit run one bit into a second byte, and five at 4 bits end on half a byte, so
  // both widths exercise a partly filled last byte. colorsUsed stays 0 in both, which leaves the
  // palette size to the depth.
  BmpFields one{.width = 9, .height = 2, .bitsPerPixel = 1, .palette = {kBlue, kWhite}};
  one.rows = {{0, 1, 1, 0, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 0, 1, 1, 0}};
  BmpFields four{.width = 5, .height = 3, .bitsPerPixel = 4};
  // Sixteen distinct greys, from 0x000000 to 0xE1E1E1, so a wrong index shows up as a wrong
  // colour.
  for (int i = 0; i < 16; ++i) four.palette.push_back(static_cast<std::uint32_t>(i * 0x0F0F0F));
  four.rows = {{0, 15, 7, 8, 1}, {2, 3, 4, 5, 6}, {9, 10, 11, 12, 13}};
  BmpFields eight = EightBitFields();
  BmpFields twentyFour{.width = 3, .height = 2, .bitsPerPixel = 24};
  twentyFour.rows = {{kRed, kGreen, kBlue}, {0x123456, kWhite, kBlack}};
  BmpFields thirtyTwo = twentyFour;
  thirtyTwo.bitsPerPixel = 32;

  for (BmpFields f : {one, four, eight, twentyFour, thirtyTwo}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(std::to_string(f.bitsPerPixel) + (topDown ? " bits, top-down" : " bits, bottom-up"));
      // f is a copy and the bottom-up pass runs first, so the sign is turned once, for the second
      // pass. The decoded height must come out positive either way.
      if (topDown) f.height = -f.height;
      const bmp::Image image = bmp::Decode(BuildBmp(f));
      EXPECT_EQ(image.width, f.width);
      EXPECT_EQ(image.height, std::abs(f.height));
      EXPECT_EQ(image.bitsPerPixel, f.bitsPerPixel);
      EXPECT_EQ(image.pixels, Expected(f));
      EXPECT_EQ(image.palette, f.bitsPerPixel <= 8 ? f.palette : std::vector<std::uint32_t>{});
    }
  }
}

// At 1 bit a count of zero stands for two entries, so index 1 gives green and index 0 red.
TEST(BmpDecode, PaletteOfZeroColoursUsedMeansFullSize) {
  BmpFields f{.width = 2, .height = 1, .bitsPerPixel = 1, .colorsUsed = 0, .palette = {kRed, kGreen}};
  f.rows = {{1, 0}};
  EXPECT_EQ(bmp::Decode(BuildBmp(f)).pixels, (std::vector<std::uint32_t>{kGreen, kRed}));
}

// One way to spoil a good file, with a piece of text that the error message must contain.
struct Malformed {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> damage;
  const char* says;
};

TEST(BmpDecode, MalformedFilesAreRefusedWithAReason) {
  // All cases start from the same 78-byte file. A colour count of 300 exceeds the 256 an 8-bit
  // index can reach; 200 is within that, but its palette would end at 54 + 800 = 854, past the
  // pixels at 70. A count of 2 leaves the indices 2 and 3 without a colour. Height 0x80000000 has
  // no positive counterpart in 32 bits. Dropping the last byte removes only row padding, which
  // still counts as missing data.
  const Malformed cases[] = {
      {"empty", [](auto& d) { d.clear(); }, "truncated"},
      {"cut inside the file header", [](auto& d) { d.resize(10); }, "truncated"},
      {"cut inside the info header", [](auto& d) { d.resize(30); }, "truncated"},
      {"wrong signature", [](auto& d) { d[1] = 'X'; }, "BM"},
      {"core header", [](auto& d) { Poke32(d, kBiSize, 12); }, "info header"},
      {"header larger than the file", [](auto& d) { Poke32(d, kBiSize, 0x7FFFFFFF); }, "truncated"},
      {"zero width", [](auto& d) { Poke32(d, kBiWidth, 0); }, "positive"},
      {"negative width", [](auto& d) { Poke32(d, kBiWidth, static_cast<std::uint32_t>(-3)); }, "positive"},
      {"zero height", [](auto& d) { Poke32(d, kBiHeight, 0); }, "positive"},
      {"most negative height", [](auto& d) { Poke32(d, kBiHeight, 0x80000000u); }, "too large"},
      {"huge width", [](auto& d) { Poke32(d, kBiWidth, 0x7FFFFFFF); }, "too large"},
      {"huge area", [](auto& d) { Poke32(d, kBiWidth, 30000), Poke32(d, kBiHeight, 30000); }, "too large"},
      {"RLE8", [](auto& d) { Poke32(d, kBiCompression, 1); }, "RLE"},
      {"RLE4", [](auto& d) { Poke32(d, kBiCompression, 2); }, "RLE"},
      {"bit fields", [](auto& d) { Poke32(d, kBiCompression, 3); }, "compression"},
      {"16 bits", [](auto& d) { Poke16(d, kBiBitCount, 16); }, "bits per pixel"},
      {"0 bits", [](auto& d) { Poke16(d, kBiBitCount, 0); }, "bits per pixel"},
      {"two planes", [](auto& d) { Poke16(d, kBiPlanes, 2); }, "plane"},
      {"palette too large", [](auto& d) { Poke32(d, kBiClrUsed, 300); }, "palette"},
      {"palette past the pixel offset", [](auto& d) { Poke32(d, kBiClrUsed, 200); }, "palette"},
      {"pixel offset past the end", [](auto& d) { Poke32(d, kBfOffBits, 0xFFFFFFF0u); }, "truncated"},
      {"pixel offset inside the header", [](auto& d) { Poke32(d, kBfOffBits, 20); }, "palette"},
      {"pixel data cut short", [](auto& d) { d.pop_back(); }, "truncated"},
      {"index outside the palette", [](auto& d) { Poke32(d, kBiClrUsed, 2); }, "outside the palette"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, so damage does not carry over to the next.
    auto data = BuildBmp(EightBitFields());
    c.damage(data);
    try {
      bmp::Decode(data);
      // Reached only when Decode did not throw. The failure is recorded and the loop goes on to
      // the remaining cases.
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      const std::string message = e.Message();
      EXPECT_NE(message.find("Bitmap image is not valid"), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

TEST(BmpDecode, TwentyFourBitPixelOffsetInsideTheHeaderIsRefused) {
  BmpFields f{.width = 1, .height = 1, .bitsPerPixel = 24, .rows = {{kRed}}};
  auto data = BuildBmp(f);
  // There is no palette at 24 bits, so this offset is judged against the 54 header bytes alone.
  Poke32(data, kBfOffBits, 40);
  EXPECT_THROW(bmp::Decode(data), EInvalidGraphic);
}

// Every prefix and a fixed series of corrupted copies either decode or throw EInvalidGraphic;
// the sanitizers catch any read outside the data.
TEST(BmpDecode, DamagedDataNeverReadsOutsideIt) {
  // The second image adds top-down rows and direct colours. Its rows take 15 bytes and one of
  // padding, so the longest prefix lacks just a padding byte and must still be refused.
  for (const BmpFields& f : {EightBitFields(), BmpFields{.width = 5,
                                               .height = -3,
                                               .bitsPerPixel = 24,
                                               .rows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 1, 1, 1, 1}}}}) {
    const auto good = BuildBmp(f);
    for (std::size_t n = 0; n < good.size(); ++n) {
      const std::vector<std::uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_THROW(bmp::Decode(prefix), EInvalidGraphic) << n << " bytes";
    }
    // The fixed seed gives the same series on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
      auto data = good;
      for (int flips = 0; flips < 3; ++flips) {
        // The same position may be hit twice, or a byte replaced by its own value, so a copy can
        // stay valid. That is why both outcomes are accepted below.
        data[random() % data.size()] = static_cast<std::uint8_t>(random());
      }
      try {
        const bmp::Image image = bmp::Decode(data);
        // When damaged data does decode, the pixel count must still agree with the size reported.
        // Any exception other than EInvalidGraphic escapes the handler and fails the test.
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
      } catch (const EInvalidGraphic&) {
      }
    }
  }
}

TEST(BmpEncode, RoundTripsAtEveryDepth) {
  bmp::Image source{.width = 7, .height = 3};
  const std::uint32_t colors[] = {kRed, kGreen, kBlue, kWhite, kBlack, 0x808080};
  // Stepping by five modulo six walks the colours backwards: 0, 5, 4, 3, 2, 1, 0. All six are
  // used, which a 4-bit palette can hold but a 1-bit one cannot, so 1 bit is left out of the
  // depths.
  for (int i = 0; i < 21; ++i) source.pixels.push_back(colors[i * 5 % 6]);
  for (int bits : {4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    source.bitsPerPixel = bits;
    const bmp::Image back = bmp::Decode(bmp::Encode(source));
    EXPECT_EQ(back.bitsPerPixel, bits);
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, source.pixels);
  }
}

TEST(BmpEncode, RowsArePaddedToFourBytes) {
  // Five pixels take 15 bytes, padded to 16.
  const bmp::Image image{.width = 5, .height = 2, .bitsPerPixel = 24, .pixels = std::vector<std::uint32_t>(10, kRed)};
  EXPECT_EQ(bmp::Encode(image).size(), 14u + 40u + 2u * 16u);
}

TEST(BmpEncode, KeepsAGivenPaletteThatHoldsEveryColour) {
  bmp::Image image{.width = 2, .height = 1, .bitsPerPixel = 1, .pixels = {kRed, kBlue}, .palette = {kBlue, kRed}};
  const auto data = bmp::Encode(image);
  EXPECT_EQ(bmp::Decode(data).palette, image.palette);
  // Two palette entries take 8 bytes, so this is the first pixel byte. Indices 1 and 0 fill it
  // from the high bit: binary 10 and six zero bits give 0x80.
  EXPECT_EQ(data[14 + 40 + 8], 0x80) << "red is index 1, blue index 0";
}

TEST(BmpEncode, TooManyColoursGoToTheNearestStandardOne) {
  // Three colours do not fit two entries, so the dark greys become black and the light one white.
  bmp::Image image{.width = 3, .height = 1, .bitsPerPixel = 1, .pixels = {0x101010, 0xF0F0F0, 0x202020}};
  EXPECT_EQ(bmp::Decode(bmp::Encode(image)).pixels, (std::vector<std::uint32_t>{kBlack, kWhite, kBlack}));
}

}  // namespace
