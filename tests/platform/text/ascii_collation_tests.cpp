// The byte-speed comparisons must give exactly the collator's answers: every pair of printable ASCII
// characters, a table of tricky texts, and many random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/text/collator.h"
#include "platform/text/text_comparer.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace text {
namespace {

// The collator's prefix test: the head of `s` as long as the prefix, in code points.
bool CollatorStartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  return CollatorCompareIgnoreCase(s.substr(0, ByteOffsetOfCodePoint(s, CodePointCount(prefix))), prefix) == 0;
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// Sort keys taken eight characters at a time order two texts as the collator does at the first
// place where the keys differ; texts whose keys never differ are equal to it.
void ExpectKeysAgree(const std::string& a, const std::string& b) {
  const std::size_t longest = std::max(a.size(), b.size());
  for (std::size_t from = 0; from <= longest; from += 8) {
    const std::uint64_t ka = CharacterSortKey(a, from);
    const std::uint64_t kb = CharacterSortKey(b, from);
    if (ka != kb) {
      EXPECT_EQ(ka < kb ? -1 : 1, Sign(CollatorCompareIgnoreCase(a, b))) << "keys from " << from;
      return;
    }
  }
  EXPECT_EQ(CollatorCompareIgnoreCase(a, b), 0) << "equal keys";
}

void ExpectAgreement(const std::string& a, const std::string& b) {
  SCOPED_TRACE("\"" + a + "\" vs \"" + b + "\"");
  EXPECT_EQ(CompareTextIgnoreCase(a, b), CollatorCompareIgnoreCase(a, b));
  EXPECT_EQ(CompareTextCase(a, b), CollatorCompareCase(a, b));
  // The comparer a binary search prepares once for `b`.
  EXPECT_EQ(Sign(TextComparer(b, false).Compare(a)), CollatorCompareIgnoreCase(a, b));
  EXPECT_EQ(Sign(TextComparer(b, true).Compare(a)), CollatorCompareCase(a, b));
  EXPECT_EQ(StartsWithIgnoreCase(a, b), CollatorStartsWithIgnoreCase(a, b));
  EXPECT_EQ(StartsWithIgnoreCase(b, a), CollatorStartsWithIgnoreCase(b, a));
  // Printable ASCII sorts character by character; the shortcuts for it skip the checks.
  const auto printable = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
  };
  EXPECT_EQ(SortsByCharacter(a), printable(a));
  if (SortsByCharacter(a) && SortsByCharacter(b)) {
    EXPECT_EQ(CompareByCharacter(a, b), CollatorCompareIgnoreCase(a, b));
    EXPECT_EQ(StartsWithByCharacter(a, b), CollatorStartsWithIgnoreCase(a, b));
    ExpectKeysAgree(a, b);
  }
}

TEST(AsciiCollationTest, EveryPairOfPrintableCharactersAgreesWithTheCollator) {
  for (char a = 0x20; a <= 0x7E; ++a) {
    for (char b = 0x20; b <= 0x7E; ++b) {
      const std::string sa(1, a);
      const std::string sb(1, b);
      ASSERT_EQ(CompareTextIgnoreCase(sa, sb), CollatorCompareIgnoreCase(sa, sb)) << sa << " vs " << sb;
      ASSERT_EQ(CompareTextCase(sa, sb), CollatorCompareCase(sa, sb)) << sa << " vs " << sb;
      // A letter before another shows that ranks of later positions never override earlier ones.
      ASSERT_EQ(CompareTextIgnoreCase(sa + "b", sb + "a"), CollatorCompareIgnoreCase(sa + "b", sb + "a"))
          << sa << "b vs " << sb << "a";
    }
  }
}

TEST(AsciiCollationTest, TrickyTextsAgreeWithTheCollator) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"10", "9"},
      {"a1", "a10"},
      {"a10", "a9"},
      {"1.5", "15"},
      {"a-b", "ab"},
      {"a_b", "a-b"},
      {"a.b", "a,b"},
      {"(x)", "[x]"},
      {"a b", "ab"},
      {"a  b", "a b"},
      {" a", "a"},
      {"a ", "a"},
      {"Cabernet", "cABERNET"},
      {"Ab", "aB"},
      {"AB", "ab"},
      {"aB", "Ab"},
      {"Merlot", "merlot 2"},
      {"Zin", "zinfandel"},
      {"", "a"},
      {"", ""},
      {"Baba Ko", "baba"},
      {"Babak", "Baba K"},
      {"O'Neil", "ONeil"},
      {"x~", "x}"},
      {"é", "e"},
      {"äz", "az"},
      {"Straße", "STRASSE"},
      {"a\tb", "a b"},
      {"a\x01"
       "b",
       "ab"},
      {"ab\x7F", "ab"},
      {"caf\xC3\xA9", "cafe"},
      {"a\xFF", "a"},
  };
  for (const auto& [a, b] : pairs) {
    ExpectAgreement(a, b);
    ExpectAgreement(b, a);
  }
}

TEST(AsciiCollationTest, RandomTextsAgreeWithTheCollator) {
  // Mostly letters of both cases with the characters that sort unlike their codes; some non-ASCII
  // to show the fallback; short texts so that equal-but-for-case and prefixes are common.
  const std::vector<std::string> pieces = {"a", "A", "b", "B", "z", "Z", "0", "1", "9", " ", "-",
                                           "_", ".", "'", "~", "@", "^", "é", "É", "ß", "\t"};
  std::mt19937 random(20261221);
  const auto text = [&] {
    std::string s;
    const int length = static_cast<int>(random() % (random() % 4 == 0 ? 20 : 6));
    for (int i = 0; i < length; ++i) s += pieces[random() % pieces.size()];
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = text();
    // Half the time the second text starts as a case variant of the first.
    std::string b = random() % 2 ? ToUpper(a.substr(0, a.size() / 2)) + text() : text();
    ExpectAgreement(a, b);
    if (HasFailure()) return;
  }
}

TEST(AsciiCollationTest, UpperAndLowerCaseOfAsciiKeepEveryOtherByte) {
  EXPECT_EQ(ToUpper("Kavro drop-list 2, [x]_{y}~"), "KAVRO DROP-LIST 2, [X]_{Y}~");
  EXPECT_EQ(ToLower("Kavro DROP-List @Z`"), "kavro drop-list @z`");
  EXPECT_EQ(ToUpper(std::string("a\0b", 3)), std::string("A\0B", 3));
}

}  // namespace
}  // namespace text
