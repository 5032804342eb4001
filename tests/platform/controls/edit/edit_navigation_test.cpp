/*
 * Checks the functions that find grapheme and word boundaries in an edit text, the basis for caret
 * steps and word selection. They take a text and a position and return positions, without changing
 * the text. Positions count code points, so an accented letter or a joined emoji spans several of
 * them.
 */
#include "platform/controls/edit/edit_navigation.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace edit {
namespace {

EditText Make(std::string_view utf8) {
  EditText t;
  t.Assign(text::DecodeUtf8(utf8));
  return t;
}

TEST(EditNavigation, StepsOverWholeGraphemes) {
  // e + combining acute (2), a family emoji joined by ZWJ (5), "\r\n" (2), x.
  const EditText t = Make("e\xCC\x81\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\r\nx");
  ASSERT_EQ(t.Length(), 10u);
  const std::size_t stops[] = {0, 2, 7, 9, 10};
  // Walks each neighbouring pair of stops in both directions, so forward and backward steps must
  // agree on the same boundaries.
  for (std::size_t i = 0; i + 1 < std::size(stops); ++i) {
    EXPECT_EQ(NextGrapheme(t, stops[i]), stops[i + 1]) << "from " << stops[i];
    EXPECT_EQ(PrevGrapheme(t, stops[i + 1]), stops[i]) << "from " << stops[i + 1];
  }
  EXPECT_EQ(NextGrapheme(t, 10), 10u);
  EXPECT_EQ(PrevGrapheme(t, 0), 0u);
  // A position inside a grapheme snaps back to its start: 4 is within the emoji at 2 to 7, 8
  // within the "\r\n" at 7.
  EXPECT_EQ(SnapToGrapheme(t, 1), 0u);
  EXPECT_EQ(SnapToGrapheme(t, 4), 2u);
  EXPECT_EQ(SnapToGrapheme(t, 8), 7u);
  EXPECT_EQ(NextGrapheme(t, 500), 10u);
}

TEST(EditNavigation, StepsByWord) {
  const EditText t = Make("hello, world  foo\r\n  bar");
  // 0 hello, 5 ",", 7 world, 12 spaces, 14 foo, 17 "\r\n", 19 spaces, 21 bar, 24 end
  struct Case {
    std::size_t from, next, prev;
  };
  // Punctuation does not stop a step: from 0 the next start is 7, past the comma and space. A line
  // break does, at 17, and so does the start of the next line at 19.
  const Case cases[] = {
      {0, 7, 0}, {3, 7, 0}, {7, 14, 0}, {14, 17, 7}, {17, 19, 14}, {19, 21, 14}, {21, 24, 19}, {24, 24, 21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextWordStart(t, c.from), c.next) << "next from " << c.from;
    EXPECT_EQ(PrevWordStart(t, c.from), c.prev) << "prev from " << c.from;
  }
}

TEST(EditNavigation, WordUnderAPosition) {
  const EditText t = Make("ab cd\nef");
  using Range = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(WordAt(t, 0), Range(0, 2));
  EXPECT_EQ(WordAt(t, 1), Range(0, 2));
  // On a space, the run of spaces is the word.
  EXPECT_EQ(WordAt(t, 2), Range(2, 3));
  EXPECT_EQ(WordAt(t, 5), Range(3, 5));  // at the line's end: the word before it
  EXPECT_EQ(WordAt(t, 7), Range(6, 8));
  EXPECT_EQ(WordAt(Make(""), 0), Range(0, 0));
}

TEST(EditNavigation, FarBoundariesInHugeLines) {
  const std::string word(5000, 'a');
  const EditText t = Make(word + " b");
  // The boundary lies 5000 characters away; a search that gave up earlier would stop inside the
  // word.
  EXPECT_EQ(NextWordStart(t, 0), 5001u);
  EXPECT_EQ(PrevWordStart(t, 5002), 5001u);
  EXPECT_EQ(PrevWordStart(t, 5001), 0u);
  EXPECT_EQ(WordAt(t, 2500), std::make_pair(std::size_t{0}, std::size_t{5000}));
  const EditText accents = Make(std::string(3000, 'x') + "e\xCC\x81");
  EXPECT_EQ(PrevGrapheme(accents, 3002), 3000u);
}

}  // namespace
}  // namespace edit
