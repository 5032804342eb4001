// The CB_ messages: items, selection, text and sizes, with their errors.
#include <gtest/gtest.h>

#include "tests/platform/controls/combobox/combo_box_fixture.h"

namespace combobox_test {
namespace {

class ComboBoxMessagesTest : public ComboBoxTest {};

// CBS_SORT orders without regard to case, so the list starts as Apple 0, fig 1, pear 2; the
// indexes below follow from that order.
TEST_F(ComboBoxMessagesTest, ItemsAndSelection) {
  CreateCombo(CBS_DROPDOWNLIST | CBS_SORT, {"pear", "Apple", "fig"});
  EXPECT_EQ(Send(CB_GETCOUNT), 3);
  char text[16] = {};
  EXPECT_EQ(Send(CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 5);
  EXPECT_STREQ(text, "Apple") << "sorted";
  EXPECT_EQ(Send(CB_GETLBTEXTLEN, 2), 4);
  EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(Send(CB_SETCURSEL, 1), 1);
  EXPECT_EQ(Text(), "fig");
  // Sorting puts banana between Apple and fig, so it gets index 1 and fig moves from 1 to 2; the
  // selection must move along with it.
  EXPECT_EQ(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("banana")), 1);
  EXPECT_EQ(Send(CB_GETCURSEL), 2) << "the selection stays on its item";
  // Indexes now run from 0 to 3. One out of range is an error that also clears the selection,
  // unlike the failed search further down.
  EXPECT_EQ(Send(CB_SETCURSEL, 9), CB_ERR);
  EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(Text(), "");
  // A start of -1 searches from the top. The match is by prefix and ignores case, so "P" finds
  // pear at 3, after Apple, banana and fig.
  EXPECT_EQ(Send(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("P")), 3);
  EXPECT_EQ(Text(), "pear");
  EXPECT_EQ(Send(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("kiwi")), CB_ERR);
  EXPECT_EQ(Send(CB_GETCURSEL), 3) << "a failed search keeps the selection";
  EXPECT_EQ(Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("FIG")), 2);
  // Deleting returns how many items are left: 4 - 1 = 3. Index 3 is then past the end, so the
  // second delete fails.
  EXPECT_EQ(Send(CB_DELETESTRING, 3), 3);
  EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR) << "the selected item went";
  EXPECT_EQ(Send(CB_DELETESTRING, 3), CB_ERR);
  EXPECT_TRUE(notifications_.empty()) << "messages never notify";
}

TEST_F(ComboBoxMessagesTest, DropDownListTextPicksFromTheItems) {
  CreateCombo(CBS_DROPDOWNLIST, {"red", "green"});
  // With no edit field, setting text selects the item equal to it, case ignored; without a match
  // item 1 stays selected.
  EXPECT_EQ(Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("GREEN")), TRUE);
  EXPECT_EQ(CurSel(), 1);
  EXPECT_EQ(Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("blue")), CB_ERR) << "text that is no item is refused";
  EXPECT_EQ(CurSel(), 1);
  EXPECT_EQ(Send(CB_GETEDITSEL), CB_ERR) << "no edit field";
}

TEST_F(ComboBoxMessagesTest, ItemDataAndReset) {
  CreateCombo(CBS_DROPDOWN, {"one", "two"});
  EXPECT_EQ(Send(CB_SETITEMDATA, 1, 42), CB_OKAY);
  EXPECT_EQ(Send(CB_GETITEMDATA, 1), 42);
  EXPECT_EQ(Send(CB_GETITEMDATA, 5), CB_ERR);
  Send(CB_SETCURSEL, 1);
  EXPECT_EQ(Send(CB_RESETCONTENT), CB_OKAY);
  EXPECT_EQ(Send(CB_GETCOUNT), 0);
  EXPECT_EQ(Text(), "");
}

TEST_F(ComboBoxMessagesTest, HeightFollowsTheSelectionField) {
  CreateCombo(CBS_DROPDOWNLIST, {"a"});
  int field = static_cast<int>(Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
  RECT r = ComboRect();
  EXPECT_EQ(r.bottom - r.top, field + 6) << "the height asked at creation was for the list";
  // An index of -1 addresses the selection field, the others the list's items. The box is the
  // field plus 6, so 30 gives 36.
  EXPECT_EQ(Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_OKAY);
  r = ComboRect();
  EXPECT_EQ(r.bottom - r.top, 36);
  EXPECT_EQ(Send(CB_SETITEMHEIGHT, 0, 0), CB_ERR);
  EXPECT_EQ(Send(CB_SETITEMHEIGHT, 0, 25), CB_OKAY);
  EXPECT_EQ(Send(CB_GETITEMHEIGHT, 0), 25);
}

TEST_F(ComboBoxMessagesTest, ScrollBarStylesGoToTheListNotTheBox) {
  CreateCombo(CBS_DROPDOWN | WS_VSCROLL, {"a", "b"});
  EXPECT_FALSE(GetWindowLong(combo_, GWL_STYLE) & WS_VSCROLL);
  RECT window;
  RECT client;
  GetWindowRect(combo_, &window);
  GetClientRect(combo_, &client);
  // The client rectangle starts at 0, so this difference is the width of the non-client area; a
  // scroll bar would add SM_CXVSCROLL to it.
  EXPECT_LT(window.right - window.left - client.right, GetSystemMetrics(SM_CXVSCROLL))
      << "no scroll bar strip beside the drop button";
}

TEST_F(ComboBoxMessagesTest, OwnerDrawnComboSpeaksForItsList) {
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  // Both handlers must be in place before CreateCombo, since WM_MEASUREITEM arrives while the
  // combo is being created.
  recorder_.OnMessage(form_, WM_MEASUREITEM, [&](HWND, WPARAM, LPARAM lParam) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemHeight = mis->itemID == static_cast<UINT>(-1) ? 22 : 18;
    measured.push_back(*mis);
    return LRESULT{TRUE};
  });
  recorder_.OnMessage(form_, WM_DRAWITEM, [&](HWND, WPARAM, LPARAM lParam) {
    drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return LRESULT{TRUE};
  });
  CreateCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, {"x", "y"});
  ASSERT_EQ(measured.size(), 2u) << "the list's items, then the selection field";
  EXPECT_EQ(measured[0].CtlType, static_cast<UINT>(ODT_COMBOBOX));
  EXPECT_EQ(measured[0].CtlID, 9u);
  EXPECT_EQ(Send(CB_GETITEMHEIGHT, 0), 18);
  EXPECT_EQ(Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), 22);

  Send(CB_SETCURSEL, 1);
  // Drawing from creation and selection is dropped, so the single entry expected below comes from
  // repainting the face.
  drawn.clear();
  InvalidateRect(combo_, nullptr, FALSE);
  Pump();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].itemID, 1u);
  EXPECT_NE(drawn[0].itemState & ODS_COMBOBOXEDIT, 0u) << "the face";
  EXPECT_EQ(drawn[0].hwndItem, combo_);

  drawn.clear();
  SetFocus(combo_);
  PressKey(VK_F4);
  ASSERT_FALSE(drawn.empty());
  // The face may repaint as the list drops, so the loop looks for at least one entry without
  // ODS_COMBOBOXEDIT, which marks a list item.
  bool listItems = false;
  for (const DRAWITEMSTRUCT& d : drawn) {
    EXPECT_EQ(d.CtlType, static_cast<UINT>(ODT_COMBOBOX));
    listItems = listItems || (d.itemState & ODS_COMBOBOXEDIT) == 0;
  }
  EXPECT_TRUE(listItems) << "the dropped list's items come as the combo's";
}

}  // namespace
}  // namespace combobox_test
