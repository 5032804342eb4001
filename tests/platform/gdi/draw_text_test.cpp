/*
 * Checks DrawText and DrawTextEx against text placed by TextOut and widths measured by
 * GetTextExtentPoint32. The fixture sets the same font and background mode on its own canvas and
 * on each reference canvas, so the same text at the same place gives the same pixels. Drawing
 * tests compare whole pictures or the box around the ink, while DT_CALCRECT calls are judged by
 * the returned height and the changed rectangle. The 13 used throughout is the height of one line
 * in this font. A canvas has to be cleared between two drawings that are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi_api.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCell = RGB(200, 220, 0);

class DrawTextTest : public ::testing::Test {
 protected:
  DrawTextTest() : canvas_(240, 120) { Prepare(canvas_.dc()); }
  static void Prepare(HDC dc) {
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
  }
  HDC dc() const { return canvas_.dc(); }
  int Width(const std::string& s) const {
    SIZE size;
    GetTextExtentPoint32(dc(), s.c_str(), static_cast<int>(s.size()), &size);
    return size.cx;
  }
  // The same string drawn by TextOut at (x, y): what DrawText must match pixel for pixel.
  gdi::PixelBuffer Reference(const std::string& s, int x, int y) const {
    gdi_test::Canvas ref(canvas_.width(), canvas_.height());
    Prepare(ref.dc());
    TextOut(ref.dc(), x, y, s.c_str(), static_cast<int>(s.size()));
    return ref.Pixels();
  }
  void ExpectSameAs(const gdi::PixelBuffer& want, const std::string& what) const {
    const gdi::PixelBuffer got = canvas_.Pixels();
    for (int y = 0; y < got.Height(); ++y) {
      for (int x = 0; x < got.Width(); ++x) {
        if (got.At(x, y) != want.At(x, y)) {
          ADD_FAILURE() << what << ": first difference at " << x << "," << y << " " << canvas_.Dump("actual") << " "
                        << gdi_test::WritePpm(want, "expected");
          return;
        }
      }
    }
  }
  gdi_test::Canvas canvas_;
};

TEST_F(DrawTextTest, SingleLineAlignment) {
  // Opaque mode paints the whole text cell in kCell, so the ink bounds show the cell and not just
  // the strokes of the letters.
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), kCell);
  const int w = Width("Abc");
  struct Case {
    UINT format;
    RECT cell;
    int result;
  };
  const RECT box{10, 10, 110, 50};
  // The result counts from the top of the rectangle to the bottom of the text. DT_VCENTER leaves
  // (40 - 13) / 2 = 13 pixels above and returns 13 + 13 = 26; DT_BOTTOM puts the text at 50 - 13 =
  // 37 and returns the full 40.
  const Case cases[] = {
      {DT_SINGLELINE, {10, 10, 10 + w, 23}, 13},
      {DT_SINGLELINE | DT_CENTER, {10 + (100 - w) / 2, 10, 10 + (100 - w) / 2 + w, 23}, 13},
      {DT_SINGLELINE | DT_RIGHT, {110 - w, 10, 110, 23}, 13},
      {DT_SINGLELINE | DT_VCENTER, {10, 10 + 13, 10 + w, 10 + 26}, 26},
      {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, {110 - w, 37, 110, 50}, 40},
  };
  for (const Case& k : cases) {
    canvas_.Clear(kWhite);
    RECT r = box;
    EXPECT_EQ(DrawText(dc(), "Abc", -1, &r, k.format), k.result) << std::hex << k.format;
    EXPECT_EQ(gdi_test::InkBounds(canvas_, kWhite), k.cell) << std::hex << k.format << " " << canvas_.Dump("actual");
    EXPECT_EQ(r, box);  // only DT_CALCRECT changes it
  }
}

TEST_F(DrawTextTest, LineBreaksWordBreakAndCalcRect) {
  struct Case {
    const char* text;
    UINT format;
    int width;
    int lines;
  };
  // A carriage return with its newline is one break, a final newline opens an empty last line, and
  // empty text has no line at all. A word too long for the box stays on one line under plain
  // DT_WORDBREAK.
  const Case cases[] = {
      {"one line", 0, 200, 1},
      {"a\nb\r\nc", 0, 200, 3},
      {"a\nb\r\nc", DT_SINGLELINE, 200, 1},
      {"trailing\n", 0, 200, 2},
      {"the quick brown fox jumps over the lazy dog", DT_WORDBREAK, 60, 0},  // counted below
      {"Supercalifragilistic", DT_WORDBREAK, 40, 1},
      {"", 0, 200, 0},
  };
  for (const Case& k : cases) {
    RECT r{0, 0, k.width, 10};
    const int height = DrawText(dc(), k.text, -1, &r, k.format | DT_CALCRECT);
    // Zero lines means two things in the table: a real zero for the empty text, and a skipped
    // check for the sentence wrapped below.
    if (k.lines > 0 || std::string(k.text).empty()) {
      EXPECT_EQ(height, k.lines * 13) << k.text;
    }
    EXPECT_EQ(r.bottom, height) << k.text;
  }
  // Word wrap: every line fits, and the words come back in order.
  const std::string text = "the quick brown fox jumps over the lazy dog";
  RECT r{0, 0, 60, 0};
  const int height = DrawText(dc(), text.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(r.right, 60);  // keeps the width
  const int lines = height / 13;
  EXPECT_GE(lines, 4);
  // Wraps the words greedily, as a second opinion on DrawText: a word joins the line while the
  // joined text is at most 60 wide, otherwise it starts the next one.
  int expectedLines = 0;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(pos, end - pos);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && Width(joined) > 60) {
      ++expectedLines;
      line = word;
    } else {
      line = joined;
    }
    pos = end + 1;
  }
  // The loop counts a line when the next one starts, so the last line is still uncounted.
  EXPECT_EQ(lines, expectedLines + 1);
  // Breaking inside a long word only for edit controls.
  RECT narrow{0, 0, 40, 0};
  // More than 13 means more than one line; the same word took a single line in the table without
  // DT_EDITCONTROL.
  EXPECT_GT(DrawText(dc(), "Supercalifragilistic", -1, &narrow, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT), 13);
  // Without word break the widest line decides the width.
  RECT calc{5, 5, 6, 6};
  DrawText(dc(), "ab\nlonger line", -1, &calc, DT_CALCRECT);
  EXPECT_EQ(calc, (RECT{5, 5, 5 + Width("longer line"), 5 + 26}));
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  RECT r{10, 10, 40, 30};
  DrawText(dc(), "WWWWWWWW", -1, &r, DT_SINGLELINE);
  EXPECT_LE(gdi_test::InkBounds(canvas_, kWhite).right, 40) << canvas_.Dump("actual");
  canvas_.Clear(kWhite);
  DrawText(dc(), "WWWWWWWW", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(gdi_test::InkBounds(canvas_, kWhite).right, 40);
}

TEST_F(DrawTextTest, EndEllipsisCutsToFit) {
  const std::string text = "A rather long caption";
  const int box = 70;
  // Drops one character at a time until the rest and the dots fit. A space left at the cut is
  // kept, so DrawText must not trim it.
  std::string kept = text;
  while (!kept.empty() && Width(kept + "...") > box) kept.pop_back();
  RECT r{0, 0, box, 20};
  DrawText(dc(), text.c_str(), -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  ExpectSameAs(Reference(kept + "...", 0, 0), "end ellipsis");
  // Text that fits is left alone.
  canvas_.Clear(kWhite);
  RECT wide{0, 0, 230, 20};
  DrawText(dc(), text.c_str(), -1, &wide, DT_SINGLELINE | DT_END_ELLIPSIS);
  ExpectSameAs(Reference(text, 0, 0), "fits");
}

TEST_F(DrawTextTest, WordAndPathEllipsis) {
  RECT r{0, 0, Width("alpha beta...") + 2, 20};
  DrawText(dc(), "alpha beta gamma", -1, &r, DT_SINGLELINE | DT_WORD_ELLIPSIS);
  ExpectSameAs(Reference("alpha beta...", 0, 0), "word ellipsis");
  canvas_.Clear(kWhite);
  const std::string path = "C:\\Program Files\\Kavro\\file.txt";
  // The box fits the expected text exactly. The last part of the path stays whole and the dots
  // replace characters before its backslash.
  RECT p{0, 0, Width("C:\\Pro...\\file.txt"), 20};
  DrawText(dc(), path.c_str(), -1, &p, DT_SINGLELINE | DT_PATH_ELLIPSIS);
  ExpectSameAs(Reference("C:\\Pro...\\file.txt", 0, 0), "path ellipsis");
}

TEST_F(DrawTextTest, PrefixCharacters) {
  TEXTMETRIC tm;
  GetTextMetrics(dc(), &tm);
  RECT r{0, 0, 200, 20};
  // "&&" is one ampersand, drawn as TextOut would.
  DrawText(dc(), "Salt && Pepper", -1, &r, DT_SINGLELINE);
  ExpectSameAs(Reference("Salt & Pepper", 0, 0), "double ampersand");
  // DT_NOPREFIX keeps the ampersand.
  canvas_.Clear(kWhite);
  DrawText(dc(), "&File", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  ExpectSameAs(Reference("&File", 0, 0), "no prefix");
  // DT_HIDEPREFIX drops the ampersand and the underline.
  canvas_.Clear(kWhite);
  DrawText(dc(), "&File", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
  ExpectSameAs(Reference("File", 0, 0), "hidden prefix");
  // The prefix underlines just the next character: the only change from "File" is a line below 'F'.
  canvas_.Clear(kWhite);
  DrawText(dc(), "&File", -1, &r, DT_SINGLELINE);
  const gdi::PixelBuffer plain = Reference("File", 0, 0);
  const gdi::PixelBuffer got = canvas_.Pixels();
  const int f = Width("F");
  RECT changed{};
  bool any = false;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (got.At(x, y) == plain.At(x, y)) continue;
      EXPECT_EQ(got.At(x, y), 0u);
      // The first changed pixel seeds the box; growing from the zeroed rectangle would pull its
      // left and top to 0.
      if (!any) changed = RECT{x, y, x + 1, y + 1};
      any = true;
      changed.left = std::min<LONG>(changed.left, x);
      changed.right = std::max<LONG>(changed.right, x + 1);
      changed.top = std::min<LONG>(changed.top, y);
      changed.bottom = std::max<LONG>(changed.bottom, y + 1);
    }
  }
  ASSERT_TRUE(any) << canvas_.Dump("actual");
  EXPECT_EQ(changed.left, 0);
  EXPECT_EQ(changed.right, f);
  EXPECT_GE(changed.top, tm.tmAscent);
  EXPECT_LE(changed.bottom, tm.tmHeight + 1);
  // DT_PREFIXONLY draws the underline and nothing else.
  canvas_.Clear(kWhite);
  DrawText(dc(), "&File", -1, &r, DT_SINGLELINE | DT_PREFIXONLY);
  EXPECT_EQ(gdi_test::InkBounds(canvas_, kWhite), changed) << canvas_.Dump("actual");
}

TEST_F(DrawTextTest, TabsAndMargins) {
  TEXTMETRIC tm;
  GetTextMetrics(dc(), &tm);
  RECT r{0, 0, 200, 20};
  DrawText(dc(), "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  // The default tab stop is eight average character widths, so b starts there as long as a is
  // narrower than that.
  EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + Width("b"));
  // DT_TABSTOP takes the tab length from the format's second byte (and cannot measure).
  r = RECT{0, 0, 200, 20};
  // 4 << 8 is 0x400, the same bit as DT_CALCRECT. With DT_TABSTOP it is read as a tab length of
  // four, so this call draws.
  DrawText(dc(), "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
  gdi::PixelBuffer pieces = Reference("a", 0, 0);
  {
    gdi_test::Canvas ref(canvas_.width(), canvas_.height());
    Prepare(ref.dc());
    TextOut(ref.dc(), 0, 0, "a", 1);
    TextOut(ref.dc(), 4 * tm.tmAveCharWidth, 0, "b", 1);
    pieces = ref.Pixels();
  }
  ExpectSameAs(pieces, "tab stops of four");
  r = RECT{0, 0, 200, 20};
  DRAWTEXTPARAMS params;
  params.iTabLength = 2;
  params.iLeftMargin = 7;
  params.iRightMargin = 3;
  // With params the tab length comes from iTabLength, so DT_CALCRECT keeps its own meaning beside
  // DT_TABSTOP. The margins are added as plain pixels, while the tab counts in average character
  // widths.
  DrawTextEx(dc(), "a\tbé", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | DT_CALCRECT, &params);
  EXPECT_EQ(r.right, 7 + 2 * tm.tmAveCharWidth + Width("bé") + 3);
  EXPECT_EQ(params.uiLengthDrawn, 4u);
  // The left margin moves the text.
  canvas_.Clear(kWhite);
  r = RECT{0, 0, 200, 20};
  DrawTextEx(dc(), "File", -1, &r, DT_SINGLELINE, &params);
  ExpectSameAs(Reference("File", 7, 0), "left margin");
}

TEST_F(DrawTextTest, BadArguments) {
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(DrawText(dc(), "x", 1, nullptr, 0), 0);
  EXPECT_EQ(DrawText(nullptr, "x", 1, &r, 0), 0);
  EXPECT_EQ(DrawText(dc(), nullptr, 5, &r, 0), 0);
  DRAWTEXTPARAMS wrong;
  wrong.cbSize = 3;
  EXPECT_EQ(DrawTextEx(dc(), "x", 1, &r, 0, &wrong), 0);
  // A box narrower than any character still makes progress, one character a line.
  RECT thin{0, 0, 1, 0};
  // Three characters on three lines of 13 give 39; a layout that took nothing when nothing fits
  // could not get past the first letter.
  EXPECT_EQ(DrawText(dc(), "abc", -1, &thin, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT), 39);
}

}  // namespace
