// The items of string and data lists: sorted insertion, searching, data, and the selection kept on
// its item while others come and go.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/unicode.h"
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

// Drives a list box through window messages and checks both the answers and the state read back
// afterwards. The tests each build a list with CreateList before sending anything, since the style
// under test is fixed at creation. All() rebuilds the contents from the count and the item texts,
// so a whole-list comparison shows order, losses and duplicates at once. Two of the tests leave
// the items aside and compare window and client sizes with the row height.
class ListBoxItemsTest : public ListBoxTest {
 protected:
  std::vector<std::string> All() const {
    std::vector<std::string> items;
    for (int i = 0; i < Send(LB_GETCOUNT); ++i) items.push_back(Text(i));
    return items;
  }
};

TEST_F(ListBoxItemsTest, SortedListInsertsInCollationOrder) {
  CreateList(LBS_SORT, RECT{0, 0, 200, 200});
  // The mix of capitals and an accent tells collation from a byte comparison, which would put the
  // capitals first and "émile" last, after "ezra".
  const std::vector<std::string> added = {"delta", "Alpha", "émile", "charlie", "Bravo", "alpha", "Echo", "ezra"};
  for (const std::string& item : added) {
    LRESULT index = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ASSERT_GE(index, 0);
    // The text is read back at once, because a later insertion in front of the item would shift
    // its index.
    EXPECT_EQ(Text(static_cast<int>(index)), item) << "LB_ADDSTRING answers where the item went";
  }
  EXPECT_EQ(All(), (std::vector<std::string>{"Alpha", "alpha", "Bravo", "charlie", "delta", "Echo", "émile", "ezra"}));
  std::vector<std::string> sorted = All();
  // std::is_sorted accepts neighbours that compare equal in either order, so it is the exact list
  // above that fixes "Alpha" before "alpha".
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return text::CompareTextIgnoreCase(a, b) < 0;
  }));
  // LB_INSERTSTRING puts an item where it is told, sorted or not.
  EXPECT_EQ(Send(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zulu")), 0);
  EXPECT_EQ(Text(0), "zulu");
}

TEST_F(ListBoxItemsTest, FindStringByPrefixOrWholeIgnoringCase) {
  CreateList(0, RECT{0, 0, 200, 200});
  Add({"Apple", "Banana", "apricot", "Cherry"});
  // The search begins at the item following `after`, and -1 begins at the first. With after 0,
  // "AP" skips Apple, passes Banana and finds apricot at 2; with after 2 it looks at Cherry, wraps
  // and finds Apple at 0.
  struct Case {
    UINT msg;
    int after;
    const char* text;
    LRESULT expected;
  };
  const Case cases[] = {
      {LB_FINDSTRING, -1, "ap", 0},
      {LB_FINDSTRING, 0, "AP", 2},
      {LB_FINDSTRING, 2, "ap", 0},  // wraps round
      {LB_FINDSTRING, 3, "", 0},
      {LB_FINDSTRING, -1, "zz", LB_ERR},
      {LB_FINDSTRING, 99, "ch", 3},  // a start beyond the end searches everything
      {LB_FINDSTRINGEXACT, -1, "BANANA", 1},
      {LB_FINDSTRINGEXACT, -1, "Ban", LB_ERR},
      {LB_FINDSTRINGEXACT, 1, "banana", 1},  // the start itself comes last
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send(c.msg, static_cast<WPARAM>(c.after), reinterpret_cast<LPARAM>(c.text)), c.expected)
        << (c.msg == LB_FINDSTRING ? "prefix" : "exact") << " \"" << c.text << "\" after " << c.after;
  }
  EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), 0), LB_ERR) << "no text is an error, not a crash";
  // LB_SELECTSTRING searches by prefix like LB_FINDSTRING but also selects what it finds, hence
  // the check of the current selection after it.
  EXPECT_EQ(Send(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ch")), 3);
  EXPECT_EQ(Send(LB_GETCURSEL), 3);
}

TEST_F(ListBoxItemsTest, SelectionStaysOnItsItem) {
  CreateList(0, RECT{0, 0, 200, 200});
  Add({"a", "b", "c", "d"});
  // Item "c" is selected at index 2. The insertion in front moves it to 3 and the deletion of
  // "new" moves it back to 2, so the later LB_DELETESTRING of 2 removes the selected item itself.
  Send(LB_SETCURSEL, 2);
  Send(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new"));
  EXPECT_EQ(Send(LB_GETCURSEL), 3);
  EXPECT_EQ(Send(LB_DELETESTRING, 0), 4) << "answers the count left";
  EXPECT_EQ(Send(LB_GETCURSEL), 2);
  Send(LB_DELETESTRING, 2);
  EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR) << "the selected item went";
  EXPECT_EQ(All(), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(ListBoxItemsTest, BadIndexesAndArgumentsAnswerErrors) {
  CreateList(0, RECT{0, 0, 200, 200});
  Add({"a", "b"});
  char buffer[16] = {};
  RECT r{};
  EXPECT_EQ(Send(LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
  EXPECT_EQ(Send(LB_GETTEXT, 0, 0), LB_ERR);
  EXPECT_EQ(Send(LB_GETTEXTLEN, static_cast<WPARAM>(-1)), LB_ERR);
  EXPECT_EQ(Send(LB_DELETESTRING, 5), LB_ERR);
  // An insert index equal to the count means append in Win32, so with two items 3 is the first bad
  // one.
  EXPECT_EQ(Send(LB_INSERTSTRING, 3, reinterpret_cast<LPARAM>("x")), LB_ERR);
  EXPECT_EQ(Send(LB_ADDSTRING, 0, 0), LB_ERR);
  EXPECT_EQ(Send(LB_GETITEMDATA, 7), LB_ERR);
  EXPECT_EQ(Send(LB_SETITEMDATA, 7, 1), LB_ERR);
  EXPECT_EQ(Send(LB_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&r)), LB_ERR);
  EXPECT_EQ(Send(LB_GETSEL, 9), LB_ERR);
  EXPECT_EQ(Send(LB_SETSEL, TRUE, 0), LB_ERR) << "a single-selection list has no LB_SETSEL";
  // 0 and 256 lie just outside the accepted heights of 1 to 255.
  EXPECT_EQ(Send(LB_SETITEMHEIGHT, 0, 0), LB_ERR);
  EXPECT_EQ(Send(LB_SETITEMHEIGHT, 0, 256), LB_ERR);
  EXPECT_EQ(Send(LB_GETCOUNT), 2) << "nothing was lost";
}

TEST_F(ListBoxItemsTest, ItemDataTravelsWithItsItem) {
  CreateList(LBS_SORT, RECT{0, 0, 200, 200});
  Add({"b", "c"});
  // "b" and "c" start at 0 and 1. Adding "a" to the sorted list pushes them to 1 and 2, and their
  // data must move along, while the new item starts with data 0.
  Send(LB_SETITEMDATA, 0, 0xB);
  Send(LB_SETITEMDATA, 1, 0xC);
  Add({"a"});
  EXPECT_EQ(Send(LB_GETITEMDATA, 1), 0xB);
  EXPECT_EQ(Send(LB_GETITEMDATA, 2), 0xC);
  EXPECT_EQ(Send(LB_GETITEMDATA, 0), 0);
}

TEST_F(ListBoxItemsTest, OwnerDrawnWithoutStringsKeepsDataOnly) {
  CreateList(LBS_OWNERDRAWFIXED, RECT{0, 0, 200, 200});
  int deleted = 0;
  // Only a deletion that carries the item's own value is counted, so a count of 1 proves both that
  // the message came and that it named the right data.
  recorder_.OnMessage(form_, WM_DELETEITEM, [&](HWND, WPARAM, LPARAM lParam) {
    deleted += reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->itemData == 0x1234 ? 1 : 0;
    return LRESULT{TRUE};
  });
  // Without LBS_HASSTRINGS the lParam is not a text pointer but the item's value itself.
  EXPECT_EQ(Send(LB_ADDSTRING, 0, 0x1234), 0);
  EXPECT_EQ(Send(LB_GETITEMDATA, 0), 0x1234);
  UINT_PTR data = 0;
  // For such a list LB_GETTEXT copies the stored value into the buffer and answers its size, so
  // the buffer must hold a whole UINT_PTR.
  EXPECT_EQ(Send(LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&data)), static_cast<LRESULT>(sizeof(UINT_PTR)));
  EXPECT_EQ(data, 0x1234u);
  EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), 0x1234), 0) << "searching compares the data";
  Send(LB_DELETESTRING, 0);
  EXPECT_EQ(deleted, 1) << "the parent hears of the deleted item";
}

TEST_F(ListBoxItemsTest, IntegralHeightCutsToWholeRows) {
  CreateList(WS_BORDER, RECT{0, 0, 200, 107});
  int h = ItemHeight();
  RECT client{};
  GetClientRect(list_, &client);
  EXPECT_EQ(client.bottom % h, 0) << "item height " << h;
  // The border takes one pixel on each side, leaving 105 of the 107. Less than one row may be cut
  // from that: with rows of 16, six fit, and 96 is above 105 - 16.
  EXPECT_GT(client.bottom, 105 - h);
  RECT window{};
  GetWindowRect(list_, &window);
  EXPECT_EQ(window.bottom - window.top, client.bottom + 2) << "the border stays outside the rows";

  // Asks for three rows, two border pixels and half a row more; the half row has to go.
  SetWindowPos(list_, nullptr, 0, 0, 200, 3 * h + 2 + h / 2, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(list_, &client);
  EXPECT_EQ(client.bottom, 3 * h) << "resizing cuts too";

  // Has no border either, so the client area keeps the full 107.
  HWND free = CreateWindowEx(0, "ListBox", "", WS_CHILD | LBS_NOINTEGRALHEIGHT, 0, 0, 200, 107, form_, nullptr, nullptr,
                             nullptr);
  GetClientRect(free, &client);
  EXPECT_EQ(client.bottom, 107);
}

TEST_F(ListBoxItemsTest, FontDecidesTheItemHeight) {
  CreateList(LBS_NOINTEGRALHEIGHT, RECT{0, 0, 200, 200});
  int systemHeight = ItemHeight();
  // A negative height asks for a character height of 30 pixels rather than a cell height.
  HFONT big = CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  EXPECT_GT(ItemHeight(), systemHeight);
  EXPECT_EQ(Send(WM_GETFONT), reinterpret_cast<LRESULT>(big));
  // The list still holds the font handle, so it is destroyed before the font.
  DestroyWindow(list_);
  DeleteObject(big);
}

}  // namespace
}  // namespace listbox_test
