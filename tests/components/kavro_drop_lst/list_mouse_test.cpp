// The open list under the mouse: hover selection after the first move, the press that captures
// and scrolls once a tick, the release (wherever it happens) that takes the item by DoOnClick,
// no double clicks, and the focus that stays with the drop list throughout.
#include <gmock/gmock.h>

#include "library/menus/popup_menu.h"
#include "library/stdctrls/edit.h"
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Injected mouse input goes to the open list at screen positions, and the tests follow what it
// selects, logs and takes. DroppedList opens a list with item 0 selected and an empty log. The
// first move after opening is swallowed, so a test that needs hovering or a click spends one move
// first. From then on a move selects, a press scrolls by ticks while it is held, and a release
// takes the selected item and closes the list or moves the focus according to DoOnClick.
class ListMouseTest : public DropListTest {
 protected:
  // Dropped by its button with an empty text, so item 0 is selected.
  TProbeDropList* DroppedList() {
    TProbeDropList* list = ListAtScreen({150, 150});
    list->SetText("");
    ClickButton(list);
    EXPECT_TRUE(list->IsDropped());
    EXPECT_EQ(list->ListBox()->ItemIndex(), 0);
    events->Log.clear();
    return list;
  }
  void Move(POINT p) {
    Headless().InjectMouseMove(p.x, p.y);
    AppPump();
  }
};

TEST_F(ListMouseTest, TheFirstMoveAfterPlacementSelectsNothingLaterOnesSelect) {
  TProbeDropList* list = DroppedList();
  // A window that opens under a resting mouse can get a move message too, so the first one must
  // not change the selection the drop has just made.
  Move(OnRow(list, 3));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 0);
  EXPECT_THAT(events->Log, IsEmpty());
  Move(OnRow(list, 4));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 4);
  EXPECT_THAT(events->Log, ElementsAre("ListMouseMove 4"));
}

TEST_F(ListMouseTest, APressSelectsAtTheFirstTickAndHoldingOutsideScrollsToEitherEnd) {
  TProbeDropList* list = DroppedList();
  TDropListLB* box = list->ListBox();
  const POINT row2 = OnRow(list, 2);
  Move(row2);  // the first move: ignored
  Headless().InjectMouseDown(row2.x, row2.y, backend::MouseButton::Left);
  AppPump();
  EXPECT_EQ(box->ItemIndex(), 0) << "a press selects nothing by itself";
  // One tick of the timer that runs while the button is held; the selection comes from the tick,
  // not from the press.
  AppAdvance(20);
  EXPECT_EQ(box->ItemIndex(), 2);

  const TRect host = HostBounds(list);
  // Below the window there is no row under the mouse, so each tick steps on from the current item,
  // here from 2 to 3.
  Move({row2.x, host.Bottom + 30});
  AppAdvance(20);
  EXPECT_EQ(box->ItemIndex(), 3) << "one item a tick below the list";
  // Room for about twenty such ticks, far more than the eight steps from 3 to 11 or the eleven
  // back to 0, so both ends are reached and held.
  AppAdvance(400);
  EXPECT_EQ(box->ItemIndex(), 11) << "stops at the last item";
  // The view has to scroll along with the selection, or item 11 would be selected out of sight.
  EXPECT_GT(box->TopIndex(), 0);
  Move({row2.x, host.Top - 30});
  AppAdvance(400);
  EXPECT_EQ(box->ItemIndex(), 0) << "stops at the first item";
  EXPECT_EQ(box->TopIndex(), 0);

  // Released outside, the release still reaches the list through the capture.
  events->Log.clear();
  Headless().InjectMouseUp(row2.x, host.Top - 30, backend::MouseButton::Left);
  AppPump();
  // The release is above the list, so the item taken is the selected one and not one found under
  // the mouse.
  EXPECT_THAT(events->Log, ElementsAre("ListClick 0", "SetFieldValue 0 Item 0", "Change"));
  EXPECT_EQ(list->Text(), "Item 0");
  EXPECT_FALSE(list->IsDropped());
  // Capture must end with the release, otherwise later clicks elsewhere would still go to the
  // list.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListMouseTest, DoOnClickKeepsClosesOrMovesOn) {
  // Created before the lists, so it comes before them in the tab order; next is made after each
  // list and follows it.
  auto* previous = new TEdit(form);
  previous->SetParent(form);
  previous->SetBounds(300, 10, 100, 21);
  struct Case {
    TDropDoOn mode;
    bool shift;
    bool dropped;
    const char* focus;
  };
  for (const Case c : {Case{doTakeValue, false, true, "list"}, Case{doDefault, false, false, "list"},
                       Case{doGoAway, false, false, "next"}, Case{doGoAway, true, false, "previous"}}) {
    SCOPED_TRACE(std::string(EnumInfoOf(c.mode).Name(c.mode)) + (c.shift ? " with Shift" : ""));
    TProbeDropList* list = DroppedList();
    auto* next = new TEdit(form);
    next->SetParent(form);
    next->SetBounds(300, 40, 100, 21);
    list->List()->SetDoOnClick(c.mode);
    Move(OnRow(list, 1));
    // Shift is held across the whole click, because its state at the release decides between the
    // next and the previous control.
    if (c.shift) Headless().InjectKeyDown(VK_SHIFT, backend::kModShift);
    AppClick(OnRow(list, 5));
    if (c.shift) Headless().InjectKeyUp(VK_SHIFT, 0);
    AppPump();
    EXPECT_EQ(list->Text(), "Item 5");
    EXPECT_EQ(list->IsDropped(), c.dropped);
    const HWND focus = GetFocus();
    // Handles are turned into names, so a failure says which control had the focus.
    EXPECT_EQ(focus == list->Handle()       ? "list"
              : focus == next->Handle()     ? "next"
              : focus == previous->Handle() ? "previous"
                                            : "?",
              std::string(c.focus));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    // doTakeValue leaves the list open, so it is closed here before the controls go. Deleting both
    // restores the tab order for the next case.
    list->CloseForm();
    delete next;
    delete list;
    AppPump();
  }
}

TEST_F(ListMouseTest, AQuickSecondClickIsASecondClickAndTheFocusStaysWithTheDropList) {
  TProbeDropList* list = DroppedList();
  // The list has to stay open after the first click, or the second would have nothing to hit.
  list->List()->SetDoOnClick(doTakeValue);
  Move(OnRow(list, 1));
  AppClick(OnRow(list, 3));
  AppClick(OnRow(list, 3));
  // No time passes between the clicks, yet both log the same four entries: the second is a full
  // click that takes the item again.
  EXPECT_THAT(events->Log, ElementsAre("ListMouseMove 3", "ListClick 3", "SetFieldValue 3 Item 3", "Change",
                                       "ListMouseMove 3", "ListClick 3", "SetFieldValue 3 Item 3", "Change"));
  EXPECT_EQ(GetFocus(), list->Handle());
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_TRUE(list->IsDropped());
  // The list box hands a focus it gets straight back.
  SetFocus(list->ListBox()->Handle());
  AppPump();
  EXPECT_EQ(GetFocus(), list->Handle());
}

TEST_F(ListMouseTest, TheListDrawsThroughTheDropListAndUsesItsPopupMenu) {
  TProbeDropList* list = DroppedList();
  EXPECT_GT(list->Prepared, 0) << "PrepareListItem before each default drawing";
  auto* menu = new TPopupMenu(form);
  // Assigned while the list is already open, so a menu handed over at the moment of the drop would
  // not be enough.
  list->SetPopupMenu(menu);
  EXPECT_EQ(list->ListBox()->GetPopupMenu(), menu);
}

TEST_F(ListMouseTest, AReleaseWithoutAPressInTheListDoesNothing) {
  TProbeDropList* list = DroppedList();
  const POINT row = OnRow(list, 2);
  // A release counts only after a press in the list. Without this rule, letting go of a button
  // pressed elsewhere could take item 2.
  Headless().InjectMouseUp(row.x, row.y, backend::MouseButton::Left);
  AppPump();
  EXPECT_THAT(events->Log, IsEmpty());
  EXPECT_TRUE(list->IsDropped());
}

}  // namespace
}  // namespace kavro_drop_lst_test
