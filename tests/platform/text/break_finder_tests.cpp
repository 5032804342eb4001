// A kept break finder answers as the one-shot boundary functions do, text after text.
#include <gtest/gtest.h>

#include "platform/text/break_finder.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace {

using text::BreakFinder;

const char* const kTexts[] = {
    "",
    "Kavro drop list",
    "well-known (quoted) \"words\", 3.14 and 1,000!",
    "\U0001F600\U0001F600 ab \U0001F44D\U0001F3FD x",
    "e\xCC\x81t\xC3\xA9 na\xC3\xAF"
    "ve",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x80\x82 mixed",
    "a\xFF"
    "b\xC0\xAF c",  // malformed bytes decode as U+FFFD each
    "tab\there\r\nnext line\nlast ",
    "   leading and trailing   ",
};

TEST(BreakFinderTest, AgreesWithTheOneShotFunctionsForEveryKind) {
  struct Kind {
    BreakFinder::Kind kind;
    std::vector<std::size_t> (*oneShot)(std::string_view);
  };
  const Kind kinds[] = {{BreakFinder::Kind::Grapheme, &text::GraphemeBoundaries},
                        {BreakFinder::Kind::Word, &text::WordBoundaries},
                        {BreakFinder::Kind::Line, &text::LineBreakOpportunities}};
  for (const Kind& k : kinds) {
    BreakFinder finder(k.kind);  // one finder for all texts, twice over
    for (int round = 0; round < 2; ++round)
      for (const char* s : kTexts)
        EXPECT_EQ(finder.Find(text::DecodeUtf8(s)), k.oneShot(s)) << "kind " << static_cast<int>(k.kind) << ": " << s;
  }
}

TEST(BreakFinderTest, ValuesThatAreNoCodePointsCountAsReplacementCharacters) {
  BreakFinder finder(BreakFinder::Kind::Line);
  const std::u32string chars{U'a', U' ', char32_t{0xD800}, U' ', char32_t{0x110000}, U'b'};
  EXPECT_EQ(finder.Find(chars), text::LineBreakOpportunities(text::EncodeUtf8(chars)));
}

// Letters, digits and spaces are answered without the iterator; every mix of them, and the same
// with one other character, must still agree with it.
TEST(BreakFinderTest, PlainTextAgreesWithTheIterator) {
  BreakFinder finder(BreakFinder::Kind::Line);
  const std::u32string alphabet = U"aZ7 ";
  const std::u32string others = U".,-(\"'!?/%\u00A0\u3000\t";
  unsigned seed = 7;
  for (int round = 0; round < 3000; ++round) {
    std::u32string chars;
    seed = seed * 1103515245u + 12345u;
    const std::size_t length = (seed >> 16) % 12;
    for (std::size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      chars.push_back(alphabet[(seed >> 16) % alphabet.size()]);
    }
    if (round % 2 == 1 && !chars.empty()) chars[(seed >> 8) % chars.size()] = others[(seed >> 20) % others.size()];
    const std::string utf8 = text::EncodeUtf8(chars);
    ASSERT_EQ(finder.Find(chars), text::LineBreakOpportunities(utf8)) << "\"" << utf8 << "\"";
  }
}

}  // namespace
