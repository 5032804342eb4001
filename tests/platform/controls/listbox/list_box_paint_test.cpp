// What a list box puts on the screen: its rows, the selection's colours, the focus rectangle and
// the background below the last item.
#include <gtest/gtest.h>

#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

// Checks what a list box paints by reading pixels back from the screen and comparing them with
// system colours or the parent's brush. A COLORREF keeps red in its lowest byte while the screen
// pixels are 0xRRGGBB, so expected colours go through Pixel first. RowPixel samples one point of a
// row, which is enough for backgrounds; text and the focus rectangle are counted over a captured
// image. Painting happens while messages are pumped, so a change must be followed by Pump before
// it is looked at.
std::uint32_t Pixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

class ListBoxPaintTest : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    CreateList(LBS_NOINTEGRALHEIGHT, RECT{10, 10, 210, 210});
    Add({"first", "second", "third"});
    Pump();
  }
  // A pixel of the row's right end, where no text reaches.
  std::uint32_t RowPixel(int row) {
    // The row need not hold an item: a row past the last one samples the empty background.
    POINT p{190, row * ItemHeight() + ItemHeight() / 2};
    ClientToScreen(list_, &p);
    return ScreenPixel(p.x, p.y);
  }
};

TEST_F(ListBoxPaintTest, SelectedRowInHighlightColours) {
  Send(LB_SETCURSEL, 1);
  Pump();
  EXPECT_EQ(RowPixel(1), Pixel(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(RowPixel(0), Pixel(GetSysColor(COLOR_WINDOW)));
  Send(LB_SETCURSEL, 2);
  Pump();
  EXPECT_EQ(RowPixel(1), Pixel(GetSysColor(COLOR_WINDOW))) << "the old selection is repainted";
  EXPECT_EQ(RowPixel(2), Pixel(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(ListBoxPaintTest, TextIsDrawnInTheRows) {
  backend::Image screen = CaptureScreen();
  POINT origin{0, 0};
  ClientToScreen(list_, &origin);
  int dark = 0;
  for (int y = 0; y < ItemHeight(); ++y) {
    // Only pixels of exactly the text colour count, each comparison adding 0 or 1, so blended
    // glyph edges are left out.
    for (int x = 0; x < 60; ++x) dark += screen.At(origin.x + x, origin.y + y) == Pixel(GetSysColor(COLOR_WINDOWTEXT));
  }
  EXPECT_GT(dark, 10) << "\"first\" shows in the first row";
}

TEST_F(ListBoxPaintTest, ParentBrushFillsBelowTheLastItem) {
  listBrush_ = CreateSolidBrush(RGB(200, 40, 40));
  InvalidateRect(list_, nullptr, TRUE);
  Pump();
  // With three items row 6 is empty background. RGB(200, 40, 40) is C8, 28, 28 in hexadecimal.
  EXPECT_EQ(RowPixel(6), 0xC82828u) << "the WM_CTLCOLORLISTBOX brush";
  EXPECT_EQ(RowPixel(0), 0xC82828u) << "unselected rows too";
  // The list is destroyed first so that it cannot paint again with a deleted brush.
  DestroyWindow(list_);
  DeleteObject(listBrush_);
}

TEST_F(ListBoxPaintTest, FocusRectangleOnTheCaretItem) {
  Send(LB_SETCURSEL, 0);
  Pump();
  // Taken after the row is selected, so the focus rectangle is the only thing that can differ from
  // it later.
  std::uint32_t before = RowPixel(0);
  SetFocus(list_);
  Pump();
  // The dotted rectangle inverts every other pixel of the row's edge.
  POINT corner{0, ItemHeight() - 1};
  ClientToScreen(list_, &corner);
  backend::Image screen = CaptureScreen();
  int changed = 0;
  // Every other pixel inverted makes about 10 of the 20 differ; 5 leaves room for where the
  // pattern starts.
  for (int x = 0; x < 20; ++x) changed += screen.At(corner.x + x, corner.y) != before ? 1 : 0;
  EXPECT_GE(changed, 5);
  SetFocus(form_);
  Pump();
  screen = CaptureScreen();
  changed = 0;
  for (int x = 0; x < 20; ++x) changed += screen.At(corner.x + x, corner.y) != before ? 1 : 0;
  EXPECT_EQ(changed, 0) << "gone with the focus";
}

TEST_F(ListBoxPaintTest, NoRedrawDefersPainting) {
  Send(WM_SETREDRAW, FALSE);
  Send(LB_SETCURSEL, 1);
  Pump();
  EXPECT_EQ(RowPixel(1), Pixel(GetSysColor(COLOR_WINDOW)));
  // The test invalidates nothing itself, so turning redraw back on has to bring about the repaint
  // of the changed row.
  Send(WM_SETREDRAW, TRUE);
  Pump();
  EXPECT_EQ(RowPixel(1), Pixel(GetSysColor(COLOR_HIGHLIGHT)));
}

}  // namespace
}  // namespace listbox_test
