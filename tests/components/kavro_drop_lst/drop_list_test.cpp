// The drop list's items and drops: field texts, matching the text on dropping, the LimitToList
// test, taking an item through OnSetFieldValue, what closes the list, the style's read-only
// state, the double click, and scaling.
#include <gmock/gmock.h>

#include "library/stdctrls/edit.h"
#include "platform/controls/edit/edit.h"
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;

class DropListItemsTest : public DropListTest {
 protected:
  TProbeDropList* ListOf(std::initializer_list<const char*> items) {
    // Zero items replaces the fixture's default twelve, so the indices in the tests count only the
    // items given here.
    TProbeDropList* list = ListAtScreen({150, 150}, 0);
    for (const char* item : items) list->ListItems()->Add(item);
    return list;
  }
};

// Only two separators in a row divide an item, and the first such pair counts: in "a:::b" the pair
// is at 1 and 2, so the field text starts at 3 and is ":b". A single one, as in "10:30", divides
// nothing, and a zero separator leaves the item whole.
TEST_F(DropListItemsTest, TheFieldTextFollowsTheFirstDoubledSeparator) {
  const struct {
    char32_t separator;
    const char* item;
    const char* field;
  } cases[] = {
      {U':', "1::First National Banker's Bank", "First National Banker's Bank"},
      {U':', "a::b::c", "b::c"},
      {U':', "a:::b", ":b"},
      {U':', "::x", "x"},
      {U':', "10:30", "10:30"},
      {U'\0', "1::First National Banker's Bank", "1::First National Banker's Bank"},
      {U'\u00a7', "k\u00a7\u00a7Kl\u00e4ger", "Kl\u00e4ger"},
  };
  TProbeDropList* list = ListOf({});
  for (const auto& c : cases) {
    list->ListItems()->Clear();
    list->ListItems()->Add(c.item);
    list->SetAutoExpChar(c.separator);
    EXPECT_EQ(list->GetFieldText(0), c.field) << c.item;
  }
}

// The count says how many code points agree from the start, whether or not the texts are equal.
// "straße" and "STRASSE" agree on s, t, r and a, then ß meets S; as ß has no single upper-case
// code point in this mapping, the count stops at 4.
TEST_F(DropListItemsTest, CompareUpperGoesCodePointByCodePoint) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
    int matched;
  } cases[] = {
      {"CAB", "cab", true, 3},
      {"Cabz", "Cabernet", false, 3},
      {"cab", "Cabin", false, 3},
      {"", "", true, 0},
      {"x", "", false, 0},
      {"\u00e9t\u00e9", "\u00c9T\u00c9", true, 3},
      {"stra\u00dfe", "STRASSE", false, 4},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so a count that was never written cannot pass as 0.
    int matched = -1;
    EXPECT_EQ(TKavroDropList::CompareUpper(c.a, c.b, matched), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(matched, c.matched) << c.a << " / " << c.b;
  }
}

// "CAB" shares three characters with each of the items, yet takes index 1 because only "cab" is
// equal to it. "Cabz" equals none and shares three with each, so the first one, index 0, wins.
TEST_F(DropListItemsTest, DroppingSelectsTheItemThatBestMatchesTheText) {
  const struct {
    const char* text;
    int before;
    int selected;
  } cases[] = {
      {"CAB", -1, 1},   // equal ignoring case wins at once
      {"Cabz", -1, 0},  // the first of the longest common beginning
      {"xyz", 2, -1},   // nothing shares the first character
      {"", 2, 2},       // an empty text keeps the selection
      {"", -1, 0},      // or selects the first item
  };
  TProbeDropList* list = ListOf({"Cabernet", "cab", "Cabin"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    list->SetText(c.text);
    // Set after the text and before the drop, since the drop decides from both: with an empty text
    // the earlier selection is what it keeps.
    list->ListBox()->SetItemIndex(c.before);
    list->DropDown(nullptr);
    AppPump();
    EXPECT_EQ(list->ListBox()->ItemIndex(), c.selected);
    // Closed again so that the next case starts its own drop and matches anew.
    list->CloseForm();
    AppPump();
  }
}

// Each change of separator or items must affect the very next drop. Anything remembered about how
// the items begin has to be dropped at both kinds of change, or a match would be missed or an
// outdated one found.
TEST_F(DropListItemsTest, WhatTheItemsBeginWithIsLearntAgainAfterEveryChange) {
  TProbeDropList* list = ListOf({"Merlot", "1::Xeres"});
  // Drops the list with the given text and returns the item selected by that, or -1, leaving the
  // list closed for the next call.
  const auto dropWith = [&](const char* text) {
    list->SetText(text);
    list->DropDown(nullptr);
    AppPump();
    const int index = list->ListBox()->ItemIndex();
    list->CloseForm();
    AppPump();
    return index;
  };
  EXPECT_EQ(dropWith("xe"), -1) << "the whole item begins with 1";
  EXPECT_EQ(dropWith("1:"), 1);
  list->SetAutoExpChar(U':');
  EXPECT_EQ(dropWith("xe"), 1) << "the field text begins with X";
  EXPECT_EQ(dropWith("1:"), -1) << "no field text begins with 1 any more";
  list->ListItems()->Add("Zinfandel");
  EXPECT_EQ(dropWith("zin"), 2);
  list->ListItems()->SetStrings(2, "\u0131zmir");  // a dotless i upper-cases to I
  EXPECT_EQ(dropWith("IZMIR"), 2);
  list->ListItems()->SetStrings(2, "\u00dfuppe");  // sharp s: one code point, SS in full
  list->SetText("SSUPPE");
  // The two searches differ on purpose: this one accepts ß as SS, while the match on dropping goes
  // one code point at a time and finds ß against S.
  EXPECT_TRUE(list->IsTextInList());
  EXPECT_EQ(dropWith("SSUPPE"), -1) << "code point by code point it shares no beginning";
}

// The whole field text must be equal, so neither "MERLO" nor "Merlots" finds Merlot. With the
// separator set, "chianti" is found and "1::Chianti" no longer is. The empty item is there to show
// that even it does not make an empty text count as listed.
TEST_F(DropListItemsTest, IsTextInListIgnoresCaseComparesFieldTextsAndNeverMatchesAnEmptyText) {
  TProbeDropList* list = ListOf({"Merlot", "1::Chianti", "", "Stra\u00dfe"});
  const struct {
    char32_t separator;
    const char* text;
    bool in;
  } cases[] = {
      {U'\0', "merlot", true},   {U'\0', "MERLO", false},      {U'\0', "", false},
      {U'\0', "chianti", false}, {U':', "chianti", true},      {U':', "1::Chianti", false},
      {U'\0', "STRASSE", true},  {U'\0', "stra\u00dfe", true}, {U'\0', "Merlots", false},
  };
  for (const auto& c : cases) {
    list->SetAutoExpChar(c.separator);
    list->SetText(c.text);
    EXPECT_EQ(list->IsTextInList(), c.in) << c.text;
  }
}

TEST_F(DropListItemsTest, OnSetFieldValueMayRefuseOrReplaceTheValueAndOnChangeFiresEitherWay) {
  TProbeDropList* list = ListOf({"1::Merlot", "2::Chianti"});
  list->SetAutoExpChar(U':');
  list->SetText("");
  ClickButton(list);
  // Opening the list may log events of its own; clearing here leaves only those of the selection.
  events->Log.clear();
  events->Refuse = true;
  list->ListBox()->SetItemIndex(1);
  list->SelectListItem(doDefault);
  EXPECT_EQ(list->Text(), "");
  EXPECT_TRUE(list->IsDropped()) << "a refused value keeps the list open";
  // The handler is given the field text "Chianti", without the "2::" in front.
  EXPECT_THAT(events->Log, ElementsAre("SetFieldValue 1 Chianti", "Change"));

  events->Log.clear();
  events->Refuse = false;
  // Item 1 is still selected from the refused attempt, so the same call now takes it, and the
  // replacement rather than "Chianti" lands in the edit.
  events->Replacement = "2";
  list->SelectListItem(doDefault);
  EXPECT_EQ(list->Text(), "2");
  EXPECT_FALSE(list->IsDropped());

  // Nothing selected: nothing taken, OnChange still fires.
  events->Log.clear();
  list->ListBox()->SetItemIndex(-1);
  list->SelectListItem(doDefault);
  EXPECT_THAT(events->Log, ElementsAre("Change"));
  // With no item selected, a direct call reports failure too.
  EXPECT_FALSE(list->SetFieldValue("x"));
}

// With AutoSelect the six characters of Merlot are selected whichever way CaretAtEnd is set.
// Without it, CaretAtEnd puts the caret after the last character, at 6, with nothing selected.
TEST_F(DropListItemsTest, TheTakenTextIsSelectedAsOnFocus) {
  TProbeDropList* list = ListOf({"Merlot"});
  const struct {
    bool autoSelect, caretAtEnd;
    int selStart, selLength;
  } cases[] = {{true, true, 0, 6}, {true, false, 0, 6}, {false, true, 6, 0}};
  for (const auto& c : cases) {
    list->SetText("");
    list->SetAutoSelect(c.autoSelect);
    list->SetCaretAtEnd(c.caretAtEnd);
    // SetFieldValue fails while no item is selected, so an item must be chosen first.
    list->ListBox()->SetItemIndex(0);
    EXPECT_TRUE(list->SetFieldValue("Merlot"));
    EXPECT_EQ(list->SelStart(), c.selStart);
    EXPECT_EQ(list->SelLength(), c.selLength);
  }
}

TEST_F(DropListItemsTest, APressOnAnotherControlOrLeavingTheApplicationClosesTheList) {
  auto* other = new TEdit(form);
  other->SetParent(form);
  other->SetBounds(300, 10, 100, 21);
  TProbeDropList* list = ListOf({"Merlot"});
  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  // A press into the edit's own text leaves it open.
  AppClick(ScreenOf(list, 5, 5));
  EXPECT_TRUE(list->IsDropped());
  AppClick(ScreenOf(other, 5, 5));
  EXPECT_FALSE(list->IsDropped());
  // The hook lives only as long as the drop; one left behind would go on seeing mouse input after
  // the list is gone.
  EXPECT_EQ(list->Hook(), nullptr);
  EXPECT_EQ(GetFocus(), other->Handle()) << "the hook closes the list and passes the press on";

  // The press above moved the focus to the other edit, so it is brought back before the list is
  // opened again.
  list->SetFocus();
  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  // A right press outside leaves it open.
  AppClick(ScreenOf(other, 5, 5), backend::MouseButton::Right);
  EXPECT_TRUE(list->IsDropped());
  Headless().InjectMouseMove(900, 700);
  Headless().InjectAppDeactivated();
  AppPump();
  EXPECT_FALSE(list->IsDropped());
}

TEST_F(DropListItemsTest, TheKeysOfTheDropEditDropAndClose) {
  TProbeDropList* list = ListOf({"Merlot"});
  list->SetFocus();
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_TRUE(list->IsDropped());
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_FALSE(list->IsDropped());
  // The same key closed the list just before, so this press opens it once more to give Escape
  // something to close.
  AppPress(VK_DOWN, backend::kModAlt);
  AppPress(VK_ESCAPE);
  EXPECT_FALSE(list->IsDropped());
}

TEST_F(DropListItemsTest, TheReadOnlyStyleAndTheClickThatClosesIt) {
  TProbeDropList* list = ListOf({"Merlot"});
  // Turned on first, so that the read-only style is seen to turn it off; going back to the
  // editable style later does not turn it on again.
  list->SetCaretAtEnd(true);
  list->SetStyle(dlsDropDownList);
  EXPECT_FALSE(list->CaretAtEnd());
  EXPECT_EQ(list->Cursor(), crArrow);
  EXPECT_NE(GetWindowLongPtr(list->Handle(), GWL_STYLE) & ES_READONLY, 0);
  list->SetStyle(dlsDropDown);
  EXPECT_EQ(list->Cursor(), crIBeam);
  EXPECT_EQ(GetWindowLongPtr(list->Handle(), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_FALSE(list->CaretAtEnd()) << "not restored";

  // In the read-only style with DropOnGetFocus a click into the text closes the list.
  list->SetStyle(dlsDropDownList);
  list->SetDropDownOn(TDEDropDownOn{DropOnGetFocus, DropOnAltArrow});
  list->SetFocus();
  // The drop caused by gaining the focus is checked only after pending messages have run.
  AppPump();
  ASSERT_TRUE(list->IsDropped()) << "the focus dropped it";
  AppClick(ScreenOf(list, 5, 5));
  EXPECT_FALSE(list->IsDropped());
}

// One press on the button does two things here: it gives the drop list the focus, which alone
// would drop the list, and it works the button, which could then close it again. The list must end
// up open, and DropOnGetFocus must still be in the set afterwards.
TEST_F(DropListItemsTest, WithDropOnGetFocusTheButtonOfAnUnfocusedDropListDropsIt) {
  auto* other = new TEdit(form);
  other->SetParent(form);
  other->SetBounds(300, 10, 100, 21);
  TProbeDropList* list = ListOf({"Merlot"});
  list->SetDropDownOn(TDEDropDownOn{DropOnGetFocus, DropOnAltArrow});
  other->SetFocus();
  AppPump();
  ClickButton(list);
  EXPECT_TRUE(list->IsDropped());
  EXPECT_EQ(GetFocus(), list->Handle());
  EXPECT_TRUE(list->DropDownOn().Contains(DropOnGetFocus));
  // Tabbing in drops it too.
  other->SetFocus();
  AppPump();
  // Losing the focus closes the list, so the drop that follows can only come from the focus
  // returning.
  EXPECT_FALSE(list->IsDropped());
  list->SetFocus();
  AppPump();
  EXPECT_TRUE(list->IsDropped());
}

// Two clicks at one point make the double click. The first places the caret, and its position is
// kept and the log cleared; the second may then add only DblClick and must leave the caret there
// with nothing selected.
TEST_F(DropListItemsTest, ADoubleClickFiresOnDblClickOnlyAndSelectsNoWord) {
  TProbeDropList* list = ListOf({"Merlot"});
  list->SetText("two words");
  list->SetFocus();
  list->SetSelStart(1);
  AppPump();
  const POINT p = ScreenOf(list, 8, 8);
  AppClick(p);
  const int start = list->SelStart();
  events->Log.clear();
  AppClick(p);
  EXPECT_THAT(events->Log, ElementsAre("DblClick"));
  EXPECT_EQ(list->SelStart(), start);
  EXPECT_EQ(list->SelLength(), 0);
}

TEST_F(DropListItemsTest, ScalingScalesTheItemHeightAndTheListBoxWhileClosed) {
  TProbeDropList* list = ListOf({"Merlot"});
  list->List()->SetItemHeight(16);
  list->List()->Font()->SetHeight(-10);
  TDropListLB* box = list->ListBox();
  box->SetBounds(10, 20, 100, 50);
  // Three halves of the old sizes: rows go from 16 to 24, the box from 10, 20, 100, 50 to 15, 30,
  // 150, 75, and the font height from -10 to -15.
  list->Scale(3, 2);
  EXPECT_EQ(box->ItemHeight(), 24);
  EXPECT_EQ(box->BoundsRect(), Bounds(15, 30, 150, 75));
  EXPECT_EQ(box->Font()->Height(), -15);
}

// While the list is closed, its box scales with the drop list; while it is open, the box keeps its
// position and width, because only the next drop places it anew. Row height, offsets and list
// width double in either state.
TEST_F(DropListItemsTest, AtTwiceTheScaleTheListBoxScalesOnlyWhileClosedTheItemHeightAndPlacementAlways) {
  struct Case {
    bool dropped;
    bool ownFont;  // the list's font set, so ParentFont is False
  };
  for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "dropped " << c.dropped << ", own font " << c.ownFont);
    TProbeDropList* list = ListOf({"Merlot", "Syrah"});
    list->SetButtonWidth(15);
    list->List()->SetItemHeight(16);
    list->List()->SetLeft(30);
    list->List()->SetTop(-8);
    list->List()->SetWidth(85);
    if (c.ownFont) list->List()->Font()->SetHeight(-10);
    TDropListLB* box = list->ListBox();
    if (c.dropped) {
      ClickButton(list);
      ASSERT_TRUE(list->IsDropped());
    } else {
      box->SetBounds(10, -8, 100, 50);
    }
    // Taken after the list is opened or the box placed, so the later comparison shows the effect
    // of scaling alone.
    const TRect bounds = box->BoundsRect();
    const int fontHeight = box->Font()->Height();
    // Confirms that setting a font height cut the box loose from its parent's font, which the
    // expected font heights below rely on.
    ASSERT_EQ(box->ParentFont(), !c.ownFont);
    list->Scale(2, 1);
    EXPECT_EQ(box->ItemHeight(), 32);
    EXPECT_EQ(list->ButtonWidth(), 30) << "the drop edit's own scaling runs first";
    // The offsets and the width the next drop places the list by.
    EXPECT_EQ(list->List()->Left(), 60);
    EXPECT_EQ(list->List()->Top(), -16);
    EXPECT_EQ(list->List()->Width(), 170);
    if (c.dropped) {
      // The open list keeps its place and width; its height follows its rows.
      EXPECT_EQ(box->BoundsRect(), Bounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height() + 2 * 16));
      EXPECT_EQ(box->Font()->Height(), fontHeight);
      list->CloseForm();
    } else {
      EXPECT_EQ(box->BoundsRect(), Bounds(20, -16, 200, 100));
      // A font of its own doubles from -10 to -20. A font taken from the parent stays as it was,
      // since only the drop list is scaled here and not the form.
      EXPECT_EQ(box->Font()->Height(), c.ownFont ? -20 : fontHeight);
    }
    delete list;
  }
}

}  // namespace
}  // namespace kavro_drop_lst_test
