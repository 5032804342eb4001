/*
 * Checks the text helpers on UTF-8 strings: case mapping, ordering that ignores or respects case,
 * prefix matching, text boundaries and word characters. The tests share no state, and their
 * expected values are literals. Boundary lists hold code point positions, not byte or UTF-16
 * offsets, and the expected ones start at 0 and end at the text's code point count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace text {
namespace {

using Positions = std::vector<std::size_t>;

TEST(CaseMappingTest, UpperAndLowerMayChangeLength) {
  // The sharp s expands to two letters, so six code points become seven.
  EXPECT_EQ(ToUpper("straße"), "STRASSE");
  EXPECT_EQ(CodePointCount(ToUpper("straße")), 7u);
  EXPECT_EQ(ToUpper("Kavro ça"), "KAVRO ÇA");
  EXPECT_EQ(ToLower("ÀÉÎ Kavro"), "àéî kavro");
  EXPECT_EQ(ToUpper("ﬁ"), "FI");  // ligature
  EXPECT_EQ(ToLower("İ"), "i\u0307");
  EXPECT_EQ(ToUpper(""), "");
  // The literal is split because a hex escape swallows every hex digit after it, so an adjoining b
  // would become part of the escape. The malformed byte turns into U+FFFD while the letters around
  // it are still mapped.
  EXPECT_EQ(ToUpper("a\xFF"
                    "b"),
            "A\uFFFDB");
}

// A mapping to a single code point cannot expand, so the sharp s stays as it is here, unlike in
// ToUpper.
TEST(CaseMappingTest, OneCodePointMapsToOne) {
  const struct {
    char32_t in, out;
  } cases[] = {{U'a', U'A'},
               {U'Z', U'Z'},
               {U'1', U'1'},
               {U'\u00e9', U'\u00c9'},
               {U'\u00df', U'\u00df'},
               {U'\u03c9', U'\u03a9'},
               {U'\U0001F600', U'\U0001F600'}};
  // The cast makes a failure print the code point's number.
  for (const auto& c : cases) EXPECT_EQ(ToUpperCodePoint(c.in), c.out) << static_cast<unsigned>(c.in);
}

TEST(CollationTest, IgnoreCaseOrdersWineList) {
  const std::vector<std::string> ordered = {"Cabernet", "Cabernet Blanc", "Cabernet Sauvignon", "Cannonau Riserva"};
  // Comparing neighbours in both directions pins the exact results -1 and 1, not just their sign.
  // A name that is a prefix of the next one, such as "Cabernet" before "Cabernet Blanc", goes
  // first.
  for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
    SCOPED_TRACE(ordered[i] + " < " + ordered[i + 1]);
    EXPECT_EQ(CompareTextIgnoreCase(ordered[i], ordered[i + 1]), -1);
    EXPECT_EQ(CompareTextIgnoreCase(ordered[i + 1], ordered[i]), 1);
  }
  EXPECT_EQ(CompareTextIgnoreCase("Cabernet", "CABERNET"), 0);
  EXPECT_EQ(CompareTextIgnoreCase("cabernet blanc", "CABERNET BLANC"), 0);
  EXPECT_NE(CompareTextIgnoreCase("Cabernet", "Cabérnet"), 0) << "accents count";
  EXPECT_NE(CompareTextIgnoreCase("CabernetBlanc", "Cabernet Blanc"), 0) << "spaces count";
  EXPECT_EQ(CompareTextIgnoreCase("", ""), 0);
  EXPECT_EQ(CompareTextIgnoreCase("", "a"), -1);
}

TEST(CollationTest, CaseSensitiveBreaksTiesByCase) {
  EXPECT_NE(CompareTextCase("Cabernet", "CABERNET"), 0);
  EXPECT_EQ(CompareTextCase("Cabernet", "Cabernet"), 0);
  // This fixes only that swapping the arguments flips the sign, not which case goes first.
  EXPECT_EQ(CompareTextCase("cabernet", "Cabernet"), -CompareTextCase("Cabernet", "cabernet"));
  EXPECT_EQ(CompareTextCase("Cabernet Blanc", "cabernet sauvignon"), -1) << "letters decide before case";
}

TEST(CollationTest, SortAndBinarySearchAgree) {
  std::vector<std::string> items = {
      "cannonau Riserva", "Zinfandel", "Cabernet Sauvignon", "éclair", "Eclair",   "Cabernet", "apple", "Äpfel",
      "Cabernet Blanc",   "Merlot",    "merlot 2",           "_under", "10 Years", "9 Lives"};
  const auto less = [](const std::string& a, const std::string& b) { return CompareTextIgnoreCase(a, b) < 0; };
  std::ranges::sort(items, less);
  EXPECT_TRUE(std::ranges::is_sorted(items, less));
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    // Every item has a lower-case letter, so each upper-cased key differs from its item in bytes
    // and is found only if the search ignores case just as the sort did.
    const std::string upper = ToUpper(item);
    const auto found = std::ranges::lower_bound(items, upper, less);
    // An ASSERT, because the next check dereferences the iterator.
    ASSERT_NE(found, items.end());
    EXPECT_EQ(CompareTextIgnoreCase(*found, upper), 0);
    EXPECT_TRUE(std::ranges::binary_search(items, upper, less));
  }
  // A missing key that would belong between "Cabernet Blanc" and "Cabernet Sauvignon", not at
  // either end.
  EXPECT_FALSE(std::ranges::binary_search(items, std::string("Cabernet Franc"), less));
}

TEST(CollationTest, StartsWithIgnoreCase) {
  EXPECT_TRUE(StartsWithIgnoreCase("Cabernet", "cab"));
  EXPECT_TRUE(StartsWithIgnoreCase("Cabernet", "CABER"));
  EXPECT_TRUE(StartsWithIgnoreCase("Cabernet", "Cabernet"));
  EXPECT_TRUE(StartsWithIgnoreCase("Cabernet", ""));
  EXPECT_TRUE(StartsWithIgnoreCase("", ""));
  EXPECT_TRUE(StartsWithIgnoreCase("Ärger", "ä"));
  EXPECT_FALSE(StartsWithIgnoreCase("Cabernet", "cabx"));
  EXPECT_FALSE(StartsWithIgnoreCase("Cabernet", "Cabernets"));
  EXPECT_FALSE(StartsWithIgnoreCase("Ärger", "a")) << "accents count";
  EXPECT_FALSE(StartsWithIgnoreCase("", "a"));
}

TEST(BoundariesTest, GraphemesKeepSurrogatePairsAndCombiningMarks) {
  // "a", a smiling face outside the BMP, "e" with a combining acute, "b"
  const std::string text = "a\U0001F600e\u0301b";
  // The boundary positions below rely on this count, so the test stops here if it is wrong.
  ASSERT_EQ(CodePointCount(text), 5u);
  // Position 3 is absent because the accent at index 3 stays with the e at index 2.
  EXPECT_EQ(GraphemeBoundaries(text), (Positions{0, 1, 2, 4, 5}));
  EXPECT_EQ(GraphemeBoundaries(""), (Positions{0}));
  EXPECT_EQ(GraphemeBoundaries("\U0001F600\U0001F600"), (Positions{0, 1, 2}));
}

TEST(BoundariesTest, WordsCountCodePoints) {
  // The space is a segment of its own, from 8 to 9.
  EXPECT_EQ(WordBoundaries("Cabernet Blanc"), (Positions{0, 8, 9, 14}));
  // The emoji takes two UTF-16 units; positions after it must not drift.
  EXPECT_EQ(WordBoundaries("\U0001F600 caf\u00E9 cafe\u0301"), (Positions{0, 1, 2, 6, 7, 12}));
}

TEST(BoundariesTest, LineBreaksGoBeforeWords) {
  EXPECT_EQ(LineBreakOpportunities("Kavro drop list"), (Positions{0, 6, 11, 15}));
  // A break is allowed between the two emoji, at 1, but not before the space at 2; it comes after
  // the space, at 3.
  EXPECT_EQ(LineBreakOpportunities("\U0001F600\U0001F600 ab"), (Positions{0, 1, 3, 5}));
  // The hyphen stays on the first line, so the break is at 5, after it.
  EXPECT_EQ(LineBreakOpportunities("well-known"), (Positions{0, 5, 10}));
  EXPECT_EQ(LineBreakOpportunities(""), (Positions{0}));
}

TEST(BoundariesTest, MalformedBytesCountAsOneCodePointEach) {
  // 0xC3 announces a second byte, but a space follows. The space must survive as its own code
  // point, which gives four in all.
  const std::string text = "a\xC3 b";  // truncated sequence
  ASSERT_EQ(CodePointCount(text), 4u);
  EXPECT_EQ(GraphemeBoundaries(text), (Positions{0, 1, 2, 3, 4}));
}

TEST(WordCodePointTest, LettersDigitsMarksAndConnectors) {
  for (char32_t cp : {U'a', U'Z', U'7', U'_', U'é', char32_t{0x0301}, char32_t{0x4E2D}, char32_t{0x203F}}) {
    EXPECT_TRUE(IsWordCodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
  }
  // 0x110000 is one past the last Unicode code point, so out-of-range input must give false.
  for (char32_t cp : {U' ', U'-', U'.', U'\t', char32_t{0x1F600}, char32_t{0x110000}}) {
    EXPECT_FALSE(IsWordCodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
  }
}

}  // namespace
}  // namespace text
