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

// Changes at the gap, far before and after it, and across it, against a plain string; after each,
// what readers see (slices, views, searches, UTF-8) must be the plain string's.
TEST(EditText, ChangesAnywhereAroundTheGapMatchAPlainString) {
  std::u32string plain = U"first line\r\nsecond \u00e9 line\nthird line";
  for (int i = 0; i < 6; ++i) plain += plain;  // long enough for a gap far from either end
  EditText t;
  t.Assign(plain);
  struct Change {
    const char* where;
    std::size_t start, end;
    std::u32string with;
  };
  const std::size_t n = plain.size();
  const Change changes[] = {
      {"in the middle (the gap comes here)", n / 2, n / 2, U"x"},
      {"typed on at the gap", n / 2 + 1, n / 2 + 1, U"yz"},
      {"far before the gap", 10, 12, U"\n"},
      {"far after the gap", n - 20, n - 5, U"\U0001F600 end"},
      {"across the gap", n / 2 - 30, n / 2 + 30, U"across\r\n"},
      {"deleted across the gap", n / 2 - 100, n / 2 + 100, U""},
      {"at the start", 0, 0, U"\t"},
      {"at the end", n * 2, n * 2, U"!"},
      {"more than the gap holds", n / 3, n / 3, std::u32string(n, U'w')},
  };
  for (const Change& c : changes) {
    const std::size_t start = std::min(c.start, plain.size());
    const std::size_t end = std::min(c.end, plain.size());
    plain.replace(start, end - start, c.with);
    t.Replace(c.start, c.end, c.with);
    ASSERT_EQ(t.Length(), plain.size()) << c.where;
    ASSERT_TRUE(t.Chars() == plain) << c.where;
    EXPECT_EQ(t.Utf8(), text::EncodeUtf8(plain)) << c.where;
    EXPECT_EQ(t.Utf8Size(), t.Utf8().size()) << c.where;
    // Reads around where the change was, which is where the gap now is.
    const std::size_t at = start + c.with.size();
    const std::size_t from = at < 40 ? 0 : at - 40;
    const std::size_t to = std::min(plain.size(), at + 40);
    std::u32string scratch;
    EXPECT_TRUE(t.View(from, to, scratch) == plain.substr(from, to - from)) << c.where;
    EXPECT_TRUE(t.Slice(from, to) == plain.substr(from, to - from)) << c.where;
    EXPECT_EQ(t.Utf8(from, to), text::EncodeUtf8(plain.substr(from, to - from))) << c.where;
    for (std::size_t pos = from; pos < to; pos += 7) {
      const std::size_t next = plain.find(U'\n', pos);
      EXPECT_EQ(t.Find(U'\n', pos), next == std::u32string::npos ? EditText::npos : next) << c.where << " " << pos;
      const std::size_t before = pos == 0 ? std::u32string::npos : plain.rfind(U'\n', pos - 1);
      EXPECT_EQ(t.FindBefore(U'\n', pos), before == std::u32string::npos ? EditText::npos : before)
          << c.where << " " << pos;
    }
  }
}

// Set straight from UTF-8: the same code points as decoding gives, and a UTF-8 length that is that
// of the text written back (malformed bytes come back as U+FFFD's three).
TEST(EditText, SetFromUtf8AsDecoded) {
  const std::string ascii(40, 'a');
  const std::string inputs[] = {"", "plain ascii", ascii + "\xC3\xA9" + ascii, ascii + "\xFF\xC3z\xE2\x82" + ascii,
                                "\xF0\x9F\x98\x80 \xED\xA0\x80 overlong \xC0\xAF"};
  for (const std::string& in : inputs) {
    EditText t;
    t.AssignUtf8(in);
    EXPECT_TRUE(t.Chars() == text::DecodeUtf8(in)) << in;
    EXPECT_EQ(t.Utf8Size(), t.Utf8().size()) << in;
    t.Replace(t.Length(), t.Length(), U"+");  // the room after it takes a key
    EXPECT_EQ(t.Utf8Size(), t.Utf8().size()) << in;
  }
}

}  // namespace
}  // namespace edit
