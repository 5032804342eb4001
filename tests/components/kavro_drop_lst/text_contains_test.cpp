// The case-blind containment test behind FilterList, in ASCII and beyond.
#include <gtest/gtest.h>

#include "components/kavro_drop_lst/text_contains.h"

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
      {"\xc3\xb6l", "\xc3\x96lberg", true, true},        // ö in Ölberg
      {"BERG", "\xc3\x96lberg", true, false},              // an ASCII needle in a text that is not
      {"\xc3\xa9", "caf\xc3\x89", true, false},            // é in CAFÉ
      {"e", "caf\xc3\xa9", false, false},                  // e is not é
      {"\xc3\xa9", "cafe", false, false},                  // nor é e, in an ASCII text
      {"I", "\xc4\xb1rmak", true, true},                   // dotless ı upper-cases to I
      {"\xc4\xb1R", "IRMAK", true, true},                  // and so does a needle's
  };
  for (const auto& c : cases) {
    bool prefix = !c.prefix;
    EXPECT_EQ(TTextContains(c.needle).Test(c.text, prefix), c.contains) << c.needle << " in " << c.text;
    EXPECT_EQ(prefix, c.prefix) << c.needle << " at the start of " << c.text;
  }
}

}  // namespace
