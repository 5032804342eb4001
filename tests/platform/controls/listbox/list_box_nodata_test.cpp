// The owner-drawn no-data list box: a count and nothing else, however long the list.
#include <gtest/gtest.h>

#include "platform/controls/listbox/list_box_state.h"
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

// Checks an owner-drawn list box that knows how many items it has but stores nothing about them.
// The list is 200 pixels high with rows of 20, so ten rows fit, and the expected scroll positions
// and rectangles follow from that. A test that needs items sets the count first, then selects or
// scrolls. Painting is judged by the draw requests collected in draws_: Repaint empties it and
// forces one full paint, after which DrawnItems can be compared with a Range of indexes.
constexpr DWORD kNoData = LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;

class NoDataListBoxTest : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    // Must be set before CreateList, because a fixed owner-drawn list asks its parent for the row
    // height while it is being created.
    measuredHeight_ = 20;
    CreateList(kNoData, RECT{10, 10, 210, 210});  // 10 rows of 20
    Pump();
  }
  std::vector<int> DrawnItems() const {
    std::vector<int> ids;
    for (const DrawCall& d : draws_) ids.push_back(d.itemID);
    return ids;
  }
  std::vector<int> Range(int first, int count) const {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
  }
  void Repaint() {
    // Requests left from earlier paints would otherwise mix with those of the full repaint below.
    draws_.clear();
    InvalidateRect(list_, nullptr, TRUE);
    Pump();
  }
};

TEST_F(NoDataListBoxTest, HoldsACountOnly) {
  EXPECT_EQ(Send(LB_SETCOUNT, 10), LB_OKAY);
  EXPECT_EQ(Send(LB_GETCOUNT), 10);
  char buffer[64] = {};
  EXPECT_EQ(Send(LB_GETTEXT, 3, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
  EXPECT_EQ(Send(LB_GETTEXTLEN, 3), LB_ERR);
  EXPECT_EQ(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), LB_ERR);
  EXPECT_EQ(Send(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("x")), LB_ERR);
  EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")), LB_ERR);
  // The refused negative count must leave the old one in place, which the next line checks.
  EXPECT_EQ(Send(LB_SETCOUNT, static_cast<WPARAM>(-5)), LB_ERR);
  EXPECT_EQ(Send(LB_GETCOUNT), 10);
  // The 9 passed in is the last index of ten items; the 9 answered is the count that remains.
  EXPECT_EQ(Send(LB_DELETESTRING, 9), 9) << "deleting shortens the count";
}

TEST_F(NoDataListBoxTest, SetCountOnAListWithItemsFails) {
  // This list lacks LBS_NODATA, and that alone makes it refuse LB_SETCOUNT, even while it is
  // empty.
  HWND standard = CreateWindowEx(0, "ListBox", "", WS_CHILD, 0, 0, 100, 100, form_, nullptr, nullptr, nullptr);
  EXPECT_EQ(SendMessage(standard, LB_SETCOUNT, 10, 0), LB_ERR);
}

TEST_F(NoDataListBoxTest, TenMillionItemsPaintOnlyTheVisibleRows) {
  EXPECT_EQ(ItemHeight(), 20) << "the parent's WM_MEASUREITEM answer";
  ASSERT_EQ(Send(LB_SETCOUNT, 10'000'000), LB_OKAY);
  Repaint();
  EXPECT_EQ(DrawnItems(), Range(0, 10));
  for (const DrawCall& d : draws_) {
    EXPECT_EQ(d.action, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(d.rect.bottom - d.rect.top, 20);
    EXPECT_EQ(d.rect.left, 0);
    EXPECT_EQ(d.data, 0u);
  }
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(list_, SB_VERT, &si);
  // The scroll range ends at the last index, one less than the count, and the page is the ten
  // visible rows.
  EXPECT_EQ(si.nMax, 9'999'999);
  EXPECT_EQ(si.nPage, 10u);
  EXPECT_EQ(listbox::StateOf(list_)->items.StorageBytes(), 0u) << "nothing is kept per item";
}

TEST_F(NoDataListBoxTest, SelectionOutOfViewScrollsIntoViewWithoutNotifying) {
  Send(LB_SETCOUNT, 10'000'000);
  EXPECT_EQ(Send(LB_SETCURSEL, 5'000'000), 5'000'000);
  EXPECT_EQ(Send(LB_GETCURSEL), 5'000'000);
  // With ten rows in view, a top of 4,999,991 puts item 5,000,000 in the tenth row. It is
  // therefore the last request of the repaint below, and the only one of the two ends that is
  // drawn selected.
  EXPECT_EQ(Send(LB_GETTOPINDEX), 5'000'000 - 9) << "just enough to show it whole at the bottom";
  EXPECT_TRUE(notifications_.empty());
  Repaint();
  EXPECT_EQ(DrawnItems(), Range(5'000'000 - 9, 10));
  EXPECT_EQ(draws_.back().state & ODS_SELECTED, static_cast<UINT>(ODS_SELECTED));
  EXPECT_EQ(draws_.front().state & ODS_SELECTED, 0u);

  Send(LB_SETCURSEL, 100);
  EXPECT_EQ(Send(LB_GETTOPINDEX), 100) << "an item above the view comes to the top";
}

TEST_F(NoDataListBoxTest, SetCurSelOutOfRangeFailsAndClears) {
  Send(LB_SETCOUNT, 50);
  Send(LB_SETCURSEL, 7);
  EXPECT_EQ(Send(LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
  EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
  // Selected again so that the next failure has something to clear. Index 50 is the first one past
  // a count of 50.
  Send(LB_SETCURSEL, 7);
  EXPECT_EQ(Send(LB_SETCURSEL, 50), LB_ERR);
  EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
  // Item 45 is valid among 50 but not among 40, so shrinking the count must drop the selection.
  Send(LB_SETCURSEL, 45);
  Send(LB_SETCOUNT, 40);
  EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR) << "a selection past the new count goes";
}

TEST_F(NoDataListBoxTest, TopIndexKeepsTheLastPageFull) {
  Send(LB_SETCOUNT, 100);
  // Item 99 exists, so the call succeeds, but the top stops at 100 - 10 = 90 to keep ten rows
  // filled. Index 100 is no item, so it fails and leaves the top alone.
  EXPECT_EQ(Send(LB_SETTOPINDEX, 99), LB_OKAY);
  EXPECT_EQ(Send(LB_GETTOPINDEX), 90);
  EXPECT_EQ(Send(LB_SETTOPINDEX, 100), LB_ERR);
  EXPECT_EQ(Send(LB_GETTOPINDEX), 90);
  // Five items are fewer than the ten rows, so the top must fall from 90 to 0.
  Send(LB_SETCOUNT, 5);
  EXPECT_EQ(Send(LB_GETTOPINDEX), 0) << "a short list shows from its first item";
}

TEST_F(NoDataListBoxTest, ItemRectsRelativeToTheTopIndex) {
  Send(LB_SETCOUNT, 1000);
  Send(LB_SETTOPINDEX, 500);
  RECT client{};
  GetClientRect(list_, &client);
  RECT r{};
  struct Case {
    int index;
    LONG top;
  };
  // The top is (index - 500) * 20. Items out of view still get a rectangle: 498 lies above the
  // client area at -40, and 520 below it at 400.
  for (Case c : {Case{500, 0}, Case{503, 60}, Case{498, -40}, Case{520, 400}}) {
    ASSERT_NE(Send(LB_GETITEMRECT, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
    EXPECT_EQ(r.top, c.top) << "item " << c.index;
    EXPECT_EQ(r.bottom, c.top + 20);
    EXPECT_EQ(r.right, client.right) << "the full client width";
  }
  EXPECT_EQ(Send(LB_GETITEMRECT, 1000, reinterpret_cast<LPARAM>(&r)), LB_ERR);
}

TEST_F(NoDataListBoxTest, ItemFromPointFlagsPointsOutsideTheItems) {
  Send(LB_SETCOUNT, 3);
  struct Case {
    POINT pt;
    WORD index;
    WORD outside;
  };
  const Case cases[] = {
      {{5, 5}, 0, 0},   {{5, 45}, 2, 0},   // on items
      {{5, 100}, 2, 1},                    // below the last item, inside the client area
      {{-3, 25}, 1, 1}, {{5, 500}, 2, 1},  // outside the client area
  };
  for (const Case& c : cases) {
    // The low word answers the nearest item and the high word whether the point was off the items.
    // A y of 45 falls in row 45 / 20 = 2, while 100 would be row 5 and is held to the last item,
    // 2, with the flag set.
    LRESULT hit = Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(c.pt.x, c.pt.y));
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(hit)), c.index) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(hit)), c.outside) << c.pt.x << "," << c.pt.y;
  }
}

TEST_F(NoDataListBoxTest, EmptyFocusedListDrawsItsFocusRectangle) {
  SetFocus(list_);
  Repaint();
  ASSERT_EQ(draws_.size(), 1u);
  // No count was set, so there is no item to name. The request carries -1 and the place where the
  // first row would be, so that the parent can still show the focus.
  EXPECT_EQ(draws_[0].itemID, -1);
  EXPECT_EQ(draws_[0].action, static_cast<UINT>(ODA_FOCUS));
  EXPECT_NE(draws_[0].state & ODS_FOCUS, 0u);
  EXPECT_EQ(draws_[0].rect, (RECT{0, 0, 200, 20}));

  SetFocus(form_);
  Repaint();
  EXPECT_TRUE(draws_.empty()) << "without the focus an empty list asks for nothing";
}

TEST_F(NoDataListBoxTest, FocusGoesToTheCaretItem) {
  Send(LB_SETCOUNT, 20);
  Send(LB_SETCURSEL, 3);
  SetFocus(list_);
  Repaint();
  for (const DrawCall& d : draws_) {
    // Compares two conditions, so it fails both when item 3 lacks the focus flag and when another
    // row has it.
    EXPECT_EQ((d.state & ODS_FOCUS) != 0, d.itemID == 3) << "item " << d.itemID;
  }
  EXPECT_EQ(notifications_, (std::vector<WORD>{LBN_SETFOCUS})) << "focus notifications need no LBS_NOTIFY";
}

}  // namespace
}  // namespace listbox_test
