// The option controls of the main window's panel, clicked as a user clicks them: each changes the
// first drop list, and the list, its border, its button and its focus look follow.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "platform/controls/edit/edit.h"
#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

class OptionPanelTest : public DemoTest {
 protected:
  TKavroDropList* List() const { return main->KavroDropList1; }

  void ClickItem(TRadioGroup* group, int index) { AppClick(group->Buttons(index)); }

  // A row of the open list: the first move over the list only arms the tracking.
  void ClickRow(int index) {
    TDropListLB* box = List()->ListBox();
    const int height = box->ItemHeight();
    const POINT row = ScreenPoint(box, 20, (index - box->TopIndex()) * height + height / 2);
    Headless().InjectMouseMove(row.x, row.y + (index > 0 ? -height : height));
    AppPump();
    AppClick(row);
  }

  // A pixel of the first drop list's window, frame included, in the screen's 0xRRGGBB.
  std::uint32_t ListPixel(int x, int y) {
    RECT r{};
    GetWindowRect(List()->Handle(), &r);
    return ScreenPixel(r.left + x, r.top + y);
  }

  static std::uint32_t Rgb(int sysColor) {
    const COLORREF c = GetSysColor(sysColor);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }
};

TEST_F(OptionPanelTest, EachChoiceModeDropsTheListAtOnceAndTakesAClickedItemItsWay) {
  const struct {
    int index;
    TDoOn mode;
    bool stillDropped;
    bool focusMovesOn;
  } cases[] = {
      {0, doTakeValue, true, false},
      {1, doDefault, false, false},
      {2, doGoAway, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(main->rgOnSelect->Items()->Strings(c.index));
    if (main->rgOnSelect->ItemIndex() == c.index) ClickItem(main->rgOnSelect, (c.index + 1) % 3);
    if (List()->IsDropped()) List()->CloseForm();
    ClickItem(main->rgOnSelect, c.index);
    ASSERT_TRUE(List()->IsDropped()) << "the handler ends with DropDown";
    EXPECT_EQ(GetFocus(), List()->Handle());
    EXPECT_EQ(List()->List()->DoOnClick(), c.mode);
    EXPECT_EQ(List()->List()->DoOnReturnKey(), c.mode);
    ClickRow(3);
    EXPECT_EQ(List()->Text(), "Brusco Dei Barbi");
    EXPECT_EQ(List()->IsDropped(), c.stillDropped);
    EXPECT_EQ(GetFocus(), c.focusMovesOn ? main->Edit2->Handle() : List()->Handle());
    List()->SetText("Kavro Drop List");
  }
}

TEST_F(OptionPanelTest, AltDownDropsOnlyWhileItsBoxIsCheckedAndGetFocusDropsAtOnce) {
  AppClick(main->cbDropAltDn);
  EXPECT_FALSE(List()->DropDownOn().Contains(DropOnAltArrow));
  ASSERT_EQ(GetFocus(), List()->Handle()) << "the handler gives the drop list the focus";
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_FALSE(List()->IsDropped());

  AppClick(main->cbDropAltDn);
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_TRUE(List()->IsDropped());
  AppPress(VK_ESCAPE);
  ASSERT_FALSE(List()->IsDropped());

  // The focus step of the handler is the focus arrival that drops the list.
  AppClick(main->cbDropFocus);
  EXPECT_EQ(List()->DropDownOn(), (TDEDropDownOn{DropOnGetFocus, DropOnAltArrow}));
  EXPECT_TRUE(List()->IsDropped());
  EXPECT_EQ(GetFocus(), List()->Handle());
}

TEST_F(OptionPanelTest, DropDownListMakesTheTextReadOnlyAndHighlightedWhileFocusedAndClosed) {
  AppClick(main->cbStyle);
  ASSERT_EQ(List()->Style(), dlsDropDownList);
  ASSERT_EQ(GetFocus(), List()->Handle());
  EXPECT_TRUE(GetWindowLong(List()->Handle(), GWL_STYLE) & ES_READONLY);
  // Inside the sunken border and the focus rectangle, left of the centred text.
  EXPECT_EQ(ListPixel(7, 23), Rgb(COLOR_HIGHLIGHT));
  // A letter picks the first wine it begins; one that begins none changes nothing.
  AppType("c");
  EXPECT_EQ(List()->Text(), "Cabernet");
  AppType("q");
  EXPECT_EQ(List()->Text(), "Cabernet");
  EXPECT_EQ(ListPixel(7, 23), Rgb(COLOR_HIGHLIGHT));

  AppClick(main->Edit2);
  EXPECT_EQ(ListPixel(7, 23), Rgb(COLOR_WINDOW)) << "the highlight goes with the focus";
  AppClick(main->cbStyle);
  EXPECT_EQ(List()->Style(), dlsDropDown);
  AppType("bl");
  EXPECT_EQ(List()->Text(), "Blanc de Blancs");
}

TEST_F(OptionPanelTest, TheBorderStylesGiveNoBorderAFlatOneOrTheSunkenOne) {
  const int w = List()->Width();
  const int h = List()->Height();
  const struct {
    int index;
    std::uint32_t outer, inner, bottom;
  } cases[] = {
      {0, Rgb(COLOR_BTNFACE), Rgb(COLOR_BTNFACE), Rgb(COLOR_BTNFACE)},
      {1, Rgb(COLOR_WINDOWFRAME), Rgb(COLOR_WINDOW), Rgb(COLOR_WINDOWFRAME)},
      {2, Rgb(COLOR_BTNSHADOW), Rgb(COLOR_3DDKSHADOW), Rgb(COLOR_BTNHIGHLIGHT)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(main->rgBorderStyle->Items()->Strings(c.index));
    ClickItem(main->rgBorderStyle, c.index);
    EXPECT_EQ(ListPixel(0, 0), c.outer);
    EXPECT_EQ(ListPixel(1, 1), c.inner);
    EXPECT_EQ(ListPixel(w / 3, h - 1), c.bottom);
    EXPECT_EQ(ListPixel(4, 4), c.index == 0 ? Rgb(COLOR_BTNFACE) : Rgb(COLOR_WINDOW)) << "the background";
  }
  EXPECT_EQ(List()->Width(), w);
  EXPECT_EQ(List()->Height(), h);
}

TEST_F(OptionPanelTest, TheButtonFollowsShowPositionAndStayDown) {
  TDropSpeedButton* button = List()->DropButton();
  ASSERT_NE(button, nullptr);
  ClickItem(main->rgButtonPos, 1);
  EXPECT_EQ(List()->ButtonAlign(), btnLeft);
  EXPECT_LT(button->Left(), List()->ClientWidth() / 2);
  ClickItem(main->rgButtonPos, 0);
  EXPECT_GT(button->Left(), List()->ClientWidth() / 2);

  ClickItem(main->rgShowButton, 1);
  EXPECT_FALSE(List()->DropButton() && List()->DropButton()->Visible());
  // Shown only while the drop list has the focus: the radio group has it now.
  ClickItem(main->rgShowButton, 2);
  EXPECT_FALSE(List()->DropButton() && List()->DropButton()->Visible());
  AppClick(List());
  ASSERT_NE(List()->DropButton(), nullptr);
  EXPECT_TRUE(List()->DropButton()->Visible());
  ClickItem(main->rgShowButton, 0);
  ASSERT_TRUE(List()->DropButton() && List()->DropButton()->Visible());

  button = List()->DropButton();
  AppClick(main->cbStayDown);
  EXPECT_FALSE(List()->ButtonStayDown());
  AppClick(ScreenPoint(List(), button->Left() + button->Width() / 2, button->Top() + button->Height() / 2));
  ASSERT_TRUE(List()->IsDropped());
  EXPECT_FALSE(button->Down());
}

// The whole text is selected either way (AutoSelect); the caret sits at its end, on the second of
// the two wrapped lines, or at its start.
TEST_F(OptionPanelTest, CaretAtEndPutsTheCaretAfterTheTextWhenTheFocusArrives) {
  POINT start{};
  GetCaretPos(&start);
  AppClick(main->cbCaret);
  EXPECT_TRUE(List()->CaretAtEnd());
  ASSERT_EQ(GetFocus(), List()->Handle());
  EXPECT_EQ(List()->SelStart(), 0);
  EXPECT_EQ(List()->SelLength(), 15);
  POINT end{};
  GetCaretPos(&end);
  EXPECT_GT(end.y, start.y);
  AppClick(main->cbCaret);
  EXPECT_FALSE(List()->CaretAtEnd());
  POINT again{};
  GetCaretPos(&again);
  EXPECT_EQ(again.y, start.y);
  EXPECT_EQ(again.x, start.x);
}

}  // namespace
}  // namespace demo_test
