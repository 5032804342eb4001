// A standard list box driven by the mouse, the keyboard and the wheel.
#include "platform/controls/listbox/list_box_input.h"

#include <gtest/gtest.h>

#include "platform/controls/scrollbar/scroll_bar.h"
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

// Thirty items in a single-selection list that shows exactly eight. The tests build on these
// numbers: the last visible row is 7 and the greatest top index is 30 - 8 = 22.
class ListBoxInputTest : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    // Created without height, because the row height can only be asked of an existing list.
    // LBS_NOINTEGRALHEIGHT keeps the list from adjusting the size it is given.
    CreateList(LBS_NOTIFY | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, RECT{10, 10, 210, 10});
    // Exactly eight rows of the font's height.
    SetWindowPos(list_, nullptr, 0, 0, 200, 8 * ItemHeight(), SWP_NOMOVE | SWP_NOZORDER);
    for (int i = 0; i < 30; ++i) {
      std::string item = "item " + std::to_string(i);
      Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    Pump();
    notifications_.clear();
  }
  int CurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
  int Top() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }
  int SelChanges() const {
    return static_cast<int>(std::count(notifications_.begin(), notifications_.end(), LBN_SELCHANGE));
  }
};

TEST_F(ListBoxInputTest, ClickSelectsAndNotifiesOnlyOnChange) {
  Click(RowPoint(2));
  EXPECT_EQ(CurSel(), 2);
  EXPECT_EQ(SelChanges(), 1);
  EXPECT_EQ(GetFocus(), list_) << "a press takes the focus";
  Click(RowPoint(2));
  EXPECT_EQ(SelChanges(), 1) << "the same item again changes nothing";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListBoxInputTest, DragFollowsThePointerWhileHeld) {
  Press(RowPoint(1));
  // A move within the pressed row must not notify again; the count of three below depends on it.
  MoveMouse(RowPoint(1));
  MoveMouse(RowPoint(4));
  EXPECT_EQ(CurSel(), 4);
  MoveMouse(RowPoint(3));
  Release(RowPoint(3));
  EXPECT_EQ(CurSel(), 3);
  EXPECT_EQ(SelChanges(), 3) << "1, 4 and 3: one for each change";
  MoveMouse(RowPoint(6));
  EXPECT_EQ(CurSel(), 3) << "after the release the pointer selects nothing";
}

TEST_F(ListBoxInputTest, HoldingBelowTheListScrollsItByTimer) {
  Press(RowPoint(7));
  POINT below = RowPoint(7);
  // Three rows below the last visible one and outside the list, which hears of the pointer only
  // through its mouse capture.
  below.y += 3 * ItemHeight();
  MoveMouse(below);
  EXPECT_EQ(Top(), 0) << "the pointer alone does not scroll";
  AdvanceAndPump(5 * listbox::kAutoScrollIntervalMs);
  // Five steps from item 7 would reach 12; the bound leaves room for one step less.
  EXPECT_GE(CurSel(), 11);
  EXPECT_EQ(Top(), CurSel() - 7) << "the selection stays in view at the bottom";
  AdvanceAndPump(100 * listbox::kAutoScrollIntervalMs);
  EXPECT_EQ(CurSel(), 29) << "it stops at the last item";
  Release(below);
  int selected = CurSel();
  // The pointer is still below the list, so a timer left running after the release would show
  // here.
  AdvanceAndPump(10 * listbox::kAutoScrollIntervalMs);
  EXPECT_EQ(CurSel(), selected);
}

TEST_F(ListBoxInputTest, DoubleClickNotifies) {
  Click(RowPoint(5));
  Click(RowPoint(5));
  EXPECT_EQ(std::count(notifications_.begin(), notifications_.end(), LBN_DBLCLK), 1);
  EXPECT_EQ(CurSel(), 5);
}

TEST_F(ListBoxInputTest, KeysMoveTheSelection) {
  SetFocus(list_);
  Send(LB_SETCURSEL, 3);
  struct Case {
    UINT vk;
    int expected;
  };
  // Each key starts from the result of the one before. A page moves seven items, one less than the
  // view, so 3 goes to 10 and back. The second VK_DOWN and VK_UP press against the ends and must
  // change nothing.
  const Case cases[] = {{VK_DOWN, 4}, {VK_UP, 3},    {VK_NEXT, 10}, {VK_PRIOR, 3},
                        {VK_END, 29}, {VK_DOWN, 29}, {VK_HOME, 0},  {VK_UP, 0}};
  int changes = 0;
  int before = 3;
  for (const Case& c : cases) {
    PressKey(c.vk);
    EXPECT_EQ(CurSel(), c.expected) << "key 0x" << std::hex << c.vk;
    if (c.expected != before) ++changes;
    before = c.expected;
    EXPECT_GE(CurSel(), Top());
    EXPECT_LT(CurSel(), Top() + 8) << "the selection stays in view";
  }
  EXPECT_EQ(SelChanges(), changes) << "no notification where nothing moved";
}

TEST_F(ListBoxInputTest, LettersSearchByPrefixAndStartOverAfterAPause) {
  Send(LB_RESETCONTENT);
  Add({"apple", "banana", "blueberry", "blackberry", "cherry", "Bluebell"});
  SetFocus(list_);
  Type("b");
  EXPECT_EQ(CurSel(), 1);
  Type("l");
  EXPECT_EQ(CurSel(), 2) << "\"bl\" within the pause";
  Type("a");
  EXPECT_EQ(CurSel(), 3) << "\"bla\"";
  // After the pause "b" is a new prefix, searched from behind item 3. Cherry is passed over and
  // Bluebell at 5 matches, as case does not count.
  AdvanceAndPump(listbox::kTypeAheadMs + 100);
  Type("b");
  EXPECT_EQ(CurSel(), 5) << "a new search starts after the current item";
  // Still within the pause, so the prefix is now "bz".
  Type("z");
  EXPECT_EQ(CurSel(), 5) << "no match leaves the selection";
}

TEST_F(ListBoxInputTest, WheelScrollsThreeRowsANotch) {
  SetFocus(list_);  // the wheel turns what has the keyboard
  POINT p = RowPoint(2);
  Headless().InjectWheel(p.x, p.y, -WHEEL_DELTA);
  Pump();
  EXPECT_EQ(Top(), 3);
  // Two notches in one event count as six rows, 3 + 6 = 9.
  Headless().InjectWheel(p.x, p.y, -2 * WHEEL_DELTA);
  Pump();
  EXPECT_EQ(Top(), 9);
  // Thirty rows up from 9 stops at the top.
  Headless().InjectWheel(p.x, p.y, 10 * WHEEL_DELTA);
  Pump();
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(CurSel(), LB_ERR) << "scrolling selects nothing";
}

TEST_F(ListBoxInputTest, ScrollBarScrollsTheList) {
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
  EXPECT_EQ(si.nMax, 29);
  EXPECT_EQ(si.nPage, 8u);
  RECT window{};
  GetWindowRect(list_, &window);
  // Four pixels in from the corner lies on the bar's lower arrow.
  POINT downArrow{window.right - 4, window.bottom - 4};
  Click(downArrow);
  EXPECT_EQ(Top(), 1);
  SendMessage(list_, WM_VSCROLL, SB_PAGEDOWN, 0);
  // A page on the bar is the full eight rows, 1 + 8 = 9, unlike the seven of the page keys.
  EXPECT_EQ(Top(), 9);
  SendMessage(list_, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(Top(), 22);
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), 22);
}

TEST_F(ListBoxInputTest, ParentMayTakeKeysWithWantKeyboardInput) {
  // The fixture's list lacks the style needed here, so another takes its place in list_.
  DestroyWindow(list_);
  CreateList(LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, RECT{10, 10, 210, 210});
  Add({"a", "b", "c", "d"});
  LRESULT answer = -1;
  std::vector<WPARAM> asked;
  // The answer is captured by reference, so each key press below gets the value set just before
  // it.
  recorder_.OnMessage(form_, WM_VKEYTOITEM, [&](HWND, WPARAM wParam, LPARAM) {
    asked.push_back(wParam);
    return answer;
  });
  SetFocus(list_);
  PressKey(VK_DOWN);
  EXPECT_EQ(CurSel(), 0) << "-1: the key works as usual";
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(LOWORD(asked.back()), VK_DOWN);
  answer = -2;
  PressKey(VK_DOWN);
  EXPECT_EQ(CurSel(), 0) << "-2: the parent took it";
  answer = 3;
  PressKey(VK_DOWN);
  EXPECT_EQ(CurSel(), 3) << "an index: go there";
}

TEST_F(ListBoxInputTest, ExtendedSelectionTakesRangesWithShift) {
  DestroyWindow(list_);
  CreateList(LBS_NOTIFY | LBS_EXTENDEDSEL, RECT{10, 10, 210, 210});
  Add({"a", "b", "c", "d", "e", "f"});
  Click(RowPoint(1));
  // Shift is held only around the second click. The range then runs from the anchor at 1 to row 4,
  // both included, which makes four items.
  Headless().InjectKeyDown(VK_SHIFT, 0);
  Click(RowPoint(4));
  Headless().InjectKeyUp(VK_SHIFT, 0);
  Pump();
  EXPECT_EQ(Send(LB_GETSELCOUNT), 4);
  int items[8] = {};
  // The 8 is the room in the array; the reply is how many entries were filled.
  EXPECT_EQ(Send(LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 4);
  EXPECT_EQ(std::vector<int>(items, items + 4), (std::vector<int>{1, 2, 3, 4}));
  Click(RowPoint(0));
  EXPECT_EQ(Send(LB_GETSELCOUNT), 1) << "a plain click starts over";
  EXPECT_EQ(Send(LB_SETCURSEL, 2), LB_ERR) << "single-selection messages refuse";
}

TEST_F(ListBoxInputTest, MultipleSelectionTogglesOnClick) {
  DestroyWindow(list_);
  CreateList(LBS_NOTIFY | LBS_MULTIPLESEL, RECT{10, 10, 210, 210});
  Add({"a", "b", "c"});
  Click(RowPoint(0));
  Click(RowPoint(2));
  EXPECT_EQ(Send(LB_GETSELCOUNT), 2);
  // Waits out the double-click time, so the next click on the same row counts as a fresh one and
  // toggles item 2 off.
  AdvanceAndPump(GetDoubleClickTime() + 10);
  Click(RowPoint(2));
  EXPECT_EQ(Send(LB_GETSEL, 2), 0);
  // An index of -1 addresses all items at once.
  EXPECT_EQ(Send(LB_SETSEL, TRUE, -1), LB_OKAY);
  EXPECT_EQ(Send(LB_GETSELCOUNT), 3);
}

}  // namespace
}  // namespace listbox_test
