// The wheel over the drop list, and the press on its drop button that drags into the list: the
// wheel scrolls the open list three rows a notch and changes nothing else, over a closed drop list
// it changes nothing; a drag into the list follows the pointer, a release over an item takes it,
// a release back over the button leaves the list open.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class WheelDragTest : public DropListTest {
 protected:
  TProbeDropList* Focused() {
    TProbeDropList* list = ListAtScreen({150, 150});
    list->SetText("Item 1");
    list->SetFocus();
    AppPump();
    return list;
  }
  POINT ButtonCentre(TKavroDropList* list) {
    TDropSpeedButton* button = list->DropButton();
    return ScreenOf(list, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
  }
  void Move(POINT p) {
    Headless().InjectMouseMove(p.x, p.y);
    AppPump();
  }
  void Press(POINT p) {
    Headless().InjectMouseDown(p.x, p.y, backend::MouseButton::Left);
    AppPump();
  }
  void Release(POINT p) {
    Headless().InjectMouseUp(p.x, p.y, backend::MouseButton::Left);
    AppPump();
  }
};

TEST_F(WheelDragTest, TheWheelScrollsTheOpenListThreeRowsANotchAndChangesNothingElse) {
  TProbeDropList* list = Focused();
  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  TDropListLB* box = list->ListBox();
  events->Log.clear();
  // The pointer comes to rest over the list (the first move selects nothing); the wheel then
  // turns without moving it.
  const POINT over = OnRow(list, 2);
  Move(over);
  const struct {
    int delta;
    int top;
  } steps[] = {{-WHEEL_DELTA, 3}, {-WHEEL_DELTA, 4}, {2 * WHEEL_DELTA, 0}, {-60, 0}, {-60, 3}};
  for (const auto& step : steps) {
    Headless().InjectWheel(over.x, over.y, step.delta);
    AppPump();
    EXPECT_EQ(box->TopIndex(), step.top) << "after " << step.delta;  // 12 items, 8 rows: at most 4
  }
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(list->Text(), "Item 1");
  EXPECT_TRUE(list->IsDropped());
  EXPECT_THAT(events->Log, IsEmpty());
}

TEST_F(WheelDragTest, TheWheelOverAClosedDropListChangesNothing) {
  for (const TDropListStyle style : {dlsDropDown, dlsDropDownList}) {
    TProbeDropList* list = Focused();
    list->SetStyle(style);
    list->ListBox()->SetItemIndex(1);
    events->Log.clear();
    AppWheel(ScreenOf(list, 20, 10), -WHEEL_DELTA);
    AppWheel(ScreenOf(list, 20, 10), 3 * WHEEL_DELTA);
    EXPECT_EQ(list->Text(), "Item 1");
    EXPECT_EQ(list->ListBox()->ItemIndex(), 1);
    EXPECT_FALSE(list->IsDropped());
    EXPECT_THAT(events->Log, IsEmpty());
    delete list;
  }
}

TEST_F(WheelDragTest, APressDraggedIntoTheListFollowsThePointerAndAReleaseOverAnItemTakesIt) {
  TProbeDropList* list = Focused();
  events->Log.clear();
  const POINT button = ButtonCentre(list);
  Press(button);
  ASSERT_TRUE(list->IsDropped());
  EXPECT_EQ(list->ListBox()->ItemIndex(), 1);
  Move(OnRow(list, 3));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 3) << "no first move to skip: the pointer is dragging";
  EXPECT_FALSE(list->DropButton()->Down());
  Move(OnRow(list, 5));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 5);
  Release(OnRow(list, 5));
  EXPECT_THAT(events->Log, ElementsAre("ListMouseMove 5", "ListClick 5", "SetFieldValue 5 Item 5", "Change"));
  EXPECT_EQ(list->Text(), "Item 5");
  EXPECT_FALSE(list->IsDropped());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetFocus(), list->Handle());
}

TEST_F(WheelDragTest, AReleaseAnywhereButOverAnItemLeavesTheListOpen) {
  const struct {
    const char* where;
    bool intoList;  // dragged through the list first
    bool backOnButton;
  } cases[] = {
      {"back over the button", true, true},
      {"beside the list", true, false},
      {"on the button, never in the list", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TProbeDropList* list = Focused();
    list->SetButtonStayDown(true);
    const POINT button = ButtonCentre(list);
    Press(button);
    ASSERT_TRUE(list->IsDropped());
    if (c.intoList) Move(OnRow(list, 4));
    events->Log.clear();
    const TRect host = HostBounds(list);
    const POINT end = c.backOnButton ? button : POINT{host.Right + 40, host.Top + 20};
    Move(end);
    Release(end);
    EXPECT_TRUE(list->IsDropped());
    EXPECT_EQ(list->Text(), "Item 1");
    EXPECT_THAT(events->Log, Each(StartsWith("ListMouseMove"))) << "nothing taken";
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(list->DropButton()->Down()) << "ButtonStayDown holds it while the list is open";
    // The list then works as usual: a click on a row takes it.
    Move(OnRow(list, 6));
    AppClick(OnRow(list, 6));
    EXPECT_EQ(list->Text(), "Item 6");
    EXPECT_FALSE(list->IsDropped());
    EXPECT_FALSE(list->DropButton()->Down());
    delete list;
  }
}

TEST_F(WheelDragTest, DraggedBelowTheListTheListScrollsAndTheReleaseTakesTheRowUnderThePointer) {
  TProbeDropList* list = Focused();
  Press(ButtonCentre(list));
  Move(OnRow(list, 6));
  const TRect host = HostBounds(list);
  Move({host.Left + 20, host.Bottom + 20});
  AppAdvance(200);
  TDropListLB* box = list->ListBox();
  EXPECT_EQ(box->ItemIndex(), 11);
  EXPECT_EQ(box->TopIndex(), 4);
  Move(OnRow(list, 9));
  Release(OnRow(list, 9));
  EXPECT_EQ(list->Text(), "Item 9");
  EXPECT_FALSE(list->IsDropped());
}

}  // namespace
}  // namespace kavro_drop_lst_test
