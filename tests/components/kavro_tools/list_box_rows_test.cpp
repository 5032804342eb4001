// The row filter of the owner-drawn list box: the window holds the count of the rows shown, and
// everything the list box reports or draws names the items those rows stand for.
#include <gmock/gmock.h>

#include "tests/components/kavro_tools/list_box_fixture.h"
#include "tests/support/drawn_items.h"

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;

using ListBoxRowsTest = ListBoxTest;

TEST_F(ListBoxRowsTest, TheRowsStandForTheirItemsInEverythingReportedAndDrawn) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 10);
  list->SetItemIndex(3);
  events->Log.clear();
  list->SetRowFilter({1, 4, 7, 8}, 7);
  AppPump();
  EXPECT_EQ(list->WindowCount(), 4);
  EXPECT_EQ(list->ItemCount(), 10) << "the items stay";
  EXPECT_EQ(list->WindowSelection(), 2);
  EXPECT_EQ(list->ItemIndex(), 7);
  EXPECT_EQ(list->RowOfItem(3), -1);
  EXPECT_EQ(list->ItemOfRow(4), 10) << "past the rows: an item WriteItemIndex ignores";

  auto* recorder = new kavro_test::TDrawnItems(form);
  const std::vector<int>& drawn = recorder->Indexes;
  list->SetOnDrawItem(TDrawItemEvent(recorder, &kavro_test::TDrawnItems::Draw));
  list->Invalidate();
  AppPump();
  EXPECT_THAT(drawn, ElementsAre(1, 4, 7, 8));

  AppClick(OnRow(list, 1));
  AppClick(OnRow(list, 3), backend::MouseButton::Right);
  list->SetItemIndex(5);  // hidden: nothing selected
  EXPECT_EQ(list->WindowSelection(), -1);
  EXPECT_THAT(events->Log, ElementsAre("SelChange 7", "SelChange 4", "Click", "SelChange 8", "SelChange -1"));

  list->SetItemIndex(8);
  list->ClearRowFilter();
  EXPECT_EQ(list->WindowCount(), 10);
  EXPECT_EQ(list->ItemIndex(), 8);
  EXPECT_EQ(list->WindowSelection(), 8);
  list->SetOnDrawItem(TDrawItemEvent());
}

TEST_F(ListBoxRowsTest, AChangeOfTheItemsBringsBackEveryRow) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 10);
  list->SetRowFilter({2, 3}, -1);
  list->ItemList()->Move(0, 9);  // no count change: the rows would name other items
  EXPECT_FALSE(list->RowFiltered());
  EXPECT_EQ(list->WindowCount(), 10);
  list->SetRowFilter({2, 3}, 3);
  list->ItemList()->Delete(0);
  EXPECT_EQ(list->WindowCount(), 9);
}

}  // namespace
}  // namespace kavro_tools_test
