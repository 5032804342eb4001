// The case-blind containment test behind FilterList, in ASCII and beyond.
#include "components/kavro_drop_lst/text_contains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

TEST(TextContainsTest, FindsTheNeedleIgnoringCaseAndTellsAPrefix) {
  const struct {
    const char* needle;
    const char* text;
    bool contains;
    bool prefix;
  } cases[] = {
      {"ba", "Ba qx", true, true},
      {"QX", "ba qx", true, false},
      {"a q", "Ba qx", true, false},
      {"bax", "Ba qx", false, false},
      {"qxz", "Ba qx", false, false},  // runs past the end
      {"x", "", false, false},
      {"", "abc", true, true},
      {"abc", "ab", false, false},
      {"\xc3\xb6l", "\xc3\x96lberg", true, true},  // ö in Ölberg
      {"BERG", "\xc3\x96lberg", true, false},      // an ASCII needle in a text that is not
      {"\xc3\xa9", "caf\xc3\x89", true, false},    // é in CAFÉ
      {"e", "caf\xc3\xa9", false, false},          // e is not é
      {"\xc3\xa9", "cafe", false, false},          // nor é e, in an ASCII text
      {"I", "\xc4\xb1rmak", true, true},           // dotless ı upper-cases to I
      {"\xc4\xb1R", "IRMAK", true, true},          // and so does a needle's
  };
  for (const auto& c : cases) {
    bool prefix = !c.prefix;
    EXPECT_EQ(TTextContains(c.needle).Test(c.text, prefix), c.contains) << c.needle << " in " << c.text;
    EXPECT_EQ(prefix, c.prefix) << c.needle << " at the start of " << c.text;
  }
}

// The word-at-a-time search against a plain one, over texts of every length round the word sizes
// made of a few letters in both cases, so that places of the first letters abound.
TEST(TextContainsTest, AgreesWithAPlainSearchAtEveryLength) {
  std::mt19937 random(7);
  const std::string letters = "abAB q";
  const auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    std::string needle(1 + random() % 4, ' ');
    for (char& c : needle) c = letters[random() % letters.size()];
    const std::size_t at = upper(text).find(upper(needle));
    bool prefix = false;
    ASSERT_EQ(TTextContains(needle).Test(text, prefix), at != std::string::npos) << needle << " in " << text;
    ASSERT_EQ(prefix, at == 0) << needle << " at the start of " << text;
  }
}

}  // namespace
