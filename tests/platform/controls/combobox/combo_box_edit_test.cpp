// The CBS_DROPDOWN combo: its edit field, the text it shows and what typing in it tells the parent.
#include <gtest/gtest.h>

#include "platform/controls/edit/edit.h"
#include "tests/platform/controls/combobox/combo_box_fixture.h"

namespace combobox_test {
namespace {

using Codes = std::vector<WORD>;

class ComboBoxEditTest : public ComboBoxTest {
 protected:
  void SetUp() override {
    ComboBoxTest::SetUp();
    CreateCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL, {"Bordeaux", "Burgundy", "Champagne"});
    // The edit field is a child window of the combo, found by its control id. The tests need its
    // handle because it, not the combo, ends up with the focus.
    edit_ = GetDlgItem(combo_, kComboEditId);
  }
  HWND edit_ = nullptr;
};

TEST_F(ComboBoxEditTest, FocusGoesToTheEditAndIsAnnouncedOnce) {
  ASSERT_NE(edit_, nullptr);
  EXPECT_EQ(GetClassNameOf(edit_), "Edit");
  SetFocus(combo_);
  Pump();
  EXPECT_EQ(GetFocus(), edit_);
  // The focus passes through the combo to its edit. That inner step must not show up as an extra
  // CBN_KILLFOCUS or a second CBN_SETFOCUS.
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_SETFOCUS}));
  SetFocus(other_);
  Pump();
  EXPECT_EQ(TakeNotifications(), (Codes{CBN_KILLFOCUS}));
}

TEST_F(ComboBoxEditTest, TypingEditsTheTextAndNotifies) {
  SetFocus(combo_);
  Pump();
  TakeNotifications();
  Type("Rio");
  EXPECT_EQ(Text(), "Rio");
  std::vector<WORD> codes = TakeNotifications();
  // One of each per typed character, so "Rio" gives three. Counting them leaves their relative
  // order open.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 3);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 3);
  EXPECT_EQ(CurSel(), -1) << "typing selects no item";
}

TEST_F(ComboBoxEditTest, ChoiceFillsTheEdit) {
  SetFocus(combo_);
  PressKey(VK_F4);
  ASSERT_TRUE(Dropped());
  EXPECT_EQ(GetFocus(), edit_) << "the edit keeps the focus while dropped";
  MoveMouse(ListRow(1));
  Click(ListRow(1));
  EXPECT_EQ(Text(), "Burgundy");
  EXPECT_EQ(GetWindowTextString(edit_), "Burgundy");
  // Starts with values that differ from the expected 0 and 8, so the check fails if the call
  // writes nothing.
  DWORD start = 1, end = 0;
  Send(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 8u) << "the chosen text is selected";
  std::vector<WORD> codes = TakeNotifications();
  // The edit's text was replaced by the combo itself, and CBN_EDITCHANGE is kept for changes made
  // by the user.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 0) << "our own text change is no edit";
}

TEST_F(ComboBoxEditTest, UpAndDownSelectWhileClosed) {
  SetFocus(combo_);
  PressKey(VK_DOWN);
  EXPECT_EQ(Text(), "Bordeaux");
  PressKey(VK_DOWN);
  EXPECT_EQ(Text(), "Burgundy");
  PressKey(VK_UP);
  EXPECT_EQ(CurSel(), 0);
  PressKey(VK_HOME);
  EXPECT_EQ(CurSel(), 0) << "Home stays the edit's";
}

TEST_F(ComboBoxEditTest, TypingWhileDroppedHighlightsTheMatch) {
  SetFocus(combo_);
  PressKey(VK_F4);
  Type("Ch");
  // "Ch" is the beginning of "Champagne", item 2. Return then completes the typed text to the
  // whole item.
  EXPECT_EQ(SendMessage(DroppedList(), 0x0188 /* LB_GETCURSEL */, 0, 0), 2);
  PressKey(VK_RETURN);
  EXPECT_EQ(Text(), "Champagne");
  EXPECT_FALSE(Dropped());
}

TEST_F(ComboBoxEditTest, SetTextAndLimitGoToTheEdit) {
  EXPECT_TRUE(SetWindowText(combo_, "Médoc"));
  EXPECT_EQ(GetWindowTextString(edit_), "Médoc");
  // The accented letter takes two bytes and the other four letters one each, which makes 6.
  EXPECT_EQ(GetWindowTextLength(combo_), 6) << "bytes of UTF-8";
  char small[3] = {};  // room for "M" and half of the accented letter
  // One of the three bytes goes to the terminator, leaving two. "M" uses one and the accented
  // letter needs two, so it is dropped whole.
  GetWindowText(combo_, small, sizeof small);
  EXPECT_STREQ(small, "M") << "never half a code point";
  EXPECT_TRUE(Send(CB_LIMITTEXT, 3));
  // Empties the field, so the limit of 3 applies to typed text alone: of six letters the first
  // three stay.
  SetWindowText(combo_, "");
  SetFocus(combo_);
  Type("abcdef");
  EXPECT_EQ(Text(), "abc");
}

}  // namespace
}  // namespace combobox_test
