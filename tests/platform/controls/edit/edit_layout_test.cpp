#include "platform/controls/edit/edit_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "fixed_measurer.h"
#include "platform/text/utf8.h"

namespace edit {
namespace {

using testing::FixedMeasurer;

std::string Dump(const EditLayout& layout) {
  std::ostringstream out;
  for (std::size_t i = 0; i < layout.LineCount(); ++i) {
    const VisualLine& l = layout.Line(i);
    out << "[" << l.start << "+" << l.length << "/" << l.breakLength << " w" << l.width << "]";
  }
  return out.str();
}

EditText Make(std::u32string_view chars) {
  EditText text;
  text.Assign(chars);
  return text;
}

struct Laid {
  EditText text;
  FixedMeasurer measurer;
  EditLayout layout;
  Laid(std::string_view utf8, LayoutOptions options, FixedMeasurer m = FixedMeasurer())
      : text(Make(text::DecodeUtf8(utf8))), measurer(std::move(m)) {
    layout.Rebuild(text, options, measurer);
  }
};

LayoutOptions Multi(int wrapWidth = 0) {
  LayoutOptions o;
  o.multiline = true;
  o.wrap = wrapWidth > 0;
  o.wrapWidth = wrapWidth;
  return o;
}

TEST(EditLayout, HardLinesAndTheEmptyLastLine) {
  struct Case {
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      {"", "[0+0/0 w0]"},
      {"ab\r\ncd\n", "[0+2/2 w12][4+2/1 w12][7+0/0 w0]"},
      {"\n\n", "[0+0/1 w0][1+0/1 w0][2+0/0 w0]"},
      {"a\rb", "[0+3/0 w12]"},  // a lone '\r' is no break and takes no room
  };
  for (const Case& c : cases) EXPECT_EQ(Dump(Laid(c.text, Multi()).layout), c.lines) << c.text;
}

TEST(EditLayout, SingleLineKeepsBreaksAsTextWithoutRoom) {
  Laid l("ab\r\ncd", LayoutOptions{});
  EXPECT_EQ(Dump(l.layout), "[0+6/0 w24]");
}

TEST(EditLayout, WrapsWordsAtTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* lines;
  };
  const Case cases[] = {
      // Spaces hang past the edge and do not count in the width.
      {"hello world foo", 40, "[0+6/0 w30][6+6/0 w30][12+3/0 w18]"},
      {"hello world foo", 72, "[0+12/0 w66][12+3/0 w18]"},
      {"hello world foo", 200, "[0+15/0 w90]"},
      // A word longer than the width breaks inside itself.
      {"abcdefghijk", 30, "[0+5/0 w30][5+5/0 w30][10+1/0 w6]"},
      // Narrower than one character: one per line.
      {"abc", 3, "[0+1/0 w6][1+1/0 w6][2+1/0 w6]"},
      // Each hard line wraps on its own.
      {"aaa bbb\r\nccc", 30, "[0+4/0 w18][4+3/2 w18][9+3/0 w18]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Dump(Laid(c.text, Multi(c.width)).layout), c.lines) << c.text << " @" << c.width;
}

TEST(EditLayout, WrappingNeverSplitsAGrapheme) {
  // "e" + combining acute: the cut inside the word goes before the 'e', not between it and its accent.
  Laid l(
      "abe\xCC\x81"
      "cd",
      Multi(18));
  EXPECT_EQ(Dump(l.layout), "[0+2/0 w12][2+3/0 w18][5+1/0 w6]");
}

TEST(EditLayout, PositionsAndXWithTabs) {
  LayoutOptions o = Multi();
  o.defaultTab = 32;
  Laid l("a\tb\r\nxy", o);
  EXPECT_EQ(l.layout.XOf(0, 0), 0);
  EXPECT_EQ(l.layout.XOf(0, 1), 6);
  EXPECT_EQ(l.layout.XOf(0, 2), 32);  // the tab runs to the next stop
  EXPECT_EQ(l.layout.XOf(0, 3), 38);
  EXPECT_EQ(l.layout.XOf(0, 99), 38);  // clamped to the line
  EXPECT_EQ(l.layout.PositionAtX(0, 2), 0u);
  EXPECT_EQ(l.layout.PositionAtX(0, 4), 1u);
  EXPECT_EQ(l.layout.PositionAtX(0, 30), 2u);
  EXPECT_EQ(l.layout.PositionAtX(0, 500), 3u);
  EXPECT_EQ(l.layout.PositionAtX(1, -5), 5u);
  EXPECT_EQ(l.layout.LineFromChar(3), 0u);  // the break belongs to its line
  EXPECT_EQ(l.layout.LineFromChar(5), 1u);
  EXPECT_EQ(l.layout.LineFromChar(500), 1u);
  EXPECT_EQ(l.layout.WidestLine(), 38);
}

TEST(EditLayout, ExplicitTabStops) {
  LayoutOptions o;
  o.tabStops = {10, 50};
  Laid l("\t\t\ta", o);
  EXPECT_EQ(l.layout.XOf(0, 1), 10);
  EXPECT_EQ(l.layout.XOf(0, 2), 50);
  EXPECT_EQ(l.layout.XOf(0, 3), 90);  // past the list the last interval repeats
}

// Incremental updates must give the same lines as laying the whole text out again.
TEST(EditLayout, UpdatesMatchAFreshLayout) {
  const std::u32string pieces[] = {U"a",          U" ",  U"\r\n", U"\n",   U"word ",   U"\t",
                                   U"longerword", U"\r", U"",     U"(x) ", U"e\u0301", U"averylongwordwithoutabreak"};
  std::mt19937 rng(7);  // the same sequence every run
  for (int wrap : {0, 40, 9}) {
    std::u32string text = U"one two\r\nthree\n\nfour five six seven";
    EditText liveText = Make(text);
    FixedMeasurer m;
    EditLayout live;
    live.Rebuild(liveText, Multi(wrap), m);
    for (int step = 0; step < 300; ++step) {
      const std::size_t start = rng() % (text.size() + 1);
      const std::size_t removed = std::min<std::size_t>(rng() % 4, text.size() - start);
      const std::u32string& ins = pieces[rng() % std::size(pieces)];
      text.replace(start, removed, ins);
      liveText.Replace(start, start + removed, ins);
      live.Update(start, removed, ins.size(), m);
      const EditText freshText = Make(text);
      EditLayout fresh;
      fresh.Rebuild(freshText, Multi(wrap), m);
      ASSERT_EQ(Dump(live), Dump(fresh)) << "step " << step << " wrap " << wrap << " text " << text::EncodeUtf8(text);
    }
  }
}

TEST(EditLayout, UpdateMeasuresOnlyTheInsertedText) {
  EditText text = Make(std::u32string(1000, U'x'));
  FixedMeasurer m;
  EditLayout layout;
  layout.Rebuild(text, Multi(), m);
  const int before = m.Calls();
  text.Replace(500, 500, U"yz");
  layout.Update(500, 0, 2, m);
  EXPECT_EQ(m.Calls(), before + 1);
  EXPECT_EQ(layout.Line(0).width, 1002 * 6);
}

}  // namespace
}  // namespace edit
