// Combo boxes on a shown form: items in the window, sorting, the selection, and the events of a
// choice from the dropped list and of typing into the field.
#include "library/stdctrls/combo_box.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "library/classes/exceptions.h"
#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/listbox/list_box.h"
#include "tests/library/stdctrls/standard_controls_fixture.h"

namespace standard_controls_test {
namespace {

using ::testing::ElementsAre;

// Provides one combo box whose change, select, drop-down and close-up events go to a single log,
// so that tests can check their order.
class ComboBoxTest : public StandardControlsTest {
 protected:
  void SetUp() override {
    StandardControlsTest::SetUp();
    combo = Add<TComboBox>("Combo1", Bounds(8, 8, 145, 21));
    combo->SetText("");
    combo->SetOnChange(TNotifyEvent(events, &TEventRecorder::Change));
    combo->SetOnSelect(TNotifyEvent(events, &TEventRecorder::Select));
    combo->SetOnDropDown(TNotifyEvent(events, &TEventRecorder::DropDown));
    combo->SetOnCloseUp(TNotifyEvent(events, &TEventRecorder::CloseUp));
    AppPump();
  }
  // Reads through the Items list, in its current order, so that the content can be compared as a
  // whole.
  std::vector<std::string> ItemsOf() {
    std::vector<std::string> items;
    for (int i = 0; i < combo->Items()->Count(); ++i) items.push_back(combo->Items()->Strings(i));
    return items;
  }

  TComboBox* combo = nullptr;
};

TEST_F(ComboBoxTest, Defaults) {
  TComboBox fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 145);
  EXPECT_EQ(fresh.Height(), 21);
  EXPECT_EQ(fresh.Style(), csDropDown);
  EXPECT_EQ(fresh.DropDownCount(), 8);
  EXPECT_TRUE(fresh.TabStop());
  // Asks the window itself, to show that the default drop-down count reached it.
  EXPECT_EQ(SendMessage(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 8);
  const DWORD style = static_cast<DWORD>(GetWindowLong(combo->Handle(), GWL_STYLE));
  EXPECT_EQ(style & CBS_TYPEMASK, CBS_DROPDOWN);
  EXPECT_NE(combo->EditHandle(), nullptr);
}

TEST_F(ComboBoxTest, SortedItemsAndTheSelectionSurviveANewWindow) {
  combo->SetSorted(true);
  // Added out of order on purpose: after sorting, apple is 0, fig is 1 and pear is 2, which the
  // indexes below rely on.
  for (const char* item : {"pear", "apple", "fig"}) combo->Items()->Add(item);
  EXPECT_THAT(ItemsOf(), ElementsAre("apple", "fig", "pear"));
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "fig");
  EXPECT_EQ(combo->Items()->IndexOf("pear"), 2);
  EXPECT_TRUE(events->Log.empty()) << "the program's choice fires nothing";

  // The combo starts as csDropDown, so each entry is a real change of style. The round ends at
  // csDropDown again, which leaves a field for the checks after the loop.
  const std::vector<TComboBoxStyle> styles = {csDropDownList, csSimple, csDropDown};
  for (TComboBoxStyle style : styles) {
    combo->SetStyle(style);
    EXPECT_THAT(ItemsOf(), ElementsAre("apple", "fig", "pear")) << style;
    EXPECT_EQ(combo->ItemIndex(), 1) << style;
    EXPECT_EQ(combo->Text(), "fig") << style;
    // A csDropDownList combo shows its choice without an edit field, so it has no edit handle.
    EXPECT_EQ(combo->EditHandle() != nullptr, style != csDropDownList) << style;
  }
  combo->SetDropDownCount(3);
  EXPECT_EQ(SendMessage(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 3);
  // With three items the last valid index is 2, so 3 is the first one out of range.
  EXPECT_THROW(combo->Items()->Delete(3), EStringListError);
  combo->Items()->Clear();
  EXPECT_EQ(combo->Items()->Count(), 0);
  EXPECT_EQ(combo->Text(), "fig") << "the field keeps its text";
}

TEST_F(ComboBoxTest, AChoiceFromTheDroppedListByMouse) {
  for (const char* item : {"one", "two", "three"}) combo->Items()->Add(item);
  // The drop button is at the right end.
  AppClick(ScreenPoint(combo, combo->ClientWidth() - 5, combo->ClientHeight() / 2));
  // The steps below need an open list, so the test stops here if the click did not drop it.
  ASSERT_TRUE(combo->DroppedDown());
  RECT dropped{};
  SendMessage(combo->Handle(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  // The rectangle holds the combo and the list below it.
  const POINT below = ScreenPoint(combo, 10, combo->Height() + 5);
  // Makes sure the probe point lies above the bottom of the dropped list before the window under
  // it is taken for the list.
  ASSERT_GT(dropped.bottom, below.y);
  // The list is a window of its own, so it is found by position and its messages go to that
  // handle.
  HWND list = WindowFromPoint(below);
  const int itemHeight = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  // One and a half item heights is the middle of the second row: with a height of 16, y is 24,
  // between 16 and 32.
  POINT second{10, itemHeight + itemHeight / 2};
  ClientToScreen(list, &second);
  MoveMouse(second);
  AppClick(second);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "two");
  // CloseUp comes last, after the choice has been reported by Select and then Change.
  EXPECT_THAT(events->Log, ElementsAre("Combo1: DropDown", "Combo1: Select", "Combo1: Change", "Combo1: CloseUp"));

  events->Log.clear();
  // Dropping and closing from code fires the two list events, but no Select or Change, since
  // nothing was chosen.
  combo->SetDroppedDown(true);
  EXPECT_TRUE(combo->DroppedDown());
  combo->SetDroppedDown(false);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_THAT(events->Log, ElementsAre("Combo1: DropDown", "Combo1: CloseUp"));
}

TEST_F(ComboBoxTest, TheFieldsKeysReachTheCombosEvents) {
  combo->SetOnKeyDown(TKeyEvent(events, &TEventRecorder::KeyDown));
  combo->SetOnKeyPress(TKeyPressEvent(events, &TEventRecorder::KeyPress));
  combo->SetMaxLength(2);
  AppClick(ScreenPoint(combo, 10, combo->ClientHeight() / 2));
  // The focus sits in the inner edit window and not in the combo's own, yet the form has to name
  // the combo as its active control.
  ASSERT_EQ(GetFocus(), combo->EditHandle());
  EXPECT_EQ(form->ActiveControl(), combo) << "the field's focus is the combo's";
  AppType("ab");
  // The field is full at two characters. The third key still reaches KeyDown and KeyPress but
  // changes no text, so no Change follows it in the log.
  AppType("c");
  EXPECT_EQ(combo->Text(), "ab") << "MaxLength";
  // KeyDown reports the virtual key, 65 for the A key, while KeyPress reports the character, 97
  // for a small a.
  EXPECT_THAT(events->Log,
              ElementsAre("Combo1: KeyDown 65", "Combo1: KeyPress 97", "Combo1: Change", "Combo1: KeyDown 66",
                          "Combo1: KeyPress 98", "Combo1: Change", "Combo1: KeyDown 67", "Combo1: KeyPress 99"));
}

// Records the items it is asked to draw, and whether as the face of the combo.
class TItemPainter : public TComponent {
 public:
  using TComponent::TComponent;
  void DrawItem(TWinControl*, int Index, TRect, TOwnerDrawState State) {
    // The suffix keeps the two uses of an item apart: item 1 gives "1 face" in the closed combo
    // and "1" as a row of the list.
    Drawn.push_back(std::to_string(Index) + (State.Contains(odComboBoxEdit) ? " face" : ""));
  }
  std::vector<std::string> Drawn;
};

TEST_F(ComboBoxTest, OwnerDrawnItemsAreDrawnByOnDrawItem) {
  TItemPainter painter(nullptr);
  combo->SetStyle(csOwnerDrawFixed);
  combo->SetItemHeight(20);
  for (const char* item : {"one", "two"}) combo->Items()->Add(item);
  combo->SetItemIndex(1);
  // Attached after the items and the selection are set, so drawing done before this point is not
  // recorded. The repaint below then gives exactly one entry, for the face.
  combo->SetOnDrawItem(TDrawItemEvent(&painter, &TItemPainter::DrawItem));
  combo->Invalidate();
  AppPump();
  EXPECT_THAT(painter.Drawn, ElementsAre("1 face"));
  EXPECT_EQ(combo->ItemHeight(), 20);

  painter.Drawn.clear();
  combo->SetDroppedDown(true);
  AppPump();
  // Searches for each row instead of comparing the whole record, because dropping the list may
  // redraw the face or a row more than once.
  for (const char* row : {"0", "1"}) {
    EXPECT_NE(std::find(painter.Drawn.begin(), painter.Drawn.end(), row), painter.Drawn.end()) << row;
  }
  combo->SetDroppedDown(false);
  // The painter is a local and the combo outlives it, so the handler is taken off before the
  // painter is destroyed.
  combo->SetOnDrawItem(TDrawItemEvent());
}

}  // namespace
}  // namespace standard_controls_test
