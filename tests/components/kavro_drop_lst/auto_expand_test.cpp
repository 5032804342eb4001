// Auto-expand through typed keys: the completed tail stays selected, each character takes the
// item's case, a separator's leading column never shows, a sorted list finds the first match by
// halving, and OnAutoExpand may refuse a character or propose its own text.
#include <gmock/gmock.h>

#include "tests/components/kavro_drop_lst/typing_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;

// One entry of a typing run: what is typed, then the text, selection start, selection length and
// selected item it must leave. With "Monte Alban", 1 and 10, one character is typed and the other
// ten are selected.
struct Step {
  const char* typed;
  TypedState after;
};

class AutoExpandTest : public TypingTest {
 protected:
  // Steps build on each other: each types into whatever the one before left. A wrong state is
  // reported and the run goes on, so one early miss can make the later steps fail too.
  void Run(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      AppType(step.typed);
      EXPECT_EQ(State(), step.after) << "after typing \"" << step.typed << "\"";
    }
  }
};

// Deliberately not in alphabetical order: "m" must stop at Monte Alban, index 1, although Machu
// Picchu would sort before it.
const std::initializer_list<const char*> kLandmarks = {"Chichen Itza", "Monte Alban", "Mount Vernon",
                                                       "Machu Picchu", "Mesa Verde"};

TEST_F(AutoExpandTest, EachCharacterExpandsToTheFirstMatchInListOrder) {
  Focused(kLandmarks);
  Run({{"m", {"Monte Alban", 1, 10, 1}},
       {"o", {"Monte Alban", 2, 9, 1}},
       {"u", {"Mount Vernon", 3, 9, 2}},
       {"z", {"Mouz", 4, 0, -1}}});
  EXPECT_TRUE(list->PendingChange());
  EXPECT_FALSE(list->Modified()) << "a miss sets the text without marking it modified";
  EXPECT_THAT(events->Log, ElementsAre("AutoExpand hit Monte Alban", "AutoExpand hit Monte Alban",
                                       "AutoExpand hit Mount Vernon", "AutoExpand miss Mouz"));
}

TEST_F(AutoExpandTest, AHandlerThatRevertsMissesLosesTheCharacterAndKeepsEverything) {
  Focused(kLandmarks);
  events->RevertMisses = true;
  // The refused z changes neither the three typed characters nor the nine selected ones, so typing
  // could go on from "Mou".
  Run({{"mou", {"Mount Vernon", 3, 9, 2}}, {"z", {"Mount Vernon", 3, 9, 2}}});
}

TEST_F(AutoExpandTest, AProposedTextIsTakenWhollySelectedAndTheListSelectionStays) {
  const struct {
    bool caretAtEnd;
    TypedState after;
  } cases[] = {
      {false, {"Zed", 0, 3, 1}},
      {true, {"Zed", 0, 3, 1}},
  };
  for (const auto& c : cases) {
    Focused(kLandmarks);
    list->SetCaretAtEnd(c.caretAtEnd);
    // The typed c matches Chichen Itza at index 0, so an index still at 1 shows that the proposal
    // replaced the match.
    list->ListBox()->SetItemIndex(1);
    events->NewText = "Zed";
    AppType("c");
    EXPECT_EQ(State(), c.after) << c.caretAtEnd;
    EXPECT_TRUE(list->Modified());
    events->NewText.clear();
    delete list;
  }
}

TEST_F(AutoExpandTest, TheFieldTextAloneIsMatchedAndShown) {
  Focused({"132::The Parrot Cage", "140::The Doll House Museum", "7::Thermal Baths"});
  list->SetAutoExpChar(U':');
  Run({{"t", {"The Parrot Cage", 1, 14, 0}},
       {"he ", {"The Parrot Cage", 4, 11, 0}},
       {"d", {"The Doll House Museum", 5, 16, 1}}});
}

TEST_F(AutoExpandTest, ASortedListFindsTheFirstMatchAndAWholeItemAddsNothing) {
  // Sorted, the items run Barbera, Cabernet, Cabernet Blanc, Cabernet Sauvignon, Merlot, and the
  // expected indices count in that order. The final "Cabernet Sx" keeps the capital S the item
  // gave to the typed s.
  Focused({"Merlot", "Cabernet Sauvignon", "Cabernet Blanc", "Cabernet", "Barbera"}, true);
  Run({{"c", {"Cabernet", 1, 7, 1}},
       {"abernet", {"Cabernet", 8, 0, 1}},
       {" ", {"Cabernet Blanc", 9, 5, 2}},
       {"s", {"Cabernet Sauvignon", 10, 8, 3}},
       {"x", {"Cabernet Sx", 11, 0, -1}}});
}

TEST_F(AutoExpandTest, TypingWithTheCaretInsideDropsWhatFollowsIt) {
  Focused(kLandmarks);
  list->SetText("Monte Alban");
  // The caret stands after "Mo", so u makes "Mou", which matches Mount Vernon; keeping the tail
  // would give "Mounte Alban", which matches nothing.
  list->SetSelStart(2);
  list->SetSelLength(0);
  Run({{"u", {"Mount Vernon", 3, 9, 2}}});
}

TEST_F(AutoExpandTest, BackspaceDeletesTheCompletionOnlyAndMarksNoChange) {
  Focused(kLandmarks);
  AppType("m");
  // Typing m set the flag, so it is cleared to show what Backspace alone does.
  list->SetPendingChange(false);
  AppPress(VK_BACK);
  EXPECT_EQ(State(), (TypedState{"M", 1, 0, 1}));
  EXPECT_FALSE(list->PendingChange());
  EXPECT_EQ(events->Log.size(), 1u) << "no expansion";
}

TEST_F(AutoExpandTest, NonAsciiCharactersExpandAndCountAsOne) {
  for (const bool sorted : {false, true}) {
    // Ö takes two bytes but counts as one position, hence 1 and 5 for the six characters of
    // Ölberg. The literal for Ç is split because the hex escape would otherwise swallow the a
    // after it.
    Focused({"Oslo", "\xc3\x96lberg", "\xc3\x87" "a va", "Caen"}, sorted);
    const int olberg = list->ListItems()->IndexOf("\xc3\x96lberg");
    const int cava = list->ListItems()->IndexOf("\xc3\x87" "a va");
    Run({{"\xc3\xb6", {"\xc3\x96lberg", 1, 5, olberg}}, {"L", {"\xc3\x96lberg", 2, 4, olberg}}});
    list->SetText("");
    Run({{"\xc3\xa7", {"\xc3\x87" "a va", 1, 4, cava}}});
    delete list;
  }
}

TEST_F(AutoExpandTest, WithoutAutoExpandTheEditInsertsTheCharacter) {
  Focused(kLandmarks);
  list->SetAutoExpand(false);
  // The text stays in lower case as typed and no item gets selected.
  Run({{"mo", {"mo", 2, 0, -1}}});
  EXPECT_TRUE(list->PendingChange());
  EXPECT_TRUE(events->Log.empty());
}

}  // namespace
}  // namespace kavro_drop_lst_test
