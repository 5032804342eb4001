/*
 * Pins how text is measured and drawn through the GDI functions, from extents and metrics to
 * alignment, clipping and underlining. The tests share a fixture that selects the default GUI font
 * into the context of a 200 by 60 canvas. The drawing tests set the context's state, draw, and
 * then read pixels back from the canvas to compare them with measured sizes. The test framework
 * builds the fixture anew for each test, so colours, modes and alignment do not carry over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class Text : public ::testing::Test {
 protected:
  // dc() comes from canvas_, so the font can be selected only in the body, after the canvas
  // exists. A stock font needs no deletion.
  Text() : canvas_(200, 60) { SelectObject(dc(), GetStockObject(DEFAULT_GUI_FONT)); }
  HDC dc() const { return canvas_.dc(); }
  gdi_test::Canvas canvas_;
};

TEST_F(Text, ExtentOfWInTheElevenPixelUiFont) {
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(dc(), "W", 1, &size));
  EXPECT_EQ(size, (SIZE{10, 13}));
  // A length of -1 means the text runs to its terminating zero; three letters of 10 pixels give
  // 30.
  ASSERT_TRUE(GetTextExtentPoint32(dc(), "WWW", -1, &size));
  EXPECT_EQ(size.cx, 30);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc(), &tm));
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  // The screen context measures the same way.
  HDC screen = gdi::CreateScreenInfoDC();
  SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
  SIZE screenSize;
  GetTextExtentPoint32(screen, "W", 1, &screenSize);
  EXPECT_EQ(screenSize, (SIZE{10, 13}));
  DeleteDC(screen);
}

TEST_F(Text, SystemFontIsTheBoldUiFace) {
  SelectObject(dc(), GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc(), &tm));
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  SIZE bold;
  SIZE normal;
  GetTextExtentPoint32(dc(), "Kavro Drop List", -1, &bold);
  SelectObject(dc(), GetStockObject(DEFAULT_GUI_FONT));
  GetTextExtentPoint32(dc(), "Kavro Drop List", -1, &normal);
  EXPECT_GT(bold.cx, normal.cx);
}

TEST_F(Text, ExtentExFitsCodePointsAndGivesPartialExtents) {
  const char* s = "WäW";  // 'ä' is two bytes
  int fit = -1;
  // One slot per byte is always enough, since a code point takes at least one byte.
  int dx[4] = {};
  SIZE size;
  ASSERT_TRUE(GetTextExtentExPoint(dc(), s, static_cast<int>(std::strlen(s)), 15, &fit, dx, &size));
  SIZE w;
  GetTextExtentPoint32(dc(), "W", 1, &w);
  // The length passed in is 4 bytes, but fit and dx count code points. Only the first W, 10 pixels
  // wide, is within the limit of 15. dx is filled beyond the fit all the same, and dx[2] equals
  // the width of the whole text.
  EXPECT_EQ(fit, 1);
  EXPECT_EQ(dx[0], w.cx);
  EXPECT_EQ(dx[2], size.cx);
  EXPECT_GT(dx[1], dx[0]);
  EXPECT_FALSE(GetTextExtentPoint32(dc(), nullptr, 3, &size));
  EXPECT_FALSE(GetTextExtentPoint32(dc(), "x", -2, &size));
}

TEST_F(Text, TextOutDrawsGlyphsInTheTextColourAndFillsTheCell) {
  SetTextColor(dc(), RGB(255, 0, 0));
  SetBkColor(dc(), RGB(0, 0, 255));
  ASSERT_TRUE(TextOut(dc(), 10, 5, "Hi", -1));
  SIZE size;
  GetTextExtentPoint32(dc(), "Hi", 2, &size);
  const RECT cell{10, 5, 10 + size.cx, 5 + size.cy};
  // The background mode has not been touched, and the whole cell is filled, so the ink bounds
  // equal the cell and not just the glyph shapes.
  EXPECT_EQ(gdi_test::InkBounds(canvas_, kWhite), cell) << canvas_.Dump("actual");
  EXPECT_FALSE(canvas_.PixelsOf(RGB(255, 0, 0)).empty());
  EXPECT_FALSE(canvas_.PixelsOf(RGB(0, 0, 255)).empty());
  // Transparent: only glyph pixels, within the cell.
  canvas_.Clear(kWhite);
  SetBkMode(dc(), TRANSPARENT);
  TextOut(dc(), 10, 5, "Hi", -1);
  EXPECT_TRUE(canvas_.PixelsOf(RGB(0, 0, 255)).empty());
  const RECT ink = gdi_test::InkBounds(canvas_, kWhite);
  EXPECT_GE(ink.left, cell.left);
  EXPECT_LE(ink.right, cell.right);
  EXPECT_GE(ink.top, cell.top);
  EXPECT_LE(ink.bottom, cell.bottom);
}

TEST_F(Text, AlignmentPlacesTheCell) {
  // A black background on white turns the whole cell into ink, so its position can be read exactly
  // whatever the glyphs look like.
  SetBkColor(dc(), kBlack);
  SIZE size;
  GetTextExtentPoint32(dc(), "Ab", 2, &size);
  TEXTMETRIC tm;
  GetTextMetrics(dc(), &tm);
  struct Case {
    UINT align;
    RECT cell;
  };
  // Every case is anchored at (100, 20). Centring halves the width rounded down but keeps the full
  // width: 17 pixels would run from 92 to 109. For the baseline case an ascent of 10 would put the
  // top at 10.
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {100, 20, 100 + size.cx, 20 + size.cy}},
      {TA_RIGHT | TA_TOP, {100 - size.cx, 20, 100, 20 + size.cy}},
      {TA_CENTER | TA_TOP, {100 - size.cx / 2, 20, 100 - size.cx / 2 + size.cx, 20 + size.cy}},
      {TA_LEFT | TA_BASELINE, {100, 20 - tm.tmAscent, 100 + size.cx, 20 + tm.tmDescent}},
      {TA_LEFT | TA_BOTTOM, {100, 20 - size.cy, 100 + size.cx, 20}},
  };
  for (const Case& c : cases) {
    canvas_.Clear(kWhite);
    SetTextAlign(dc(), c.align);
    TextOut(dc(), 100, 20, "Ab", 2);
    EXPECT_EQ(gdi_test::InkBounds(canvas_, kWhite), c.cell) << "align " << c.align << " " << canvas_.Dump("actual");
  }
}

TEST_F(Text, UpdateCpUsesAndMovesTheCurrentPosition) {
  SetTextAlign(dc(), TA_UPDATECP);
  MoveToEx(dc(), 7, 3, nullptr);
  TextOut(dc(), 100, 100, "W", 1);
  POINT cp;
  // MoveToEx hands back the previous position, which serves here to read it. The text started at
  // (7, 3), not at the (100, 100) passed to TextOut, and the W moved it on by 10 to 17.
  MoveToEx(dc(), 0, 0, &cp);
  EXPECT_EQ(cp, (POINT{17, 3}));
  EXPECT_EQ(gdi_test::InkBounds(canvas_, kWhite).left, 7);
}

TEST_F(Text, ExtTextOutOpaqueClippedAndAdvances) {
  SetBkColor(dc(), RGB(0, 255, 0));
  // With a transparent background mode, the fill below can come only from the ETO_OPAQUE flag.
  SetBkMode(dc(), TRANSPARENT);
  const RECT r{5, 5, 40, 30};
  // An empty string with ETO_OPAQUE fills the rectangle: a common quick fill.
  ASSERT_TRUE(ExtTextOut(dc(), 0, 0, ETO_OPAQUE, &r, "", 0, nullptr));
  EXPECT_EQ(canvas_.PixelsOf(RGB(0, 255, 0)).size(), 35u * 25u);
  canvas_.Clear(kWhite);
  const RECT clip{0, 0, 12, 60};
  // Four W's would reach x = 40; the clip stops them at 12.
  ExtTextOut(dc(), 0, 0, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
  EXPECT_LE(gdi_test::InkBounds(canvas_, kWhite).right, 12) << canvas_.Dump("actual");
  canvas_.Clear(kWhite);
  // These advances replace the font's own, so the third letter starts at 60 and its ink must end
  // shortly after that.
  const int dx[3] = {30, 30, 30};
  ExtTextOut(dc(), 0, 0, 0, nullptr, "iii", 3, dx);
  const RECT ink = gdi_test::InkBounds(canvas_, kWhite);
  EXPECT_GE(ink.right, 61);
  EXPECT_LE(ink.right, 66);
}

TEST_F(Text, UnderlinedFontDrawsALineAcrossTheText) {
  LOGFONT lf;
  lf.lfHeight = -11;
  lf.lfUnderline = 1;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc(), font);
  SetBkMode(dc(), TRANSPARENT);
  TextOut(dc(), 0, 0, "a b", 3);
  SIZE size;
  GetTextExtentPoint32(dc(), "a b", 3, &size);
  TEXTMETRIC tm;
  GetTextMetrics(dc(), &tm);
  EXPECT_EQ(tm.tmUnderlined, 1);
  int fullRows = 0;
  // Only rows below the baseline are searched. The text has no descenders, and the underline must
  // also cross the space to fill a row.
  for (int y = tm.tmAscent; y < tm.tmHeight; ++y) {
    bool full = true;
    for (int x = 0; x < size.cx; ++x) full &= canvas_.At(x, y) == kBlack;
    fullRows += full;
  }
  EXPECT_GE(fullRows, 1) << canvas_.Dump("actual");
  // The font has to be deselected before it is deleted.
  SelectObject(dc(), old);
  DeleteObject(font);
}

TEST_F(Text, TextFaceIsTheSubstitutedFamily) {
  char name[64];
  const int n = GetTextFace(dc(), sizeof name, name);
  EXPECT_GT(n, 0);
  EXPECT_EQ(std::string(name), "Liberation Sans");
  // Without a buffer the call returns the size needed including the terminator, one more than the
  // count returned with a buffer.
  EXPECT_EQ(GetTextFace(dc(), 0, nullptr), n + 1);
  char tiny[4];
  // Four bytes hold three characters and the terminator, so the name is cut short and still
  // terminated.
  EXPECT_EQ(GetTextFace(dc(), sizeof tiny, tiny), 3);
  EXPECT_EQ(std::string(tiny), "Lib");
}

TEST_F(Text, NonAntialiasedQualityDrawsOnlyTwoColours) {
  HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
  HGDIOBJ old = SelectObject(dc(), font);
  TextOut(dc(), 0, 0, "Sample text", -1);
  const auto drawn = canvas_.PixelsNot(kWhite);
  EXPECT_FALSE(drawn.empty());
  // If every pixel that is not white is black, no grey edge pixels were drawn.
  EXPECT_EQ(canvas_.PixelsOf(kBlack).size(), drawn.size());
  SelectObject(dc(), old);
  DeleteObject(font);
}

}  // namespace
