// Check states: what a click does to each kind, BM_SETCHECK, radio groups, kinds and dialog codes.
#include "tests/platform/controls/button/button_fixture.h"

namespace button_testing {
namespace {

using Notes = std::vector<std::string>;

TEST_F(ButtonTest, ClickChangesTheCheckOfAutoKindsOnly) {
  struct Case {
    DWORD kind;
    // The expected state after each click in turn; the length of the list also sets how many
    // clicks are sent.
    std::vector<LRESULT> checksAfterClicks;
  };
  // The three-state box goes from unchecked to checked, indeterminate and back to unchecked. An
  // auto radio button stays checked however often it is clicked. The kinds without AUTO keep their
  // state, since changing it is left to the parent that gets the notification.
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED, BST_CHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_3STATE, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_RADIOBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_PUSHBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
  };
  int id = 1;
  for (const Case& c : cases) {
    HWND button = MakeButton(c.kind, "Button", id);
    std::vector<LRESULT> seen;
    for (std::size_t i = 0; i < c.checksAfterClicks.size(); ++i) {
      SendMessage(button, BM_CLICK, 0, 0);
      seen.push_back(Check(button));
    }
    EXPECT_EQ(seen, c.checksAfterClicks) << "kind " << c.kind;
    // Even a click that changes nothing notifies the parent once. The notes are cleared after each
    // kind so that the counts do not add up.
    EXPECT_EQ(notes_.size(), c.checksAfterClicks.size()) << "every click notifies, kind " << c.kind;
    notes_.clear();
    DestroyWindow(button);
    ++id;
  }
}

TEST_F(ButtonTest, SetCheckDoesNotNotifyAndNormalisesTheValue) {
  struct Case {
    DWORD kind;
    WPARAM set;
    LRESULT expected;
  };
  // A box with two states turns the values 2 and 7 into BST_CHECKED, while the three-state kinds
  // keep BST_INDETERMINATE. Push buttons and group boxes ignore the message and go on reporting
  // unchecked.
  const Case cases[] = {
      {BS_AUTOCHECKBOX, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},  // two-state boxes have no third state
      {BS_CHECKBOX, 7, BST_CHECKED},
      {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_AUTO3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
      {BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
      {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},  // push buttons have no check
      {BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
  };
  for (const Case& c : cases) {
    HWND button = MakeButton(c.kind, "Button", 1);
    SendMessage(button, BM_SETCHECK, c.set, 0);
    EXPECT_EQ(Check(button), c.expected) << "kind " << c.kind << " set " << c.set;
    DestroyWindow(button);
  }
  // Checked once for all the cases: no BM_SETCHECK may reach the parent as a notification, or code
  // that sets a check from its own handler would be called again.
  EXPECT_TRUE(notes_.empty());
}

TEST_F(ButtonTest, AutoRadioClearsTheOtherAutoRadiosOfItsGroupOnly) {
  // Group one: a1 a2 box manual; group two: b1 b2.
  HWND a1 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, "a1", 1, {10, 10, 100, 30});
  HWND a2 = MakeButton(BS_AUTORADIOBUTTON, "a2", 2, {10, 40, 100, 60});
  HWND box = MakeButton(BS_AUTOCHECKBOX, "box", 3, {10, 70, 100, 90});
  HWND manual = MakeButton(BS_RADIOBUTTON, "manual", 4, {10, 100, 100, 120});
  HWND b1 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, "b1", 5, {150, 10, 250, 30});
  HWND b2 = MakeButton(BS_AUTORADIOBUTTON, "b2", 6, {150, 40, 250, 60});
  // Starts with a choice in both groups, plus a checked box and a checked manual radio button
  // inside the first, so that a click clearing too much shows up.
  for (HWND checked : {a1, box, manual, b1}) SendMessage(checked, BM_SETCHECK, BST_CHECKED, 0);

  // The group runs from a1, which has WS_GROUP, up to but not including b1, where the next
  // WS_GROUP starts. Only auto radio buttons in that range are cleared, which leaves a1 as the one
  // to change.
  Click(a2);
  EXPECT_EQ(Check(a1), BST_UNCHECKED);
  EXPECT_EQ(Check(a2), BST_CHECKED);
  EXPECT_EQ(Check(box), BST_CHECKED) << "check boxes are not part of the choice";
  EXPECT_EQ(Check(manual), BST_CHECKED) << "manual radio buttons are the parent's business";
  EXPECT_EQ(Check(b1), BST_CHECKED) << "the next group keeps its choice";

  // b2 has no WS_GROUP itself, so the start of its group has to be found by going back to b1.
  Click(b2);
  EXPECT_EQ(Check(b1), BST_UNCHECKED);
  EXPECT_EQ(Check(b2), BST_CHECKED);
  EXPECT_EQ(Check(a2), BST_CHECKED);
  // Two clicks give exactly two notes: neither the setup by message nor the clearing of a1 and b1
  // notifies the parent.
  EXPECT_EQ(notes_, (Notes{"2 clicked 1", "6 clicked 1"}));
}

TEST_F(ButtonTest, RadioGroupWithoutAnyGroupStyleIsEveryAutoRadioSibling) {
  HWND r1 = MakeButton(BS_AUTORADIOBUTTON, "r1", 1, {10, 10, 100, 30});
  HWND r2 = MakeButton(BS_AUTORADIOBUTTON, "r2", 2, {10, 40, 100, 60});
  HWND r3 = MakeButton(BS_AUTORADIOBUTTON, "r3", 3, {10, 70, 100, 90});
  SendMessage(r1, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(r3, BM_SETCHECK, BST_CHECKED, 0);
  // The clicked button is the middle one, so the search has to clear siblings created before it as
  // well as after it. With no WS_GROUP anywhere, nothing limits it in either direction.
  SendMessage(r2, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(r1), BST_UNCHECKED);
  EXPECT_EQ(Check(r2), BST_CHECKED);
  EXPECT_EQ(Check(r3), BST_UNCHECKED);
}

TEST_F(ButtonTest, DialogCodesFollowTheKind) {
  struct Case {
    DWORD kind;
    LRESULT code;
  };
  // Dialog navigation relies on these codes. Only push buttons say whether they are the default,
  // and both radio kinds report the radio code. Check boxes and owner-drawn buttons report just
  // DLGC_BUTTON, and a group box counts as static text.
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
      {BS_OWNERDRAW, DLGC_BUTTON},
  };
  for (const Case& c : cases) {
    HWND button = MakeButton(c.kind, "Button", 1);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << "kind " << c.kind;
    DestroyWindow(button);
  }
}

TEST_F(ButtonTest, SetStyleMovesTheDefaultAndKeepsTheOptions) {
  HWND button = MakeButton(BS_PUSHBUTTON | BS_NOTIFY | BS_LEFT, "OK", 1);
  // The message names only the new kind. BS_NOTIFY and BS_LEFT are not repeated in it, yet they
  // must survive, so only the type bits may be replaced.
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  DWORD style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
  EXPECT_EQ(style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(style & (BS_NOTIFY | BS_LEFT), BS_NOTIFY | BS_LEFT);
  // The dialog code has to follow the new kind; a value fixed at creation would still say the
  // button is not the default.
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG>(BS_PUSHBUTTON));
}

TEST_F(ButtonTest, StateCombinesCheckPushAndFocus) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(box, BM_SETSTATE, TRUE, 0);
  SetFocus(box);
  // Check, push and focus are separate bits of one result. Clearing the pushed state below must
  // leave the other two as they are.
  EXPECT_EQ(SendMessage(box, BM_GETSTATE, 0, 0), BST_CHECKED | BST_PUSHED | BST_FOCUS);
  SendMessage(box, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessage(box, BM_GETSTATE, 0, 0), BST_CHECKED | BST_FOCUS);
  // Taking the focus adds no note either, because the box was created without BS_NOTIFY.
  EXPECT_TRUE(notes_.empty()) << "BM_SETSTATE only changes the look";
}

}  // namespace
}  // namespace button_testing
