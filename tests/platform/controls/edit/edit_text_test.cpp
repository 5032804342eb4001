/*
 * Checks the text store under the edit: hard line lookup, slicing, replacing and decoding. Ranges
 * are given as start and end, in code points, and positions past the end are clamped.
 */
#include "platform/controls/edit/edit_text.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace edit {
namespace {

EditText Make(std::string_view utf8) {
  EditText t;
  t.Assign(text::DecodeUtf8(utf8));
  return t;
}

TEST(EditText, HardLinesSplitAtCrLfAndLf) {
  const EditText t = Make("ab\r\ncd\nef");  // 0 a, 1 b, 2 \r, 3 \n, 4 c, 5 d, 6 \n, 7 e, 8 f
  struct Case {
    std::size_t pos, start, end, next;
  };
  // The end excludes the break and the next start follows it; on the last line both are the
  // length, 9.
  const Case cases[] = {
      {0, 0, 2, 4}, {2, 0, 2, 4}, {3, 0, 2, 4},                               // inside "\r\n": the line it ends
      {4, 4, 6, 7}, {6, 4, 6, 7}, {7, 7, 9, 9}, {9, 7, 9, 9}, {99, 7, 9, 9},  // clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.HardLineStart(c.pos), c.start) << "pos " << c.pos;
    EXPECT_EQ(t.HardLineEnd(c.pos), c.end) << "pos " << c.pos;
    EXPECT_EQ(t.NextHardLineStart(c.pos), c.next) << "pos " << c.pos;
  }
}

TEST(EditText, SlicesClampAndUtf8FollowsChanges) {
  EditText t = Make("h\xC3\xA9llo");
  EXPECT_EQ(t.Length(), 5u);
  EXPECT_EQ(t.Utf8(1, 2), "\xC3\xA9");
  EXPECT_TRUE(t.Slice(4, 2).empty());
  EXPECT_EQ(t.Slice(3, 100), U"lo");
  // The second argument is an end, not a count: only the accented letter at 1 is replaced.
  t.Replace(1, 2, U"\U0001F600");
  EXPECT_EQ(t.Utf8(), "h\xF0\x9F\x98\x80llo");
  t.Replace(50, 60, U"!");  // past the end: appended
  EXPECT_EQ(t.Utf8(), "h\xF0\x9F\x98\x80llo!");
}

TEST(EditText, InvalidUtf8BecomesReplacementCharacters) {
  // Neither byte begins a valid sequence here, so each becomes its own U+FFFD and the "z"
  // survives.
  const EditText t = Make("a\xFF\xC3z");
  EXPECT_EQ(t.Chars(), std::u32string(U"a\uFFFD\uFFFDz"));
}

}  // namespace
}  // namespace edit
