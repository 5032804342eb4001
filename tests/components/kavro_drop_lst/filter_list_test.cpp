// FilterList: typing with the list open narrows it to the items whose field text contains the
// typed text, in list order, the first that begins with it selected; the window holds only the
// count of those rows. Whatever is taken, drawn or reported is the real item, and the whole list
// comes back with an empty text, on close, and when the items change.
#include <gmock/gmock.h>

#include "platform/controls/listbox/list_box.h"
#include "tests/components/kavro_drop_lst/typing_fixture.h"
#include "tests/support/drawn_items.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// These tests type into the focused drop list and read the result back on two levels: rows, which
// are positions in the open window, and real items, which are positions in the full item list.
// Open gives each test a dropped, filtering list, Rows translates the visible rows into item
// texts, and State reports the text, caret, selection length and real item. The indexes in this
// array recur in the expectations: "Sauvignon Blanc" is item 2 and "Blanc de Noirs" item 5,
// whatever rows they occupy. A filter changes the row mapping and leaves the item numbers alone.
const std::initializer_list<const char*> kWines = {"Merlot",         "Cabernet Sauvignon", "Sauvignon Blanc",
                                                   "Cabernet Franc", "Pinot Noir",         "Blanc de Noirs"};

// The items the rows show, through what the list box draws and reports.
class FilterListTest : public TypingTest {
 protected:
  // The list has to be open before a test types, since letters typed into a closed list do not
  // filter.
  TProbeDropList* Open(std::initializer_list<const char*> items = kWines) {
    Focused(items);
    list->SetFilterList(true);
    AppPress(VK_F4);
    EXPECT_TRUE(list->IsDropped());
    // Whatever opening logged is dropped, so a test's log starts with its own keys.
    events->Log.clear();
    return list;
  }
  std::vector<std::string> Rows() {
    TDropListLB* box = list->ListBox();
    std::vector<std::string> rows;
    // ItemOfRow turns a visible row into a real index. With "s" typed, rows 0, 1, 2 give items 1,
    // 2, 5; reading Strings(row) directly would give the wrong texts.
    for (int row = 0; row < box->RowCount(); ++row) rows.push_back(list->ListItems()->Strings(box->ItemOfRow(row)));
    EXPECT_EQ(SendMessage(box->Handle(), LB_GETCOUNT, 0, 0), box->RowCount()) << "the window holds the count";
    return rows;
  }
  // Asks the window itself, so the answer is a row. It differs from ItemIndex() as soon as an
  // earlier item is filtered out.
  int SelectedRow() { return static_cast<int>(SendMessage(list->ListBox()->Handle(), LB_GETCURSEL, 0, 0)); }
};

TEST_F(FilterListTest, TypingNarrowsTheListAndAnEmptyTextShowsItAllAgain) {
  Open();
  AppType("s");
  EXPECT_THAT(Rows(), ElementsAre("Cabernet Sauvignon", "Sauvignon Blanc", "Blanc de Noirs"));
  // The completion "auvignon Blanc" is the selected part: caret 1 plus 14 selected letters make
  // the 15 of the text. "Cabernet Sauvignon" comes earlier in the list but merely contains the
  // letter, so item 2 is chosen, shown in row 1.
  EXPECT_EQ(State(), (TypedState{"Sauvignon Blanc", 1, 14, 2})) << "the first prefix match, the real item";
  EXPECT_EQ(SelectedRow(), 1);
  // The letters replace the selected completion, so the typed text becomes "Sau" and not
  // "Sauvignon Blancau".
  AppType("au");
  EXPECT_THAT(Rows(), ElementsAre("Cabernet Sauvignon", "Sauvignon Blanc"));
  AppPress(VK_BACK);  // the completion
  EXPECT_EQ(list->Text(), "Sau");
  // Removing the completion leaves the rows as they were, because the same three letters are still
  // the typed part.
  EXPECT_THAT(Rows(), ElementsAre("Cabernet Sauvignon", "Sauvignon Blanc"));
  AppPress(VK_BACK);
  AppPress(VK_BACK);
  EXPECT_EQ(list->Text(), "S");
  EXPECT_THAT(Rows(), ElementsAre("Cabernet Sauvignon", "Sauvignon Blanc", "Blanc de Noirs"));
  AppPress(VK_BACK);
  EXPECT_EQ(list->Text(), "");
  EXPECT_THAT(Rows(), ElementsAreArray(kWines));
  EXPECT_FALSE(list->ListBox()->RowFiltered());
  EXPECT_EQ(list->ListBox()->ItemIndex(), 2) << "the item stays selected";
  // One hit for each of the three typed letters; the Backspace presses complete nothing and log
  // nothing.
  EXPECT_THAT(events->Log, ElementsAre("AutoExpand hit Sauvignon Blanc", "AutoExpand hit Sauvignon Blanc",
                                       "AutoExpand hit Sauvignon Blanc"))
      << "no OnChange while typing";
}

TEST_F(FilterListTest, WithoutAPrefixMatchNothingIsSelectedAndWithoutMatchesNothingIsShown) {
  Open();
  // Without completion the edit holds just the typed letters, which keeps the expected text and
  // caret simple.
  list->SetAutoExpand(false);
  AppType("noir");
  EXPECT_THAT(Rows(), ElementsAre("Pinot Noir", "Blanc de Noirs"));
  // Both rows contain "noir" but neither begins with it, so the real index is -1 although rows are
  // shown.
  EXPECT_EQ(State(), (TypedState{"noir", 4, 0, -1}));
  AppType("x");
  EXPECT_THAT(Rows(), ElementsAre());
  EXPECT_EQ(list->ListBox()->ItemIndex(), -1);
  AppPress(VK_RETURN);
  EXPECT_TRUE(list->IsDropped()) << "nothing to take";
  EXPECT_EQ(list->Text(), "noirx");
}

TEST_F(FilterListTest, ClickKeysAndDrawingNameTheRealItems) {
  Open();
  auto* recorder = new kavro_test::TDrawnItems(form);
  const std::vector<int>& drawn = recorder->Indexes;
  // The recorder is attached after the list has opened, as the whole list is drawn at that point
  // and would put the other items into the record.
  list->SetOnDrawListItem(TDrawItemEvent(recorder, &kavro_test::TDrawnItems::Draw));
  AppType("bla");
  EXPECT_THAT(Rows(), ElementsAre("Sauvignon Blanc", "Blanc de Noirs"));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 5);
  EXPECT_THAT(drawn, ::testing::IsSupersetOf({2, 5}));
  // After "b" alone items 1 and 3 match too, so this holds only while painting waits until all
  // three letters are in.
  EXPECT_THAT(drawn, ::testing::Each(::testing::AnyOf(2, 5))) << "only the rows shown are drawn";

  events->Log.clear();
  // The step goes by rows: from item 5 in row 1 to item 2 in row 0. Counting in real items would
  // land on the hidden item 4.
  AppPress(VK_UP);  // to the row above: the real item 2
  EXPECT_EQ(list->ListBox()->ItemIndex(), 2);
  EXPECT_EQ(list->Text(), "Sauvignon Blanc");
  EXPECT_THAT(Rows(), ElementsAre("Sauvignon Blanc", "Blanc de Noirs")) << "a moving key does not filter";

  const POINT row1 = OnRow(list, 1);
  // This move is swallowed as the first one. It lies two pixels off the click point, so the click
  // brings a second, different position, and that is the one logged as "ListMouseMove 5".
  Headless().InjectMouseMove(row1.x, row1.y - 2);  // the first move after the drop
  AppClick(row1);
  EXPECT_THAT(events->Log, ElementsAre("SetFieldValue 2 Sauvignon Blanc", "Change", "ListMouseMove 5", "ListClick 5",
                                       "SetFieldValue 5 Blanc de Noirs", "Change"));
  EXPECT_FALSE(list->IsDropped());
  EXPECT_EQ(list->Text(), "Blanc de Noirs");
  EXPECT_FALSE(list->ListBox()->RowFiltered()) << "closing shows the whole list";
  EXPECT_EQ(list->ListBox()->ItemIndex(), 5);
  // The handler points at the recorder, so it is taken off before teardown can destroy one while
  // the other still draws.
  list->SetOnDrawListItem(TDrawItemEvent());
}

TEST_F(FilterListTest, ClosingChangingTheItemsOrSwitchingItOffShowsTheWholeList) {
  Open();
  AppType("c");
  // Each part first proves that a filter is active; otherwise the check for the whole list after
  // it would pass without anything having been reset.
  ASSERT_TRUE(list->ListBox()->RowFiltered());
  list->ListItems()->Add("Chardonnay");
  // Six wines and the new one. The added item is visible at once although "Chardonnay" arrived
  // while a filter was on.
  EXPECT_EQ(Rows().size(), 7u);
  AppType("a");
  ASSERT_TRUE(list->ListBox()->RowFiltered());
  list->SetFilterList(false);
  EXPECT_EQ(Rows().size(), 7u);
  list->SetFilterList(true);
  // The typed letters now read "car", which none of the seven items contains, so Escape closes a
  // list that is filtered down to nothing.
  AppType("r");
  ASSERT_TRUE(list->ListBox()->RowFiltered());
  AppPress(VK_ESCAPE);
  EXPECT_FALSE(list->IsDropped());
  EXPECT_FALSE(list->ListBox()->RowFiltered());
  EXPECT_EQ(list->ListBox()->RowCount(), 7);
}

TEST_F(FilterListTest, OffOrWithTheListClosedTypingFiltersNothing) {
  Focused(kWines);
  list->SetFilterList(true);
  AppType("s");
  EXPECT_FALSE(list->ListBox()->RowFiltered());
  AppPress(VK_F4);
  // The text typed while closed is not applied afterwards: opening shows all six items, not the
  // three that contain "s".
  EXPECT_EQ(Rows().size(), 6u) << "the list opens whole";
  list->SetFilterList(false);
  // Taken with the list open and before the next letter, so a resize caused by typing would show
  // in the comparison.
  const TRect open = HostBounds(list);
  AppType("a");
  EXPECT_EQ(Rows().size(), 6u);
  EXPECT_EQ(HostBounds(list), open) << "the classic list keeps its height";
}

TEST_F(FilterListTest, NonAsciiTextsAreMatchedByCodePoint) {
  Open({"Oslo", "\xc3\x96lberg", "K\xc3\xb6ln", "Caen"});
  list->SetAutoExpand(false);
  // A lower-case two-byte letter is typed. It has to match its capital in item 1 as well as itself
  // inside item 2, while the plain "o" of "Oslo" must not count as the same letter.
  AppType("\xc3\xb6");
  EXPECT_THAT(Rows(), ElementsAre("\xc3\x96lberg", "K\xc3\xb6ln"));
  EXPECT_EQ(list->ListBox()->ItemIndex(), 1);
}

}  // namespace
}  // namespace kavro_drop_lst_test
