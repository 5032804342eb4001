// Presses by mouse and keyboard: when a press becomes a click, when it is cancelled, focus.
#include "tests/platform/controls/button/button_fixture.h"

namespace button_testing {
namespace {

using Notes = std::vector<std::string>;

TEST_F(ButtonTest, AutoCheckBoxTogglesOnClickAndTellsTheParentAfterwards) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  // Notes show the check after the toggle, so the first click logs 1 and the second logs 0.
  Click(box);
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_EQ(GetFocus(), box) << "a click takes the focus";
  Click(box);
  EXPECT_EQ(Check(box), BST_UNCHECKED);
  // The parent reads the new check in its BN_CLICKED handler.
  EXPECT_EQ(notes_, (Notes{"1 clicked 1", "1 clicked 0"}));
}

TEST_F(ButtonTest, PressDraggedOutAndReleasedOutsideDoesNotClick) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  POINT inside = CenterOf(box);
  // The button is 120 by 30, so x = 200 lies well to its right while y = 15 stays at half its
  // height.
  POINT outside = ScreenPoint(box, 200, 15);

  Headless().InjectMouseDown(inside.x, inside.y, backend::MouseButton::Left);
  Pump();
  EXPECT_TRUE(IsPushed(box));
  // The capture is what keeps mouse moves coming to the button once the pointer has left it.
  EXPECT_EQ(GetCapture(), box);
  MoveMouse(outside);
  EXPECT_FALSE(IsPushed(box)) << "moving out un-pushes";
  MoveMouse(inside);
  EXPECT_TRUE(IsPushed(box)) << "moving back in pushes again";
  MoveMouse(outside);
  // Released while outside, so the press must end with no toggle, no note and no capture left
  // behind.
  Headless().InjectMouseUp(outside.x, outside.y, backend::MouseButton::Left);
  Pump();

  EXPECT_FALSE(IsPushed(box));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Check(box), BST_UNCHECKED);
  EXPECT_TRUE(notes_.empty());
}

TEST_F(ButtonTest, SpaceClicksOnReleaseAndEscapeOrFocusLossCancels) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  HWND other = MakeButton(BS_PUSHBUTTON, "Other", 2, {10, 50, 130, 80});
  SetFocus(box);
  Pump();

  // Key down and key up are injected separately so that the state between them can be examined.
  Headless().InjectKeyDown(VK_SPACE, 0, " ");
  Pump();
  EXPECT_TRUE(IsPushed(box));
  EXPECT_TRUE(notes_.empty()) << "nothing happens before Space comes up";
  Headless().InjectKeyUp(VK_SPACE, 0);
  Pump();
  EXPECT_FALSE(IsPushed(box));
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_EQ(notes_, (Notes{"1 clicked 1"}));
  // From here on an empty list means that neither cancelled press produced a click.
  notes_.clear();

  Headless().InjectKeyDown(VK_SPACE, 0, " ");
  // Escape arrives with Space still held; the Space release that follows must then do nothing.
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(IsPushed(box));
  Headless().InjectKeyUp(VK_SPACE, 0);
  Pump();

  Headless().InjectKeyDown(VK_SPACE, 0, " ");
  Pump();
  // The second way to cancel: the focus moves to the other button in the middle of the press. The
  // state is checked at once, without pumping.
  SetFocus(other);
  EXPECT_FALSE(IsPushed(box));
  Headless().InjectKeyUp(VK_SPACE, 0);
  Pump();

  // Still checked from the one completed press; a stray click from either cancelled press would
  // have unchecked it.
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_TRUE(notes_.empty()) << notes_.front();
}

TEST_F(ButtonTest, DisabledButtonGetsNoClick) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  EnableWindow(box, FALSE);
  Pump();
  Click(box);
  // BM_CLICK bypasses mouse input, so the disabled state has to be honoured on this path as well.
  SendMessage(box, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(box), BST_UNCHECKED);
  EXPECT_NE(GetFocus(), box);
  EXPECT_TRUE(notes_.empty());
}

TEST_F(ButtonTest, NotifyStyleReportsFocusChangesAndPlainButtonsDoNot) {
  HWND notifying = MakeButton(BS_PUSHBUTTON | BS_NOTIFY, "One", 1);
  HWND plain = MakeButton(BS_PUSHBUTTON, "Two", 2, {10, 50, 130, 80});
  Click(notifying);
  // This click takes the focus from the first button, which reports killfocus, and it separates
  // the two clicks on that button so the last one counts as a fresh click.
  Click(plain);
  Click(notifying);
  // The focus notice comes ahead of the click it belongs to. Button 2 gains and loses the focus
  // too, but without BS_NOTIFY it reports only its click.
  EXPECT_EQ(notes_, (Notes{"1 setfocus", "1 clicked 0", "1 killfocus", "2 clicked 0", "1 setfocus", "1 clicked 0"}));
  // The last click left the focus on the first button, so only that one has BST_FOCUS set.
  EXPECT_EQ(SendMessage(notifying, BM_GETSTATE, 0, 0) & BST_FOCUS, BST_FOCUS);
  EXPECT_EQ(SendMessage(plain, BM_GETSTATE, 0, 0) & BST_FOCUS, 0);
}

TEST_F(ButtonTest, DoubleClickIsASecondPressUnlessNotifyAsksForBnDblclk) {
  HWND plain = MakeButton(BS_AUTOCHECKBOX, "Plain", 1);
  HWND notifying = MakeButton(BS_AUTOCHECKBOX | BS_NOTIFY, "Notify", 2, {10, 50, 130, 80});
  Click(plain);
  // Follows the first click closely enough to be a double click, yet it toggles the box back like
  // an ordinary press.
  Click(plain);
  EXPECT_EQ(Check(plain), BST_UNCHECKED);
  EXPECT_EQ(notes_, (Notes{"1 clicked 1", "1 clicked 0"}));
  notes_.clear();

  Click(notifying);
  Click(notifying);
  // The second press became BN_DBLCLK instead of a click, so the box was toggled once and stays
  // checked.
  EXPECT_EQ(Check(notifying), BST_CHECKED);
  EXPECT_EQ(notes_, (Notes{"2 setfocus", "2 clicked 1", "2 dblclk"}));
}

TEST_F(ButtonTest, BmClickClicksWithoutInput) {
  HWND radio = MakeButton(BS_AUTORADIOBUTTON, "Radio", 1);
  SendMessage(radio, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(radio), BST_CHECKED);
  EXPECT_EQ(notes_, (Notes{"1 clicked 1"}));
}

TEST_F(ButtonTest, GroupBoxIgnoresPressesAndLetsTheMouseThrough) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Inside", 2, {20, 30, 140, 50});
  HWND group = MakeButton(BS_GROUPBOX, "Group", 1, {10, 10, 200, 120});
  // MakeButton puts each new button at the bottom of the sibling order, which leaves the group box
  // under the check box. It has to be raised, or the click would reach the check box without
  // passing through anything.
  SetWindowPos(group, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Click(box);
  EXPECT_EQ(Check(box), BST_CHECKED) << "the click went through the group box above";
  EXPECT_EQ(notes_, (Notes{"2 clicked 1"}));

  notes_.clear();
  // Sent straight to the group box, because real mouse input passes through it and would never
  // test its own handling.
  SendMessage(group, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 60));
  SendMessage(group, WM_LBUTTONUP, 0, MAKELPARAM(5, 60));
  SendMessage(group, BM_CLICK, 0, 0);
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, ParentDestroyingTheButtonWhileItClicksIsSafe) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  // The button is destroyed inside its own notification, so its click code resumes with the window
  // already gone. The parent has logged the note by then, which is why it is still expected below.
  onCommand_ = [](HWND button, WORD code) {
    if (code == BN_CLICKED) DestroyWindow(button);
  };
  Click(box);
  EXPECT_FALSE(IsWindow(box));
  // The capture taken by the press must not remain with a destroyed window.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(notes_, (Notes{"1 clicked 1"}));
}

}  // namespace
}  // namespace button_testing
