// The owner-drawn list box's items, window and selection: the count that follows the item list,
// sorted inserts and moves, the index kept across windows, and OnSelChange from program and mouse.
#include "platform/controls/listbox/list_box.h"

#include <gmock/gmock.h>

#include "components/kavro_tools/text_height.h"
#include "library/classes/exceptions.h"
#include "tests/components/kavro_tools/list_box_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;

// Windows accepts LBS_NODATA only with LBS_OWNERDRAWFIXED and without LBS_HASSTRINGS and LBS_SORT,
// so the style checks belong together. Such a window knows a row count but no texts; the strings
// and their order live in the item list.
TEST_F(ListBoxTest, ANewListBoxHoldsItsDefaultsAndANoDataWindow) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  EXPECT_EQ(list->Color(), 15519940);
  EXPECT_EQ(list->ColorSel(), clNavy);
  EXPECT_EQ(list->ColorSelBG(), 11847584);
  EXPECT_EQ(list->SelFrame(), sf3D);
  EXPECT_EQ(list->Alignment(), taLeftJustify);
  EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(list->ItemHeight(), 16);
  EXPECT_FALSE(list->Sorted());
  EXPECT_EQ(list->ItemList()->Duplicates(), dupAccept);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->LastIndex(), -1);
  const auto style = static_cast<DWORD>(GetWindowLong(list->Handle(), GWL_STYLE));
  EXPECT_NE(style & LBS_NODATA, 0u);
  EXPECT_NE(style & LBS_OWNERDRAWFIXED, 0u);
  EXPECT_EQ(style & (LBS_HASSTRINGS | LBS_SORT), 0u);
  EXPECT_EQ(list->WindowCount(), 0);

  // In a designer the item height follows the font, also when the font changes.
  form->SetDesigning(true);
  auto* designed = new TKavroCustomListBox(form);
  EXPECT_EQ(designed->ItemHeight(), GetTextHeight(designed->Font()->Handle()) + 5);
  designed->Font()->SetHeight(-30);
  EXPECT_EQ(designed->ItemHeight(), GetTextHeight(designed->Font()->Handle()) + 5);
  // A font height of -30 asks for characters 30 pixels high, so this fails if both sides of the
  // equality above had kept the old font.
  EXPECT_GT(designed->ItemHeight(), 30);
}

TEST_F(ListBoxTest, EachCompletedChangeSendsTheCountOnceAndRepaintsOnce) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 3);
  // Flushes the paint still due from the first fill, which would otherwise be counted in the first
  // step.
  AppPump();
  struct Step {
    const char* what;
    std::function<void()> change;
    int count;
    int setCounts;
    bool erased;  // asked for
  };
  TKavroDLBStringList* items = list->ItemList();
  // The steps run in this order on one list, so each count builds on the last: 3 + 1 = 4, + 500 =
  // 504, - 1 = 503, unchanged by the move, then 0. The move keeps the count and so sends none, but
  // still has to repaint.
  const Step steps[] = {
      {"Add", [&] { items->Add("x"); }, 4, 1, false},
      {"an update bracket", [&] { Fill(list, 500); }, 504, 1, false},
      {"Delete", [&] { items->Delete(0); }, 503, 1, true},
      {"Move", [&] { items->Move(0, 5); }, 503, 0, false},
      {"Clear", [&] { items->Clear(); }, 0, 1, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    list->ResetCounts();
    step.change();
    AppPump();
    EXPECT_EQ(list->WindowCount(), step.count);
    EXPECT_EQ(list->SetCounts, step.setCounts);
    EXPECT_EQ(list->Paints, 1);
    if (step.erased) {
      EXPECT_GT(list->Erases, 0) << "the row freed below the last item is cleared";
    }
  }
}

TEST_F(ListBoxTest, ItemsChangedWithoutAWindowReachTheWindowWhenItIsMade) {
  auto* list = new TProbeListBox(form);
  Fill(list, 40);
  list->SetSorted(true);
  list->ItemList()->Delete(0);
  // Without a parent there is no window yet; filling, sorting and deleting must not create one.
  // The 40 - 1 = 39 items reach it on creation.
  EXPECT_FALSE(list->HandleAllocated());
  list->SetBounds(10, 10, 150, 100);
  list->SetParent(form);
  AppPump();
  EXPECT_EQ(list->WindowCount(), 39);
}

TEST_F(ListBoxTest, SortedInsertsAndMovesLandInSortedPlaceKeepingDuplicates) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  TKavroDLBStringList* items = list->ItemList();
  for (const char* s : {"pear", "Apple", "fig", "apple"}) items->Add(s);
  list->SetSorted(true);
  EXPECT_TRUE(items->Sorted());
  EXPECT_EQ(Items(list), (std::vector<std::string>{"Apple", "apple", "fig", "pear"})) << "stable, ignoring case";

  list->ResetCounts();
  // In a sorted list the index is only a wish. "grape" asks for 0 but lands at 3, between "fig"
  // and "pear". "FIG" then asks for 4, but its order allows only 2 or 3, beside the equal "fig",
  // so it takes 3, the nearer one.
  items->Insert(0, "grape");
  items->Insert(4, "FIG");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"Apple", "apple", "fig", "FIG", "grape", "pear"}));
  EXPECT_EQ(list->SetCounts, 2);
  EXPECT_EQ(list->WindowCount(), 6);

  TObject tag;
  items->SetObjects(5, &tag);  // pear
  items->Move(5, 0);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"Apple", "apple", "fig", "FIG", "grape", "pear"}))
      << "a moved item goes back to its sorted place";
  EXPECT_EQ(items->Objects(5), &tag) << "with its object";
  // Both 2 and 3 are valid places for "FIG", so here the requested index is met exactly and "fig"
  // moves down to 3.
  items->Move(3, 2);
  EXPECT_EQ(items->Strings(2), "FIG") << "among equal items it goes as near the new index as the order allows";

  // The index is still checked against the six items, although sorting would have chosen another
  // place.
  EXPECT_THROW(items->Insert(9, "kiwi"), EStringListError);
  EXPECT_THROW(items->Move(0, 9), EStringListError);
  list->ResetCounts();
  items->Add("kiwi");
  EXPECT_EQ(list->SetCounts, 1) << "the change report is bound again after the errors";
  EXPECT_EQ(list->WindowCount(), 7);
}

TEST_F(ListBoxTest, AnInsertIntoAnEmptySortedListShowsInTheWindow) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  list->SetSorted(true);
  list->ItemList()->Insert(0, "only");
  EXPECT_EQ(list->WindowCount(), 1);
}

// The provider is bound before the parent is set, so the window is created with 1000 rows. Later
// the item list holds a single string, yet its change makes the window take the provider's new
// count, 2000. Index 1999 is then valid because the range follows the provided count.
TEST_F(ListBoxTest, ACountProviderGivesTheWindowItsCount) {
  events->ProvidedCount = 1000;
  auto* list = new TProbeListBox(form);
  list->SetOnGetCount(TGetCountEvent(events, &TListEvents::GetCount));
  list->SetOnGetItem(TGetItemEvent(events, &TListEvents::GetItem));
  list->SetBounds(10, 10, 150, 100);
  list->SetParent(form);
  AppPump();
  EXPECT_EQ(list->ItemCount(), 1000);
  EXPECT_EQ(list->WindowCount(), 1000);
  events->ProvidedCount = 2000;
  list->ItemList()->Add("a change of the item list");
  EXPECT_EQ(list->WindowCount(), 2000);
  std::string s;
  list->GetItemText(1500, s);
  EXPECT_EQ(s, "provided 1500");
  list->SetItemIndex(1999);
  EXPECT_EQ(list->ItemIndex(), 1999);
}

TEST_F(ListBoxTest, WriteItemIndexTakesOnlyIndicesOfItemsOrMinusOne) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 5);
  list->SetItemIndex(3);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_TRUE(list->ItemSelected());
  // With five items the valid indices are 0 to 4: 5 is the first one past the end, and -2 lies
  // just below the -1 that clears the selection.
  for (int ignored : {5, -2}) {
    list->SetItemIndex(ignored);
    EXPECT_EQ(list->ItemIndex(), 3) << ignored;
  }
  list->SetItemIndex(-1);
  EXPECT_EQ(list->WindowSelection(), LB_ERR);
  EXPECT_FALSE(list->ItemSelected());
}

TEST_F(ListBoxTest, AnIndexSetBeforeTheWindowIsShownByItScrolledToTheTop) {
  auto* list = new TProbeListBox(form);
  list->SetOnSelChange(TNotifyEvent(events, &TListEvents::SelChange));
  Fill(list, 100);
  list->SetItemIndex(50);
  // Equal to the item count, so it is ignored and the stored 50 stays.
  list->SetItemIndex(100);
  EXPECT_EQ(list->ItemIndex(), 50);
  EXPECT_FALSE(list->HandleAllocated());
  list->SetBounds(10, 10, 150, 100);
  list->SetParent(form);
  AppPump();
  EXPECT_EQ(list->WindowSelection(), 50);
  EXPECT_EQ(list->TopIndex(), 0) << "the selection may be out of view";
  // One entry in all: neither the ignored write nor the creation of the window adds another.
  EXPECT_THAT(events->Log, ElementsAre("SelChange 50"));
}

TEST_F(ListBoxTest, ANewWindowLosesTheMouseSelectionAndShowsTheWrittenIndex) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 20);
  list->SetItemIndex(2);
  AppClick(OnRow(list, 4));
  EXPECT_EQ(list->ItemIndex(), 4);
  // Both changes make the window again. Only an index written by the program survives that, so
  // each round writes 2, clicks row 4 and expects 2 back.
  for (const auto& change :
       std::vector<std::function<void()>>{[&] { list->SetSelFrame(sfNone); }, [&] { list->SetItemHeight(20); }}) {
    HWND before = list->Handle();
    list->SetItemIndex(2);
    AppClick(OnRow(list, 4));
    change();
    AppPump();
    EXPECT_NE(list->Handle(), before);
    EXPECT_EQ(list->WindowCount(), 20);
    EXPECT_EQ(list->ItemIndex(), 2);
  }
}

// A program write logs only SelChange, while a selection by mouse or arrow key logs SelChange
// followed by Click. Repeating index 1, by write or by click, logs nothing.
TEST_F(ListBoxTest, OnSelChangeFiresOncePerRealChangeFromProgramAndMouse) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 10);
  list->SetItemIndex(1);
  list->SetItemIndex(1);
  AppClick(OnRow(list, 1));
  AppClick(OnRow(list, 3));
  AppPress(VK_DOWN);
  list->SetItemIndex(-1);
  // The click on the selected item changes nothing, and the window does not notify it either.
  EXPECT_THAT(events->Log, ElementsAre("SelChange 1", "SelChange 3", "Click", "SelChange 4", "Click", "SelChange -1"));
  EXPECT_EQ(list->LastIndex(), -1);
}

TEST_F(ListBoxTest, ARightClickSelectsTheItemUnderIt) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 3);
  AppClick(OnRow(list, 2), backend::MouseButton::Right);
  EXPECT_EQ(list->ItemIndex(), 2);
  // Three rows of 16 pixels end at y = 48, and row 4 is aimed at y = 72, in the empty area.
  AppClick(OnRow(list, 4), backend::MouseButton::Right);
  EXPECT_EQ(list->ItemIndex(), 2) << "below the last item nothing changes";
  EXPECT_THAT(events->Log, ElementsAre("SelChange 2"));
}

// The last index, 99999, does not fit in 16 bits, so a position cut to that size would show here.
TEST_F(ListBoxTest, TheListBoxScrollsByKeysWheelAndBar) {
  TProbeListBox* list = NewListBox(Bounds(10, 10, 150, 100));
  Fill(list, 100000);
  AppPump();
  list->SetFocus();
  AppPress(VK_END);
  EXPECT_EQ(list->ItemIndex(), 99999);
  EXPECT_GT(list->TopIndex(), 99990);
  const int end = list->TopIndex();
  // A positive delta scrolls up. That also leaves room below, which the single line down needs,
  // since the list was at its end.
  AppWheel(OnRow(list, 1), 120);
  EXPECT_LT(list->TopIndex(), end);
  const int top = list->TopIndex();
  SendMessage(list->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list->TopIndex(), top + 1);
}

}  // namespace
}  // namespace kavro_tools_test
