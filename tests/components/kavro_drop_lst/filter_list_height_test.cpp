// FilterList's open list is as tall as the rows it shows: at least one row (an empty one when
// nothing matches), never taller than it opened, and back to its full height when the filter
// widens or ends. It keeps the side it opened on and the edge there against the drop list.
#include <gmock/gmock.h>

#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

const std::initializer_list<const char*> kWines = {"Merlot",         "Cabernet Sauvignon", "Sauvignon Blanc",
                                                   "Cabernet Franc", "Pinot Noir",         "Blanc de Noirs"};

// Rows of 16 with the one-pixel border above and below.
int HeightOf(int rows) {
  return rows * 16 + 2;
}

class FilterListHeightTest : public DropListTest {
 protected:
  // Focused at `at` on the screen with the wines, filtering, the text only what was typed; open.
  TProbeDropList* OpenAt(POINT at, TDropAt side = daBelow, int top = 0, bool ctl3D = true) {
    list = ListAtScreen(at, 0);
    for (const char* wine : kWines) list->ListItems()->Add(wine);
    list->SetCtl3D(ctl3D);
    list->List()->SetDropAt(side);
    list->List()->SetTop(top);
    list->SetAutoExpand(false);
    list->SetFilterList(true);
    list->SetFocus();
    AppPump();
    AppPress(VK_F4);
    EXPECT_TRUE(list->IsDropped());
    return list;
  }
  // Typed text, or Backspace for "\b".
  void Key(const std::string& key) {
    if (key == "\b") {
      AppPress(VK_BACK);
    } else {
      AppType(key);
    }
  }
  TRect Host() { return HostBounds(list); }

  TProbeDropList* list = nullptr;
};

// What each key leaves: b matches four wines, bl two, blx none (one empty row); Backspace widens.
struct Step {
  const char* key;
  int rows;
};
const Step kSteps[] = {{"b", 4}, {"l", 2}, {"x", 1}, {"\b", 2}, {"\b", 4}, {"\b", 6}};

TEST_F(FilterListHeightTest, TheListFollowsItsRowsWithItsEdgeAgainstTheDropListKept) {
  struct Case {
    const char* what;
    POINT at;
    TDropAt side;
    int top;
    bool ctl3D;
    bool below;  // the list opens below: its top edge is kept, else its bottom edge
    int edge;    // the kept edge on the screen
  };
  const Case cases[] = {
      {"below", {100, 200}, daBelow, 0, true, true, 221},
      {"below for no room above", {100, 20}, daAbove, 0, true, true, 41},
      {"above as asked", {100, 400}, daAbove, 0, true, false, 400},
      {"above as asked, flat: sharing the border", {100, 400}, daAbove, 0, false, false, 401},
      {"above for no room below, the offset mirrored", {100, 700}, daBelow, -8, true, false, 708},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenAt(c.at, c.side, c.top, c.ctl3D);
    const TRect whole = Host();
    ASSERT_EQ(whole.Height(), HeightOf(6));
    ASSERT_EQ(c.below ? whole.Top : whole.Bottom, c.edge);
    for (const Step& step : kSteps) {
      SCOPED_TRACE(std::string("after ") + (step.key[0] == '\b' ? "Backspace" : step.key));
      Key(step.key);
      ASSERT_TRUE(list->IsDropped());
      const TRect host = Host();
      EXPECT_EQ(host.Height(), HeightOf(step.rows));
      EXPECT_EQ(c.below ? host.Top : host.Bottom, c.edge);
      EXPECT_EQ(host.Left, whole.Left);
      EXPECT_EQ(host.Width(), whole.Width());
      EXPECT_EQ(list->ListBox()->BoundsRect(), Bounds(0, 0, host.Width(), host.Height()));
    }
    EXPECT_EQ(Host(), whole) << "the empty text: the whole list where it opened";
    list->CloseForm();
    delete list;
    AppPump();
  }
}

TEST_F(FilterListHeightTest, NeverTallerThanItsRowsAllowAndWithTheMatchesInView) {
  list = ListAtScreen({100, 200}, 12);  // Item 0 .. Item 11, eight rows shown
  list->SetAutoExpand(false);
  list->SetFilterList(true);
  list->SetFocus();
  AppPump();
  AppPress(VK_F4);
  ASSERT_EQ(Host().Height(), HeightOf(8));
  AppType("i");  // every item
  EXPECT_EQ(Host().Height(), HeightOf(8));
  AppType("tem 1");  // Item 1, Item 10, Item 11
  EXPECT_EQ(Host().Height(), HeightOf(3));
  EXPECT_EQ(list->ListBox()->TopIndex(), 0) << "all three rows in view";
  EXPECT_EQ(list->ListBox()->ItemIndex(), 1);
  AppType("1");
  EXPECT_EQ(Host().Height(), HeightOf(1));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 11);
  AppPress(VK_BACK);
  EXPECT_EQ(Host().Height(), HeightOf(3));
  AppType("1");
  list->SetFilterList(false);  // the whole list with the last item selected
  EXPECT_EQ(Host().Height(), HeightOf(8));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 11);
  const POINT last = OnRow(list, 11);
  EXPECT_GT(last.y, Host().Top);
  EXPECT_LT(last.y, Host().Bottom) << "the selected item in view in the whole list";
}

TEST_F(FilterListHeightTest, TheFilterEndingAnyOtherWayGrowsTheListBackToo) {
  OpenAt({100, 200});
  const TRect whole = Host();
  AppType("bl");
  ASSERT_EQ(Host().Height(), HeightOf(2));
  list->ListItems()->Add("Chardonnay");
  EXPECT_EQ(Host().Height(), HeightOf(7)) << "a change of the items shows every item";
  AppType("r");
  ASSERT_EQ(Host().Height(), HeightOf(1));
  list->SetFilterList(false);
  EXPECT_EQ(Host().Height(), HeightOf(7)) << "switched off";
  EXPECT_EQ(Host().Top, whole.Top);
  list->SetFilterList(true);
  AppType("x");
  ASSERT_EQ(Host().Height(), HeightOf(1));
  AppPress(VK_ESCAPE);
  AppPress(VK_F4);
  EXPECT_EQ(Host().Height(), HeightOf(7)) << "the next drop opens whole";
}

TEST_F(FilterListHeightTest, TheScreenShowsTheFormWhereTheListShrankAwayAndTheRowsWhenItGrows) {
  OpenAt({100, 200});
  const TRect whole = Host();
  const int x = whole.Right - 10;               // right of the texts
  const int row3 = whole.Top + 1 + 3 * 16 + 8;  // the fourth row, Cabernet Franc, not selected
  const std::uint32_t listColour = ScreenColor(list->ListBox()->Color());
  const std::uint32_t formColour = ScreenColor(form->Color());
  ASSERT_NE(listColour, formColour);
  EXPECT_EQ(ScreenPixel(x, row3), listColour);
  AppType("blx");
  AppPump();
  EXPECT_EQ(ScreenPixel(x, whole.Top + 9), listColour) << "the empty row";
  EXPECT_EQ(ScreenPixel(x, Host().Bottom + 2), formColour);
  EXPECT_EQ(ScreenPixel(x, row3), formColour);
  EXPECT_EQ(ScreenPixel(x, whole.Bottom - 4), formColour);
  for (int i = 0; i < 3; ++i) AppPress(VK_BACK);
  AppPump();
  EXPECT_EQ(ScreenPixel(x, row3), listColour);
  EXPECT_EQ(ScreenPixel(x, whole.Bottom - 1), ScreenPixel(x, whole.Top)) << "the border at the bottom again";
}

}  // namespace
}  // namespace kavro_drop_lst_test
