// The drop list's navigation keys with the list closed and open, Return open and closed, and the
// first-letter search of the read-only style, through real key presses.
#include <gmock/gmock.h>

#include <optional>

#include "library/stdctrls/edit.h"
#include "platform/dialogs/message_box.h"
#include "tests/components/kavro_drop_lst/typing_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Real key presses go to a list in a known state, and the tests compare the selected item, the
// text, the caret and the event log afterwards. Items builds that state: twelve numbered items, a
// chosen selection with its text, the caret parked at 3 and an empty log. The parked caret tells
// who got a key, because a key the drop list consumes leaves it there and one the edit handles
// moves it. ReturnTest adds a neighbour on either side in the tab order, so that leaving the
// control can be seen as well.
class KeysTest : public TypingTest {
 protected:
  // Twelve items "Item 0" .. "Item 11", the selection at `index` with its text.
  TProbeDropList* Items(TDropListStyle style, int index) {
    // Makes a fresh list and stores it in the fixture's list member, so a test that calls Items in
    // a loop deletes the old one first.
    Focused({});
    Fill(list, 12);
    list->SetStyle(style);
    list->ListBox()->SetItemIndex(index);
    // With index -1 there is neither a selection nor a text, the starting point of the "from none"
    // cases.
    list->SetText(index >= 0 ? "Item " + std::to_string(index) : "");
    list->SetSelStart(3);
    list->SetSelLength(0);
    AppPump();
    events->Log.clear();
    return list;
  }
  // Whole rows only: the integer division drops a partly visible row and the border.
  int Page() { return list->ListBox()->Height() / list->ListBox()->ItemHeight(); }
};

TEST_F(KeysTest, ClosedListKeysMoveTheSelectionAndTheTextFollows) {
  const struct {
    const char* what;
    TDropListStyle style;
    int start;
    unsigned key;
    unsigned mods;
    int index;  // after the key
    int caret;  // the edit's caret after it (3 when the key was consumed)
  } cases[] = {
      {"Down from none", dlsDropDown, -1, VK_DOWN, 0, 0, 3},
      {"Down", dlsDropDown, 4, VK_DOWN, 0, 5, 3},
      {"Up", dlsDropDown, 4, VK_UP, 0, 3, 3},
      {"Up from none", dlsDropDown, -1, VK_UP, 0, -1, -1},
      {"End in the editable style moves the caret", dlsDropDown, 4, VK_END, 0, 4, 6},
      {"Home in the editable style moves the caret", dlsDropDown, 4, VK_HOME, 0, 4, 0},
      {"Ctrl+End", dlsDropDown, 4, VK_END, backend::kModCtrl, 11, 3},
      {"Ctrl+Home", dlsDropDown, 4, VK_HOME, backend::kModCtrl, 0, 3},
      {"Left in the editable style moves the caret", dlsDropDown, 4, VK_LEFT, 0, 4, 2},
      {"Right in the editable style moves the caret", dlsDropDown, 4, VK_RIGHT, 0, 4, 4},
      {"End in the list style", dlsDropDownList, 4, VK_END, 0, 11, -1},
      {"Home in the list style", dlsDropDownList, 4, VK_HOME, 0, 0, -1},
      {"Left selects the next item", dlsDropDownList, 4, VK_LEFT, 0, 5, -1},
      {"Right selects the previous item", dlsDropDownList, 4, VK_RIGHT, 0, 3, -1},
  };
  // A new list for each case keeps one key's selection and caret from leaking into the next.
  for (const auto& c : cases) {
    Items(c.style, c.start);
    AppPress(c.key, c.mods);
    EXPECT_EQ(list->ListBox()->ItemIndex(), c.index) << c.what;
    const bool moved = c.index != c.start;
    if (moved) {
      EXPECT_EQ(list->Text(), "Item " + std::to_string(c.index)) << c.what;
      // Taking an item logs the field value first and OnChange second, so a handler of OnChange
      // already finds the new value in place.
      EXPECT_THAT(events->Log, ElementsAre("SetFieldValue " + std::to_string(c.index) + " Item " +
                                               std::to_string(c.index),
                                           "Change"))
          << c.what;
    } else {
      EXPECT_THAT(events->Log, IsEmpty()) << c.what;
    }
    // The caret is compared only where the selection stayed, since taking an item replaces the
    // text. From 3 in "Item 4", End gives 6, Home 0, Left 2 and Right 4, which shows that the edit
    // had the key.
    if (c.caret >= 0 && !moved) {
      EXPECT_EQ(list->SelStart(), c.caret) << c.what;
    }
    delete list;
  }
}

TEST_F(KeysTest, PagingStopsAtTheEndsOfTheList) {
  Items(dlsDropDown, 0);
  const int page = Page();
  // The table needs a page of at least 2, so that paging up from item 1 overshoots the start, and
  // of at most 10, so that page + 1 is still a valid index among twelve items.
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 11);
  // A page is added to or taken from the index and the result is clamped to 0..11. With a page of
  // 8, Page Down from 4 reaches 12 and stops at 11, and from no selection -1 + 8 gives 7.
  const struct {
    unsigned key;
    int start;
    int index;
  } cases[] = {
      {VK_NEXT, 0, page},        {VK_NEXT, 12 - page, 11}, {VK_NEXT, 11, 11}, {VK_NEXT, -1, page - 1},
      {VK_PRIOR, page + 1, 1},   {VK_PRIOR, page, 0},      {VK_PRIOR, 1, 0},  {VK_PRIOR, 0, 0},
  };
  for (const auto& c : cases) {
    list->ListBox()->SetItemIndex(c.start);
    AppPress(c.key);
    EXPECT_EQ(list->ListBox()->ItemIndex(), c.index) << c.key << " from " << c.start;
  }
}

TEST_F(KeysTest, DownOnTheLastItemIsConsumedAndIgnoreArrowKeysLetsKeysThrough) {
  Items(dlsDropDown, 11);
  AppPress(VK_DOWN);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 11);
  // No event is fired when the selection cannot move, so the same item is not taken twice.
  EXPECT_THAT(events->Log, IsEmpty());
  list->SetIgnoreArrowKeys(true);
  // Selection and text are made to differ on purpose: a key that still took an item would change
  // "Item 11" as well as the index.
  list->ListBox()->SetItemIndex(4);
  AppPress(VK_DOWN);
  AppPress(VK_NEXT);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 4);
  EXPECT_EQ(list->Text(), "Item 11");
  AppPress(VK_END, backend::kModCtrl);
  // Ctrl+End would otherwise select the last item. Here it puts the caret after the seven
  // characters of "Item 11".
  EXPECT_EQ(list->SelStart(), 7) << "the edit had the key";
}

TEST_F(KeysTest, WithTheListOpenTheTextFollowsTheListAndTheListStaysOpen) {
  Items(dlsDropDown, 4);
  AppPress(VK_DOWN, backend::kModAlt);
  ASSERT_TRUE(list->IsDropped());
  events->Log.clear();
  AppPress(VK_DOWN);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 5);
  EXPECT_EQ(list->Text(), "Item 5");
  AppPress(VK_UP);
  AppPress(VK_UP);
  EXPECT_EQ(list->Text(), "Item 3");
  EXPECT_TRUE(list->IsDropped());
  // Three keys, 4 to 5 to 4 to 3, with a SetFieldValue and a Change entry each.
  EXPECT_EQ(events->Log.size(), 6u) << "each key takes the item and fires OnChange";
  AppPress(VK_RETURN);
  EXPECT_FALSE(list->IsDropped()) << "doDefault takes the item and closes";
  EXPECT_EQ(list->Text(), "Item 3");
}

// The creation order before, list, after is also the tab order, and the tests for going away
// depend on it: Return moves to after, Shift+Return to before. The text is emptied once the list
// is built, so item 4 stays selected while nothing counts as typed.
class ReturnTest : public KeysTest {
 protected:
  void SetUp() override {
    KeysTest::SetUp();
    before = NewEdit(10);
    Items(dlsDropDown, 4);
    after = NewEdit(80);
    list->SetText("");
    // Focus is set last, after all three controls exist, so the presses start from the list.
    list->SetFocus();
    AppPump();
  }
  TEdit* NewEdit(int top) {
    auto* edit = new TEdit(form);
    edit->SetBounds(200, top, 80, 21);
    edit->SetParent(form);
    return edit;
  }
  // Presses Return; a message box that comes up is read and answered.
  void Return(unsigned mods = 0) {
    // Cleared for each press, so that an empty value afterwards means no message came up this
    // time.
    box.reset();
    // Registered before the key press, because a modal message box holds up AppPress until someone
    // answers it.
    WhenIdle([this](HWND active) {
      box = MessageBoxText(active);
      Headless().InjectKeyPress(VK_RETURN);
    });
    AppPress(VK_RETURN, mods);
  }

  TEdit* before = nullptr;
  TEdit* after = nullptr;
  std::optional<std::string> box;
};

TEST_F(ReturnTest, OpenReturnWithGoAwayTakesTheItemAndMovesTheFocusEitherWay) {
  // This sets what Return does in the open list; the drop list's own SetDoOnReturnKey covers the
  // closed one.
  list->ListBox()->SetDoOnReturnKey(doGoAway);
  for (const bool shift : {false, true}) {
    list->SetFocus();
    AppPress(VK_DOWN, backend::kModAlt);
    AppPress(VK_DOWN);
    Return(shift ? unsigned{backend::kModShift} : 0u);
    EXPECT_FALSE(list->IsDropped());
    EXPECT_EQ(GetFocus(), (shift ? before : after)->Handle()) << shift;
  }
  // The first round goes from item 4 to 5. The second opens on "Item 5" and moves on to 6, so the
  // selection carries over between rounds.
  EXPECT_EQ(list->Text(), "Item 6");
}

TEST_F(ReturnTest, CtrlReturnIsLeftToTheEditAndTakesNothing) {
  AppPress(VK_DOWN, backend::kModAlt);
  AppPress(VK_DOWN);
  Return(backend::kModCtrl);
  EXPECT_TRUE(list->IsDropped());
  EXPECT_FALSE(box.has_value());
  // "Item 5" comes from the Down key. Ctrl+Return adds nothing to it and leaves the list open.
  EXPECT_EQ(list->Text(), "Item 5");
}

TEST_F(ReturnTest, ClosedReturnConfirmsOnlyAPendingChange) {
  list->SetDoOnReturnKey(doGoAway);
  Return();
  EXPECT_EQ(GetFocus(), list->Handle()) << "nothing typed: nothing happens";
  EXPECT_THAT(events->Log, IsEmpty());
  // Differs from the item's spelling in case, and is accepted all the same.
  AppType("item 7");
  // Typing logs its own completion hits, which would otherwise stand before the events of Return.
  events->Log.clear();
  Return();
  EXPECT_THAT(events->Log, ElementsAre("Change", "Exit")) << "confirmed, then gone to the next control";
  EXPECT_FALSE(list->PendingChange());
  EXPECT_EQ(GetFocus(), after->Handle());
}

TEST_F(ReturnTest, ClosedReturnRefusesAnUnknownTextWithTheMessageOrOnNotInList) {
  AppType("x");
  events->Log.clear();
  Return();
  EXPECT_EQ(box, "Invalid Entry !");
  EXPECT_EQ(list->Text(), "x");
  // The refused text is selected as a whole, so the next letter typed replaces it.
  EXPECT_EQ(list->SelStart(), 0) << "all selected, caret at the start";
  EXPECT_EQ(list->SelLength(), 1);
  EXPECT_TRUE(list->PendingChange());
  EXPECT_THAT(events->Log, IsEmpty());
  list->SetOnNotInList(TNotifyEvent(events, &TDropListEvents::NotInList));
  Return();
  EXPECT_FALSE(box.has_value());
  EXPECT_THAT(events->Log, ElementsAre("NotInList"));
  // The change stays pending after the handler as it did after the message, which is why this
  // second Return validated the same text again.
  EXPECT_TRUE(list->PendingChange());
}

TEST_F(KeysTest, FirstLetterSearchWrapsAndSkipsTheCurrentItem) {
  Focused({"Apple", "Avocado", "Banana", "Cherry", "date", "blueberry", "Fig"});
  list->SetStyle(dlsDropDownList);
  list->ListBox()->SetItemIndex(2);
  // The steps build on each other, starting at item 2. The search begins after the current item
  // and wraps: "b" finds 5, then "b" again passes the end and finds 2. Case is ignored for "D",
  // and "z" finds nothing and leaves item 4 selected.
  const struct {
    const char* typed;
    int index;
    const char* text;
  } steps[] = {{"b", 5, "blueberry"}, {"b", 2, "Banana"}, {"D", 4, "date"}, {"z", 4, "date"}, {"f", 6, "Fig"},
               {"a", 0, "Apple"}};
  for (const auto& s : steps) {
    AppType(s.typed);
    EXPECT_EQ(list->ListBox()->ItemIndex(), s.index) << s.typed;
    EXPECT_EQ(list->Text(), s.text) << s.typed;
  }
}

}  // namespace
}  // namespace kavro_drop_lst_test
