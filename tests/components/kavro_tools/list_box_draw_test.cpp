// The owner-drawn list box's pixels on the headless screen: the three selection frames, the empty
// list's focus rectangle, text placement by alignment and frame, clipping of tall text, and the
// draw request handed to OnDrawItem.
#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/components/kavro_tools/list_box_fixture.h"

namespace kavro_tools_test {
namespace {

// Compares red, green and blue separately and ignores the top byte. The tolerance is inclusive:
// channels 0x40 apart still match, 0x41 do not.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 0x40) {
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
      return false;
    }
  }
  return true;
}

// The smallest box around the pixels found. It starts inside out, so the first pixel sets all four
// sides through min and max, and right stays -1 when there was none. Unlike in a TRect, right and
// bottom are inside the box.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Any() const { return right >= 0; }
};

// Reads list boxes pixel by pixel from a stored screenshot, not from the live screen. After
// changing a list, a test has to call Show again, or At, InkIn and CountOf still see the earlier
// picture. The cases count on items 16 pixels high: item 1 covers rows 16 to 31.
class ListBoxDrawTest : public ListBoxTest {
 protected:
  TProbeListBox* Shown(TSelFrame frame, int count, const std::string& text = "WWW") {
    TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
    list->SetSelFrame(frame);
    for (int i = 0; i < count; ++i) list->ItemList()->Add(text);
    list->SetFocus();
    Show();
    return list;
  }
  // Pumps, then takes the screen that At reads.
  void Show() {
    AppPump();
    shot = CaptureScreen();
  }
  std::uint32_t At(TControl* list, int x, int y) {
    const POINT p = ScreenOf(list, x, y);
    // Drops the top byte so that the value can be compared exactly with ScreenColor.
    return shot.At(p.x, p.y) & 0xFFFFFF;
  }
  backend::Image shot;
  // The pixels of a client rectangle that are not the background colour.
  Ink InkIn(TControl* list, const TRect& r, TColor background) {
    Ink ink;
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) {
        // The tolerance keeps pixels that differ only slightly from the background out of the box.
        if (Near(At(list, x, y), ScreenColor(background), 0x30)) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
      }
    }
    return ink;
  }
  int CountOf(TControl* list, const TRect& r, TColor color) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
      // Unlike InkIn this wants the exact colour, so blended pixels at the edge of a glyph are not
      // counted.
      for (int x = r.Left; x < r.Right; ++x) n += At(list, x, y) == ScreenColor(color) ? 1 : 0;
    }
    return n;
  }
};

TEST_F(ListBoxDrawTest, EachFrameModeDrawsTheSelectedItemItsWay) {
  for (const TSelFrame frame : {sfFocusRect, sf3D, sfNone}) {
    SCOPED_TRACE(static_cast<int>(frame));
    TProbeListBox* list = Shown(frame, 3);
    list->SetItemIndex(1);
    Show();
    const int w = list->ClientWidth();
    const TColor bg = list->Color();
    EXPECT_EQ(At(list, w - 4, 4), ScreenColor(bg)) << "an unselected item on the list's colour";
    EXPECT_EQ(At(list, w - 5, 22), ScreenColor(list->ColorSelBG())) << "the selected item's background";
    // Staying 3 pixels from the sides and the top leaves out the 3-D frame and the focus
    // rectangle, so only text is found.
    const Ink text = InkIn(list, TRect(3, 19, w - 3, 30), list->ColorSelBG());
    ASSERT_TRUE(text.Any());
    bool navyText = false;
    for (int x = text.left; x <= text.right && !navyText; ++x) {
      // One pixel close to navy is enough, since thin strokes may be blended with the background.
      for (int y = text.top; y <= text.bottom && !navyText; ++y) navyText = Near(At(list, x, y), ScreenColor(clNavy));
    }
    EXPECT_TRUE(navyText) << "the selected text in ColorSel";
    const int gray = CountOf(list, TRect(0, 16, w, 32), clGray);
    const int white = CountOf(list, TRect(0, 16, w, 32), clWhite);
    // The frame lies one pixel inside the item: gray along row 17 and column 1, white along row 30
    // and column w - 2.
    if (frame == sf3D) {
      EXPECT_EQ(At(list, 0, 16), ScreenColor(bg)) << "the outer pixel ring stays the list's colour";
      EXPECT_EQ(At(list, 1, 17), ScreenColor(clGray));
      EXPECT_EQ(At(list, w / 2, 17), ScreenColor(clGray));
      EXPECT_EQ(At(list, 1, 25), ScreenColor(clGray));
      EXPECT_EQ(At(list, w - 2, 25), ScreenColor(clWhite));
      EXPECT_EQ(At(list, w / 2, 30), ScreenColor(clWhite));
      EXPECT_EQ(At(list, w - 2, 17), ScreenColor(clWhite)) << "the bottom colour takes the top-right corner";
    } else {
      EXPECT_EQ(gray + white, 0) << "no 3-D frame";
      EXPECT_EQ(At(list, w - 5, 16 + 8), ScreenColor(list->ColorSelBG()));
    }
    // The focus rectangle's dots lie on the item's border.
    const int onBorder = CountOf(list, TRect(0, 16, w, 17), list->ColorSelBG());
    if (frame == sfFocusRect) {
      EXPECT_LT(onBorder, w) << "dotted by the focus rectangle";
    } else if (frame == sfNone) {
      EXPECT_EQ(onBorder, w) << "no focus rectangle";
    }
    delete list;
  }
}

TEST_F(ListBoxDrawTest, AFocusedEmptyListShowsAFocusRectangleOnlyInFocusRectMode) {
  for (const TSelFrame frame : {sfFocusRect, sf3D, sfNone}) {
    SCOPED_TRACE(static_cast<int>(frame));
    TProbeListBox* list = Shown(frame, 0);
    ASSERT_TRUE(list->Focused());
    EXPECT_EQ(list->WindowCount(), 0);
    // With no items there is no text or selection to draw, so any ink found here is the focus
    // rectangle.
    const Ink ink = InkIn(list, TRect(0, 0, list->ClientWidth(), list->ClientHeight()), list->Color());
    EXPECT_EQ(ink.Any(), frame == sfFocusRect);
    delete list;
  }
}

TEST_F(ListBoxDrawTest, Under3DTheSelectedTextStartsOnePixelFurtherRightAtTheSameHeight) {
  TProbeListBox* list = Shown(sf3D, 2);
  list->SetItemIndex(1);
  Show();
  const int w = list->ClientWidth();
  const Ink plain = InkIn(list, TRect(2, 2, w - 3, 14), list->Color());
  // The same area as for item 0 but 16 rows lower, hence the 16 taken off the top below. Item 0 is
  // not selected and serves as the measure for unframed text.
  const Ink selected = InkIn(list, TRect(2, 18, w - 3, 30), list->ColorSelBG());
  ASSERT_TRUE(plain.Any() && selected.Any());
  EXPECT_EQ(selected.left, plain.left + 1);
  EXPECT_EQ(selected.top - 16, plain.top);
}

TEST_F(ListBoxDrawTest, AlignmentsPlaceTheTextAtTheirOffsets) {
  struct Case {
    TAlignment alignment;
    TSelFrame frame;
    int origin;  // where the text is anchored, left, right or centre
  };
  // An empty list made only to learn the client width, which the origins in the table need; the
  // later lists have the same bounds.
  TProbeListBox* probe = Shown(sfNone, 0);
  const int w = probe->ClientWidth();
  delete probe;
  const Case cases[] = {
      {taLeftJustify, sfNone, 2},    {taLeftJustify, sf3D, 2},  {taRightJustify, sfNone, w - 2},
      {taRightJustify, sf3D, w - 3}, {taCenter, sfNone, w / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.alignment) + " frame " + std::to_string(c.frame));
    TProbeListBox* list = Shown(c.frame, 1, "Wiiiiw");
    list->SetAlignment(c.alignment);
    Show();
    const Ink ink = InkIn(list, TRect(0, 0, w, 16), list->Color());
    ASSERT_TRUE(ink.Any());
    switch (c.alignment) {
      case taLeftJustify:
        // One pixel of slack, because a glyph may begin slightly to the right of its origin.
        EXPECT_GE(ink.left, c.origin);
        EXPECT_LE(ink.left, c.origin + 1);
        break;
      case taRightJustify:
        // The origin is the first column past the text, while ink.right is the last one inside it,
        // so the two must differ.
        EXPECT_LT(ink.right, c.origin);
        EXPECT_GE(ink.right, c.origin - 2);
        break;
      case taCenter:
        // The 1 makes up for the inclusive right side: ink from 40 to 59 has its middle at (40 +
        // 59 + 1) / 2 = 50.
        EXPECT_NEAR((ink.left + ink.right + 1) / 2, c.origin, 2);
        break;
    }
    delete list;
  }
}

TEST_F(ListBoxDrawTest, TextTallerThanTheItemIsClippedToIt) {
  TProbeListBox* list = Shown(sfNone, 1, "Wg");
  // Far taller than the 16 pixel item. As the list has just this one, any ink from row 16 down
  // would be text that escaped the clipping.
  list->Font()->SetHeight(-40);
  Show();
  const int w = list->ClientWidth();
  EXPECT_TRUE(InkIn(list, TRect(0, 0, w, 16), list->Color()).Any());
  EXPECT_FALSE(InkIn(list, TRect(0, 16, w, list->ClientHeight()), list->Color()).Any()) << "nothing below the item";
}

// Records the draw requests OnDrawItem gets; throws when asked.
class TDrawRecorder : public TComponent {
 public:
  using TComponent::TComponent;
  void DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    auto* list = static_cast<TKavroCustomListBox*>(Control);
    // The brush is copied during the call, since the list goes on using the canvas for other
    // items. Recording comes before the throw, so a failing call is in Calls too.
    Calls.push_back(Call{Index, Rect, State, list->Canvas()->Brush()->Color(), list->Canvas()->Brush()->Style()});
    if (Throw) throw std::runtime_error("drawing failed");
  }
  struct Call {
    int index;
    TRect rect;
    TOwnerDrawState state;
    TColor brush;
    TBrushStyle style;
  };
  std::vector<Call> Calls;
  bool Throw = false;
};

TEST_F(ListBoxDrawTest, OnDrawItemGetsThePreparedCanvasAndTheFocusFlagComesBackEvenWhenItFails) {
  TProbeListBox* list = Shown(sf3D, 3);
  auto* recorder = new TDrawRecorder(form);
  list->SetOnDrawItem(TDrawItemEvent(recorder, &TDrawRecorder::DrawItem));
  list->SetItemIndex(1);
  list->Invalidate();
  Show();
  // One call for each item: the handler was bound after the first painting, and the changes since
  // then end in one full repaint.
  ASSERT_EQ(recorder->Calls.size(), 3u);
  const int w = list->ClientWidth();
  // Item 0 covers (0, 0, w, 16), so 1 pixel off each side gives (1, 1, w - 1, 15). The selected
  // item loses 2, from (0, 16, w, 32) to (2, 18, w - 2, 30).
  EXPECT_EQ(recorder->Calls[0].rect, TRect(1, 1, w - 1, 15)) << "inset by 1";
  EXPECT_EQ(recorder->Calls[0].style, bsClear);
  EXPECT_EQ(recorder->Calls[1].rect, TRect(2, 18, w - 2, 30)) << "inset by the frame once more";
  EXPECT_EQ(recorder->Calls[1].brush, list->ColorSelBG());
  EXPECT_EQ(recorder->Calls[1].style, bsSolid);
  // The list has the focus, yet the handler must not be told so, whichever item it draws.
  for (const auto& call : recorder->Calls) EXPECT_FALSE(call.state.Contains(odFocused)) << call.index;

  // The request is built by hand so that itemState can be inspected afterwards, which a request
  // made by the system would not allow.
  HDC dc = GetDC(list->Handle());
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_LISTBOX;
  item.itemID = 1;
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = ODS_SELECTED | ODS_FOCUS;
  item.hwndItem = list->Handle();
  item.hDC = dc;
  item.rcItem = RECT{0, 16, w, 32};
  recorder->Throw = true;
  // Perform hands the message over directly, so the handler's exception reaches this check.
  EXPECT_THROW(list->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)), std::runtime_error);
  ReleaseDC(list->Handle(), dc);
  EXPECT_EQ(item.itemState, ODS_SELECTED | ODS_FOCUS) << "the request is put back as it came";
  // The last call is the one that threw, and it too was made with the focus flag taken out; the
  // flag is back in the request only afterwards.
  EXPECT_FALSE(recorder->Calls.back().state.Contains(odFocused));
}

}  // namespace
}  // namespace kavro_tools_test
