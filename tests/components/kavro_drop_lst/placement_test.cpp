// Where the list opens: height from the rows and the items, the side from the room on the
// screen with the offset mirrored, the flat border's overlap, the horizontal clamps; and what the
// host form is: a bare popup that takes neither the activation nor the focus.
#include <gmock/gmock.h>

#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using PlacementTest = DropListTest;

// Lists are opened at chosen screen positions, and the tests check the resulting rectangle, the
// windows behind it and what is left after closing. Each drop makes a new host form and puts the
// list box into it; closing removes the host and its windows but keeps the list box object with
// its items and selection. That split is why the later tests open the list more than once.
// Expected rectangles are screen coordinates, worked out from the control's position, its height
// of 21 and the list's own settings.
TEST_F(PlacementTest, TheListOpensBelowOrAboveWithItsOffsetsRowsAndClamps) {
  struct Case {
    const char* what;
    POINT at;
    int items, itemHeight, rows, left, top, width;
    bool ctl3D;
    TDropAt side;
    // The height is rows times item height plus 2 for the border, with rows the smaller of
    // DropDownCount and the item count, but at least 1. The first case gives 3 * 30 + 2 = 92.
    TRect host;  // Left, Top, Right, Bottom on the screen
  };
  // Below, the top is 200 + 21 - 8 = 213; above, the offset changes sign: 700 - 92 + 8 = 616. A
  // flat list moves one pixel into the control, 220 instead of 221. The sides keep 2 pixels from
  // the screen edge. The last case wants 60 * 16 + 2 = 962 and is cut to whole rows, 27 * 16 + 2 =
  // 434.
  const Case cases[] = {
      {"below", {100, 200}, 12, 30, 3, 30, -8, 85, true, daBelow, Bounds(130, 213, 85, 92)},
      {"no room below: above, offset mirrored",
       {100, 700},
       12,
       30,
       3,
       30,
       -8,
       85,
       true,
       daBelow,
       Bounds(130, 616, 85, 92)},
      {"above as asked", {100, 400}, 12, 16, 4, 0, 0, 121, true, daAbove, Bounds(100, 400 - 66, 121, 66)},
      {"no room above: below", {100, 20}, 12, 16, 4, 0, 0, 121, true, daAbove, Bounds(100, 41, 121, 66)},
      {"two items", {100, 200}, 2, 16, 8, 0, 0, 121, true, daBelow, Bounds(100, 221, 121, 34)},
      {"no items: one empty row", {100, 200}, 0, 16, 8, 0, 0, 121, true, daBelow, Bounds(100, 221, 121, 18)},
      {"flat: shares the bottom border", {100, 200}, 2, 16, 8, 0, 0, 121, false, daBelow, Bounds(100, 220, 121, 34)},
      {"flat: shares the top border", {100, 400}, 2, 16, 8, 0, 0, 121, false, daAbove, Bounds(100, 367, 121, 34)},
      {"past the right edge", {950, 200}, 2, 16, 8, 0, 0, 121, true, daBelow, Bounds(1024 - 2 - 121, 221, 121, 34)},
      {"left of the screen", {100, 200}, 2, 16, 8, -150, 0, 121, true, daBelow, Bounds(2, 221, 121, 34)},
      {"too high for either side", {100, 300}, 100, 16, 60, 0, 0, 121, true, daBelow, Bounds(100, 321, 121, 434)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProbeDropList* list = ListAtScreen(c.at, c.items);
    list->SetCtl3D(c.ctl3D);
    list->List()->SetItemHeight(c.itemHeight);
    list->List()->SetDropDownCount(c.rows);
    list->List()->SetLeft(c.left);
    list->List()->SetTop(c.top);
    list->List()->SetWidth(c.width);
    list->List()->SetDropAt(c.side);
    list->DropDown(nullptr);
    AppPump();
    ASSERT_TRUE(list->IsDropped());
    EXPECT_EQ(HostBounds(list), c.host);
    // The list box fills the host completely, in the host's own coordinates, so its bounds start
    // at 0, 0 wherever the host stands.
    EXPECT_EQ(list->ListBox()->BoundsRect(), Bounds(0, 0, c.host.Width(), c.host.Height()));
    // A list pushed to the other side must still try the requested side at its next drop.
    EXPECT_EQ(list->List()->DropAt(), c.side) << "placement works on a copy of the side";
    list->CloseForm();
    delete list;
    AppPump();
  }
}

TEST_F(PlacementTest, TheHostIsABarePopupThatNeverTakesTheActivationOrTheFocus) {
  TProbeDropList* list = ListAtScreen({200, 200});
  // Set before the drop to values unlike the host's, so the font checks below can tell the two
  // apart.
  list->Font()->SetName("Arial");
  list->Font()->SetHeight(-20);
  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  TForm* host = list->SubForm();
  TDropListLB* box = list->ListBox();
  // The visible bit is masked out because the host is on screen; what remains must be exactly a
  // popup, without caption or border.
  EXPECT_EQ(GetWindowLongPtr(host->Handle(), GWL_STYLE) & ~LONG_PTR(WS_VISIBLE), LONG_PTR(WS_POPUP));
  // CS_DBLCLKS is absent, so Windows sends the second of two quick clicks as an ordinary press.
  EXPECT_EQ(GetClassLongPtr(box->Handle(), GCL_STYLE), LONG_PTR(CS_SAVEBITS));
  EXPECT_EQ(box->Parent(), host);
  EXPECT_FALSE(box->Ctl3D());
  // The drop list owns the host but is not its parent, so the host can reach beyond the form.
  EXPECT_EQ(host->Owner(), list);
  EXPECT_EQ(host->FormStyle(), fsStayOnTop);
  EXPECT_EQ(host->Color(), box->Color());
  // The list draws with the host's font, not the drop list's.
  EXPECT_EQ(box->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(box->Font()->Height(), -11);
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_EQ(GetFocus(), list->Handle());
  // The hook exists only while the list is open, as the check after closing confirms.
  EXPECT_NE(list->Hook(), nullptr);

  ClickButton(list);
  EXPECT_FALSE(list->IsDropped()) << "a second press closes";
  EXPECT_EQ(list->SubForm(), nullptr);
  EXPECT_EQ(list->Hook(), nullptr);
  // Only the window handle goes. The box pointer taken during the drop stays valid, and the items
  // remain with the object.
  EXPECT_FALSE(box->HandleAllocated()) << "the window goes with the host";
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_EQ(list->ListItems()->Count(), 12) << "the items stay";
}

TEST_F(PlacementTest, AnItemIndexOutlivesTheDropsAndASecondPressMakesNoNewHost) {
  TProbeDropList* list = ListAtScreen({200, 200});
  // A text that names an item would select that item at the drop and hide whether index 7
  // survived.
  list->SetText("");
  int hosts = 0;
  ClickButton(list);
  // Counted once per opening; the closing press in between must leave no host, so two openings
  // give 2.
  if (list->SubForm()) ++hosts;
  list->ListBox()->SetItemIndex(7);
  ClickButton(list);
  EXPECT_EQ(list->SubForm(), nullptr);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 7);
  ClickButton(list);
  if (list->SubForm()) ++hosts;
  EXPECT_EQ(hosts, 2);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 7) << "an empty text keeps the selection";
}

TEST_F(PlacementTest, AHostClosedByHandGoesAndTheNextDropMakesANewOne) {
  TProbeDropList* list = ListAtScreen({200, 200});
  ClickButton(list);
  ASSERT_NE(list->SubForm(), nullptr);
  list->SubForm()->Close();  // the drop cycle's OnClose forgets the host, which frees itself
  // The host frees itself through the message queue, so the state is checked after the queue has
  // run.
  AppPump();
  EXPECT_FALSE(list->IsDropped());
  EXPECT_EQ(list->SubForm(), nullptr);
  // The list box must have left the host by then, since the same object is put into the next one.
  EXPECT_EQ(list->ListBox()->Parent(), nullptr);
  EXPECT_FALSE(list->ListBox()->HandleAllocated());
  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  EXPECT_EQ(list->ListBox()->Parent(), list->SubForm());
  ClickButton(list);
  EXPECT_FALSE(list->IsDropped());
  EXPECT_EQ(list->Hook(), nullptr);
}

TEST_F(PlacementTest, TheSelectedItemIsInViewAtEveryDrop) {
  TProbeDropList* list = ListAtScreen({200, 200});
  list->List()->SetDropDownCount(4);
  // The item is chosen through the text alone: the drop looks it up and selects index 10.
  list->SetText("Item 10");
  // Opened twice because the window, and its scroll position with it, is built anew for each drop.
  for (int drop = 0; drop < 2; ++drop) {
    SCOPED_TRACE(drop);
    ClickButton(list);
    TDropListLB* box = list->ListBox();
    ASSERT_EQ(box->ItemIndex(), 10);
    EXPECT_LE(box->TopIndex(), 10);
    // With four rows, item 10 is in view when the top row is between 7 and 10.
    EXPECT_GT(box->TopIndex() + 4, 10);
    ClickButton(list);
  }
}

}  // namespace
}  // namespace kavro_drop_lst_test
