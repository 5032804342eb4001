// The radio group: its layout, when OnClick fires, keys within the group and descriptions.
#include "library/extctrls/radio_group.h"

#include <gtest/gtest.h>

#include "library/extctrls/extctrls_classes.h"
#include "library/extctrls/panel.h"
#include "library/streaming/form_writer.h"
#include "platform/controls/button/button.h"
#include "tests/library/extctrls/container_fixture.h"

namespace container_test {
namespace {

// Each test starts with six items, no item selected and a click count of zero. The handler is
// attached before the group gets its parent, so a click event fired while the group is being set
// up would spoil the counts below.
class RadioGroupTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    group = new TRadioGroup(owner.get());
    group->SetBounds(10, 10, 200, 120);
    group->SetCaption("Colour");
    // The ampersand marks the letter that selects an item with Alt. The last three items have
    // none.
    for (const char* item : {"&Red", "&Green", "&Blue", "Cyan", "Magenta", "Yellow"}) group->Items()->Add(item);
    group->SetOnClick(TNotifyEvent(root, &TStandInForm::Clicked));
    group->SetParent(root);
    Pump();
  }
  // Looked up on each call, not kept, because changing the items rebuilds the buttons and their
  // windows.
  HWND ButtonWindow(int i) { return group->Buttons(i)->Handle(); }
  LRESULT Check(int i) { return SendMessage(ButtonWindow(i), BM_GETCHECK, 0, 0); }

  TRadioGroup* group = nullptr;
};

// Six items in two columns make three rows, filled downwards: item 4 lands in column 4 / 3 = 1,
// row 4 % 3 = 1.
TEST_F(RadioGroupTest, ButtonsFillTheColumnsInTurn) {
  group->SetColumns(2);
  Pump();
  ASSERT_EQ(group->ButtonCount(), 6);
  TEXTMETRIC metrics{};
  HDC dc = GetDC(nullptr);
  // GetTextMetrics reports on the font selected into the DC, so the group's own font goes in
  // first. The old one goes back before the DC is released.
  HGDIOBJ old = SelectObject(dc, group->Font()->Handle());
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The caption line and 5 pixels come off the height before it is shared among three rows,
  // rounding down: a text height of 16 gives (120 - 16 - 5) / 3 = 33.
  const int rowHeight = (120 - metrics.tmHeight - 5) / 3;
  // Ten pixels of margin leave 190, so each column is 95 wide and the second starts at 8 + 95 =
  // 103.
  const int columnWidth = (200 - 10) / 2;
  for (int i = 0; i < 6; ++i) {
    const TRect bounds = group->Buttons(i)->BoundsRect();
    SCOPED_TRACE(testing::Message() << "item " << i);
    EXPECT_EQ(bounds.Left, 8 + (i / 3) * columnWidth);
    EXPECT_EQ(bounds.Width(), columnWidth);
    EXPECT_EQ(bounds.Height(), rowHeight);
    EXPECT_EQ(bounds.Top - group->Buttons(i % 3)->Top(), 0);
    // Measured from the first button, so the test fixes the spacing of the rows but not the exact
    // top margin. The next check only asks that the buttons start below the caption text.
    EXPECT_EQ(bounds.Top - group->Buttons(0)->Top(), (i % 3) * rowHeight);
    EXPECT_GT(bounds.Top, metrics.tmHeight);
  }
  EXPECT_LE(group->Buttons(2)->BoundsRect().Bottom, 120);
}

// The event follows a change of ItemIndex, whether a click or code makes it. Choosing the current
// item again leaves the count alone.
TEST_F(RadioGroupTest, OnClickOnlyWhenTheSelectionChanges) {
  Click(ButtonWindow(1));
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(root->Clicks, 1);
  EXPECT_EQ(Check(1), BST_CHECKED);
  Click(ButtonWindow(1));  // already selected
  EXPECT_EQ(root->Clicks, 1);
  Click(ButtonWindow(4));
  EXPECT_EQ(group->ItemIndex(), 4);
  EXPECT_EQ(root->Clicks, 2);
  EXPECT_EQ(Check(1), BST_UNCHECKED);
  EXPECT_EQ(Check(4), BST_CHECKED);
  group->SetItemIndex(4);
  EXPECT_EQ(root->Clicks, 2);
  // -1 means no selection. Going there from item 4 is a change, so it fires too.
  group->SetItemIndex(-1);
  EXPECT_EQ(root->Clicks, 3);
  EXPECT_EQ(Check(4), BST_UNCHECKED);
  // Six items allow indexes up to 5. The refused value must leave the selection as it was, at -1.
  EXPECT_THROW(group->SetItemIndex(6), EListError);
  EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(RadioGroupTest, ArrowKeysMoveWithinTheGroup) {
  Click(ButtonWindow(0));
  struct Step {
    unsigned key;
    int index;
  };
  // Each step starts where the last one ended. Down and Right go forward, Up and Left go back, and
  // both ends wrap: Up from 0 gives 5, then Down from 5 gives 0.
  const Step steps[] = {{VK_DOWN, 1}, {VK_RIGHT, 2}, {VK_UP, 1}, {VK_LEFT, 0}, {VK_UP, 5}, {VK_DOWN, 0}};
  int clicks = root->Clicks;
  for (const Step& s : steps) {
    PressKey(s.key);
    SCOPED_TRACE(testing::Message() << "key " << s.key);
    EXPECT_EQ(group->ItemIndex(), s.index);
    EXPECT_EQ(Focus(), ButtonWindow(s.index));
    // The expected count grows by one per key, so a key that fired twice or not at all would fail
    // here.
    EXPECT_EQ(root->Clicks, ++clicks);
  }
}

TEST_F(RadioGroupTest, GroupIsOneTabStopAtTheCheckedButton) {
  auto* before = new TPanel(owner.get());
  before->SetBounds(220, 10, 50, 30);
  before->SetTabStop(true);
  before->SetParent(root);
  // The group was given its parent first, so this panel has to be moved ahead of it in the tab
  // order. The other panel is added last and stays behind it.
  before->SetTabOrder(0);
  auto* after = new TPanel(owner.get());
  after->SetBounds(220, 50, 50, 30);
  after->SetTabStop(true);
  after->SetParent(root);
  Pump();
  before->SetFocus();
  PressKey(VK_TAB);
  EXPECT_EQ(Focus(), ButtonWindow(0));  // none checked: the first
  PressKey(VK_TAB);
  EXPECT_EQ(Focus(), after->Handle());
  group->SetItemIndex(3);
  before->SetFocus();
  PressKey(VK_TAB);
  EXPECT_EQ(Focus(), ButtonWindow(3));
  // Going back from button 3 leaves the group at once and does not stop at button 2.
  PressKey(VK_TAB, backend::kModShift);
  EXPECT_EQ(Focus(), before->Handle());
  // A focus given to the group goes on to that button.
  group->SetFocus();
  EXPECT_EQ(Focus(), ButtonWindow(3));
  // The form records the button as its active control, not the group around it.
  EXPECT_EQ(root->ActiveControl, group->Buttons(3));
}

TEST_F(RadioGroupTest, MnemonicSelectsItsItem) {
  Click(ButtonWindow(0));
  PressKey('G', backend::kModAlt);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(Focus(), ButtonWindow(1));
  EXPECT_EQ(root->Clicks, 2);
}

TEST_F(RadioGroupTest, ChangingItemsRebuildsTheButtons) {
  group->SetItemIndex(5);
  // Deleting the selected item clears the selection and does not pass it to a neighbour.
  group->Items()->Delete(5);
  EXPECT_EQ(group->ButtonCount(), 5);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->Items()->SetStrings(0, "Black");
  EXPECT_EQ(group->Buttons(0)->Caption(), "Black");
  // The group is disabled before the item is added, so the button made for the new item has to
  // take over the disabled state as well.
  group->SetEnabled(false);
  group->Items()->Add("Added");
  for (int i = 0; i < group->ButtonCount(); ++i) EXPECT_FALSE(IsWindowEnabled(ButtonWindow(i))) << i;
  group->Items()->Clear();
  EXPECT_EQ(group->ButtonCount(), 0);
  // Counting the child controls as well shows that no old button stays behind in the group.
  EXPECT_EQ(group->ControlCount(), 0);
}

TEST_F(RadioGroupTest, LoadsAndWritesBackUnchanged) {
  RegisterExtCtrlsClasses();
  // This text is also the expected output, so its property order and indentation must match what
  // the writer produces. ItemIndex stands before Items.Strings, so index 2 is given before the
  // items it refers to and has to survive until they are loaded.
  const std::string text =
      "object Root: TStandInForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Width = 400\n"
      "  Height = 300\n"
      "  object RadioGroup1: TRadioGroup\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 185\n"
      "    Height = 105\n"
      "    Caption = 'Size'\n"
      "    Columns = 2\n"
      "    ItemIndex = 2\n"
      "    Items.Strings = (\n"
      "      'Small'\n"
      "      'Medium'\n"
      "      'Large')\n"
      "    TabOrder = 0\n"
      "    OnClick = Clicked\n"
      "  end\n"
      "end\n";
  TStandInForm* loaded = Load(text);
  auto* loadedGroup = static_cast<TRadioGroup*>(loaded->FindComponent("RadioGroup1"));
  ASSERT_NE(loadedGroup, nullptr);
  EXPECT_EQ(loadedGroup->ItemIndex(), 2);
  EXPECT_EQ(SendMessage(loadedGroup->Buttons(2)->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  // Loading a selection is not a click, even with OnClick connected in the same description.
  EXPECT_EQ(loaded->Clicks, 0);
  EXPECT_EQ(WriteComponentToText(loaded), text);
}

}  // namespace
}  // namespace container_test
