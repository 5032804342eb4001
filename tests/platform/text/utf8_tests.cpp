/*
 * Converts between UTF-8 bytes and code points in both directions and checks the same rules for
 * malformed input throughout. Decoding, counting and stepping must agree on where each code point
 * ends, since offsets are converted by the same division of the bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf8.h"

namespace text {
namespace {

TEST(Utf8Test, RoundTripsEveryLength) {
  // One code point for each encoded length, 1 to 4 bytes.
  const std::u32string codePoints = U"a\u00E9\u20AC\U0001F600";
  const std::string bytes = EncodeUtf8(codePoints);
  EXPECT_EQ(bytes, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeUtf8(bytes), codePoints);
  EXPECT_EQ(CodePointCount(bytes), 4u);
}

TEST(Utf8Test, MalformedInputDecodesAsReplacement) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
  };
  // A lead byte and the continuation bytes after it collapse into one U+FFFD, while bytes that
  // can't lead give one each. A following ASCII letter is kept. The embedded nul needs an explicit
  // length, or the string would stop at it.
  const Case cases[] = {
      {"stray continuation", "a\x80z", U"a\uFFFDz"},
      {"invalid lead", "\xFF\xFE", U"\uFFFD\uFFFD"},
      {"truncated at end", "ab\xE2\x82", U"ab\uFFFD"},
      {"truncated before ASCII", "\xE2\x82z", U"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond the last plane", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
    EXPECT_EQ(CodePointCount(c.bytes), c.decoded.size());
    // Walking never passes the end.
    std::size_t pos = 0;
    while (pos < c.bytes.size()) NextCodePoint(c.bytes, pos);
    // The loop would also end after an overshoot, so only equality proves that the last step
    // stopped at the end.
    EXPECT_EQ(pos, c.bytes.size());
  }
}

TEST(Utf8Test, EncodingRejectsNonCodePoints) {
  // Surrogates and values past 0x10FFFF become U+FFFD, whose bytes are EF BF BD.
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(EncodeUtf8(std::u32string{0x110000}), "\xEF\xBF\xBD");
  std::string out = "x";
  AppendUtf8(out, 0x10FFFF);
  EXPECT_EQ(out, "x\xF4\x8F\xBF\xBF");
}

TEST(Utf8Test, OffsetsAndIndicesConvert) {
  const std::string text = "a\u00E9\U0001F600b";  // bytes: 1, 2, 4, 1
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 0), 0u);
  // Two code points precede it, taking 1 + 2 = 3 bytes. Indices and offsets past the end are
  // clamped.
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 2), 3u);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 3), 7u);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 99), text.size());
  EXPECT_EQ(CodePointIndexOfByte(text, 0), 0u);
  EXPECT_EQ(CodePointIndexOfByte(text, 2), 1u) << "inside the two-byte sequence";
  // Bytes 3 to 6 belong to the emoji, so byte 5 maps back to index 2.
  EXPECT_EQ(CodePointIndexOfByte(text, 5), 2u) << "inside the four-byte sequence";
  EXPECT_EQ(CodePointIndexOfByte(text, 7), 3u);
  EXPECT_EQ(CodePointIndexOfByte(text, 99), 4u);
}

}  // namespace
}  // namespace text
