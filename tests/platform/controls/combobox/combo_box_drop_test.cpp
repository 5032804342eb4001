// Dropping a combo's list and closing it again: by button, keys, choice, Escape, a press elsewhere
// and the loss of the focus, with the form keeping the activation and the combo the focus.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls/listbox/list_box.h"
#include "tests/platform/controls/combobox/combo_box_fixture.h"

namespace combobox_test {
namespace {

using Codes = std::vector<WORD>;

class ComboBoxDropTest : public ComboBoxTest {
 protected:
  // Leaves the combo closed and focused with nothing selected. The final TakeNotifications
  // discards what gaining the focus reported, so each test sees only its own codes.
  void SetUp() override {
    ComboBoxTest::SetUp();
    CreateCombo(CBS_DROPDOWNLIST, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"});
    SetFocus(combo_);
    Pump();
    TakeNotifications();
  }
};

TEST_F(ComboBoxDropTest, ButtonClickDropsWithoutTakingActivationOrFocus) {
  HWND active = GetActiveWindow();
  ASSERT_EQ(active, form_);
  Click(ButtonPoint());
  ASSERT_TRUE(Dropped());
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_DROPDOWN}));
  HWND list = DroppedList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetClassNameOf(list), "ListBox");
  // The list may sit inside another window, so the climb to the root finds the top-level popup
  // whose position and style matter.
  HWND popup = GetAncestor(list, GA_ROOT);
  EXPECT_NE(popup, form_) << "the list drops in a top-level popup";
  EXPECT_NE(GetWindowLong(popup, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  RECT combo = ComboRect();
  RECT drop{};
  GetWindowRect(popup, &drop);
  EXPECT_EQ(drop.top, combo.bottom) << "below the combo";
  EXPECT_EQ(drop.left, combo.left);
  EXPECT_EQ(drop.right - drop.left, combo.right - combo.left) << "as wide as the combo";

  MoveMouse(ListRow(1));
  Click(ListRow(1));
  EXPECT_EQ(GetActiveWindow(), active) << "a click in the list leaves the form active";
  EXPECT_EQ(GetFocus(), combo_) << "and the focus with the combo";
}

TEST_F(ComboBoxDropTest, ChoosingAnItemSelectsItAndCloses) {
  Click(ButtonPoint());
  TakeNotifications();
  MoveMouse(ListRow(2));
  // The highlight lives in the list box and the selection in the combo. Hovering moves the first
  // to row 2 while the second stays at -1, meaning no item.
  EXPECT_EQ(SendMessage(DroppedList(), LB_GETCURSEL, 0, 0), 2) << "hovering highlights";
  EXPECT_EQ(CurSel(), -1) << "but selects nothing yet";
  Click(ListRow(2));
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  EXPECT_EQ(CurSel(), 2);
  EXPECT_EQ(Text(), "charlie");

  // The same row is chosen again: the selection still ends with CBN_SELENDOK, but there is no
  // change to report.
  Click(ButtonPoint());
  MoveMouse(ListRow(2));
  Click(ListRow(2));
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP})) << "no change, no CBN_SELCHANGE";
}

TEST_F(ComboBoxDropTest, PressOnTheButtonDraggedOntoAnItemChoosesIt) {
  // The list drops on the press, before any release, so one held stroke can open it and choose an
  // item.
  Headless().InjectMouseDown(ButtonPoint().x, ButtonPoint().y, backend::MouseButton::Left);
  Pump();
  ASSERT_TRUE(Dropped());
  // Row positions come from the open list, so this can be asked only after the drop has been
  // asserted.
  POINT row = ListRow(3);
  MoveMouse(row);
  Headless().InjectMouseUp(row.x, row.y, backend::MouseButton::Left);
  Pump();
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(CurSel(), 3);
}

TEST_F(ComboBoxDropTest, AltDownAndF4ToggleTheList) {
  struct Case {
    UINT vk;
    unsigned modifiers;
  };
  // Each key is pressed twice, once to open and once to close, so every case starts with a closed
  // list.
  for (Case c : {Case{VK_DOWN, backend::kModAlt}, Case{VK_F4, 0}, Case{VK_UP, backend::kModAlt}}) {
    PressKey(c.vk, c.modifiers);
    EXPECT_TRUE(Dropped()) << "key 0x" << std::hex << c.vk;
    PressKey(c.vk, c.modifiers);
    EXPECT_FALSE(Dropped()) << "key 0x" << std::hex << c.vk;
  }
  EXPECT_EQ(GetFocus(), combo_);
}

TEST_F(ComboBoxDropTest, EscapeClosesWithoutChange) {
  // A selection made beforehand shows that cancelling returns to item 1 and not simply to no
  // selection.
  Send(CB_SETCURSEL, 1);
  PressKey(VK_F4);
  MoveMouse(ListRow(4));
  // Discards the CBN_DROPDOWN from opening, so only the codes from closing are compared.
  TakeNotifications();
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_EQ(CurSel(), 1);
  EXPECT_EQ(Text(), "bravo");
}

TEST_F(ComboBoxDropTest, ReturnTakesTheHighlightedItem) {
  PressKey(VK_F4);
  // Only the highlight is on row 4 here; Return is what turns it into the selection.
  MoveMouse(ListRow(4));
  TakeNotifications();
  PressKey(VK_RETURN);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  EXPECT_EQ(CurSel(), 4);
}

TEST_F(ComboBoxDropTest, ArrowsMoveTheHighlightWhileDropped) {
  Send(CB_SETCURSEL, 0);
  PressKey(VK_F4);
  TakeNotifications();
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(SendMessage(DroppedList(), LB_GETCURSEL, 0, 0), 2);
  // Unlike hovering, the arrows move the combo's selection along with the highlight: two steps
  // from item 0 reach 2, each with its own CBN_SELCHANGE while the list stays open.
  EXPECT_EQ(CurSel(), 2);
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELCHANGE, CBN_SELCHANGE}));
}

TEST_F(ComboBoxDropTest, PressElsewhereClosesAndIsSwallowed) {
  Click(ButtonPoint());
  TakeNotifications();
  // The count is compared as a difference, so presses recorded earlier don't matter.
  int pressesBefore = recorder_.Count(form_, WM_LBUTTONDOWN);
  POINT elsewhere{300, 350};  // the form's client area, away from the combo and its list
  Click(elsewhere);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  // While the list is open a press outside it is used up by closing it. Only the second click,
  // with the list already closed, arrives at the form.
  EXPECT_EQ(recorder_.Count(form_, WM_LBUTTONDOWN), pressesBefore) << "the press only closed the list";
  Click(elsewhere);
  EXPECT_EQ(recorder_.Count(form_, WM_LBUTTONDOWN), pressesBefore + 1) << "the next one is the form's";
}

TEST_F(ComboBoxDropTest, LosingTheFocusCloses) {
  PressKey(VK_F4);
  TakeNotifications();
  SetFocus(other_);
  Pump();
  EXPECT_FALSE(Dropped());
  // The list is cancelled and closed before the loss of focus is reported, so a parent handling
  // CBN_KILLFOCUS finds the combo already settled.
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
  // DroppedList looks up the window at a screen point, and hidden windows are not found that way,
  // so it now returns whatever lies beneath.
  HWND list = DroppedList();
  EXPECT_NE(GetClassNameOf(list), "ListBox") << "the popup is hidden";
}

TEST_F(ComboBoxDropTest, TheListsScrollBarScrollsWithoutClosing) {
  // Together with the six from SetUp this makes 20 items, more than the 8 shown by default, so the
  // list needs a scroll bar.
  for (int i = 0; i < 14; ++i) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
  PressKey(VK_F4);
  HWND list = DroppedList();
  RECT window{};
  GetWindowRect(list, &window);
  // The window rectangle includes the scroll bar, so a point just inside its bottom right corner
  // hits the down arrow. One click moves the top row from 0 to 1.
  Click(POINT{window.right - 4, window.bottom - 4});
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
  EXPECT_EQ(GetFocus(), combo_);
  EXPECT_EQ(GetActiveWindow(), form_);
}

TEST_F(ComboBoxDropTest, LosingTheActivationCloses) {
  PressKey(VK_F4);
  ASSERT_TRUE(Dropped());
  // The whole application is deactivated here, without any SetFocus to another window of the form.
  Headless().InjectAppDeactivated();
  Pump();
  EXPECT_FALSE(Dropped());
}

TEST_F(ComboBoxDropTest, ListDropsAboveWhenThereIsNoRoomBelow) {
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // The form is 100 high and starts 120 above the bottom of the screen, leaving 20 pixels under
  // it, too little for the list.
  SetWindowPos(form_, nullptr, 100, screenHeight - 120, 400, 100, SWP_NOZORDER);
  Pump();
  PressKey(VK_F4);
  ASSERT_TRUE(Dropped());
  HWND popup = GetAncestor(DroppedList(), GA_ROOT);
  RECT drop{};
  GetWindowRect(popup, &drop);
  // The popup's bottom edge meets the combo's top edge, with no gap and no overlap.
  EXPECT_EQ(drop.bottom, ComboRect().top);
  EXPECT_EQ(GetClassNameOf(DroppedList()), "ListBox");
}

TEST_F(ComboBoxDropTest, VisibleItemCountDecidesTheHeight) {
  EXPECT_EQ(Send(CB_GETMINVISIBLE), 8);
  EXPECT_TRUE(Send(CB_SETMINVISIBLE, 4));
  // Zero is refused and must leave the 4 in place, as the height measured next confirms.
  EXPECT_FALSE(Send(CB_SETMINVISIBLE, 0));
  PressKey(VK_F4);
  HWND list = DroppedList();
  RECT client{};
  GetClientRect(list, &client);
  EXPECT_EQ(client.bottom, 4 * Send(CB_GETITEMHEIGHT, 0));
  // Closes the list, so that the next drop is laid out with the new count.
  PressKey(VK_F4);
  Send(CB_SETMINVISIBLE, 30);
  PressKey(VK_F4);
  GetClientRect(DroppedList(), &client);
  // 30 rows are allowed but there are six items, so the height stops at six rows.
  EXPECT_EQ(client.bottom, 6 * Send(CB_GETITEMHEIGHT, 0)) << "no taller than the items";
}

TEST_F(ComboBoxDropTest, ClosedArrowsAndLettersChangeTheSelection) {
  PressKey(VK_DOWN);
  EXPECT_EQ(CurSel(), 0);
  PressKey(VK_DOWN);
  EXPECT_EQ(Text(), "bravo") << "the face shows the selection";
  PressKey(VK_END);
  EXPECT_EQ(CurSel(), 5);
  // The selection is on "foxtrot", the last item, so the search wraps round to the top and finds
  // "charlie" at 2.
  Type("c");
  EXPECT_EQ(CurSel(), 2) << "the next item beginning with the letter";
  EXPECT_FALSE(Dropped());
  // One code for each key: Down, Down, End and the letter.
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
}

TEST_F(ComboBoxDropTest, ButtonShowsItsArrowAndIsPushedWhileHeld) {
  RECT r = ComboRect();
  // The button in screen coordinates, inside the combo's 2 pixel border and as wide as a vertical
  // scroll bar, matching what ButtonPoint aims at.
  RECT button{r.right - 2 - GetSystemMetrics(SM_CXVSCROLL), r.top + 2, r.right - 2, r.bottom - 2};
  auto buttonPixels = [&] {
    // Reads the screen as it is without pumping, so callers must pump after any input that changes
    // the button.
    backend::Image screen = CaptureScreen();
    std::vector<std::uint32_t> pixels;
    for (int y = button.top; y < button.bottom; ++y) {
      for (int x = button.left; x < button.right; ++x) pixels.push_back(screen.At(x, y));
    }
    return pixels;
  };
  std::vector<std::uint32_t> up = buttonPixels();
  EXPECT_NE(std::count(up.begin(), up.end(), 0x000000u), 0) << "the drop arrow";
  Headless().InjectMouseDown(ButtonPoint().x, ButtonPoint().y, backend::MouseButton::Left);
  Pump();
  EXPECT_NE(buttonPixels(), up) << "pushed while held";
  Headless().InjectMouseUp(ButtonPoint().x, ButtonPoint().y, backend::MouseButton::Left);
  Pump();
  // The released look returns although the list is still open: the pushed face follows the mouse
  // button, not the drop.
  EXPECT_EQ(buttonPixels(), up);
  EXPECT_TRUE(Dropped()) << "a click on the button leaves the list open";
}

}  // namespace
}  // namespace combobox_test
