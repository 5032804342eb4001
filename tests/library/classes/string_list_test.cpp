/*
 * Checks what a string list promises about sorting and searching, duplicates, index errors, change
 * events, moves, its text forms and the objects it carries. The helpers turn behaviour into values
 * to compare: Items copies the strings, ErrorOf turns a list error into its message, and
 * TChangeLog writes "<" for changing and ">" for changed. TLoggingList overrides the virtual
 * Delete and Insert to show which path Move takes. A change log is attached after the setup, so
 * that it holds only the changes under test.
 */
#include "library/classes/string_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "library/classes/exceptions.h"
#include "library/classes/string_utils.h"

namespace {

// Returns a copy, so the result stays a fixed reference while the list goes on changing.
std::vector<std::string> Items(const TStrings& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.Strings(i));
  return items;
}

// Records the change events of a list.
class TChangeLog : public TObject {
 public:
  // Hooks both events, so a complete change reads "<>" and a lone "<" means that an update bracket
  // is still open.
  explicit TChangeLog(TStringList& list) {
    list.SetOnChanging(TNotifyEvent(this, &TChangeLog::Changing));
    list.SetOnChange(TNotifyEvent(this, &TChangeLog::Changed));
  }
  void Changing(TObject*) { Events += "<"; }
  void Changed(TObject*) { Events += ">"; }
  std::string Events;
};

// Catches list errors only. Another kind of exception passes through and fails the test instead of
// being taken for a message.
template <typename F>
std::string ErrorOf(F action) {
  try {
    action();
  } catch (const EStringListError& e) {
    return e.Message();
  }
  return "no error";
}

// Mixed case and shared beginnings make the order depend on the comparison. Ignoring case it is
// cabernet, Cabernet Blanc, CABERNET SAUVIGNON, Cannonau Riserva, Merlot, merlot 2, Zinfandel,
// with no two equal.
const std::vector<std::string> kWines = {"Zinfandel",      "cabernet", "CABERNET SAUVIGNON", "Merlot",
                                         "Cabernet Blanc", "merlot 2", "Cannonau Riserva"};

TEST(StringListTest, InsertIntoASortedListIsRefused) {
  TStringList list;
  list.SetSorted(true);
  list.Add("b");
  // Insert and SetStrings put a string at a place the caller chose, which could break the order,
  // so a sorted list refuses both. Add is allowed because the list picks the place itself.
  EXPECT_EQ(ErrorOf([&] { list.Insert(0, "a"); }), "Operation not allowed on sorted string list");
  EXPECT_EQ(ErrorOf([&] { list.SetStrings(0, "a"); }), "Operation not allowed on sorted string list");
  list.Add("a");
  EXPECT_EQ(ErrorOf([&] { list.Move(0, 1); }), "Operation not allowed on sorted string list");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"})) << "nothing lost";
}

TEST(StringListTest, DuplicatesFollowTheRuleIgnoringCase) {
  struct Case {
    TDuplicates rule;
    int count;
    std::string error;
  };
  const Case cases[] = {
      {dupIgnore, 2, "no error"}, {dupAccept, 3, "no error"}, {dupError, 2, "String list does not allow duplicates"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(c.rule);
    list.Add("Merlot");
    list.Add("Cabernet");
    int index = -1;
    // Cabernet is already at index 0, ahead of Merlot. The rule decides whether CABERNET is
    // dropped, added as a third item or refused. After a throw the assignment has not happened, so
    // index stays -1.
    EXPECT_EQ(ErrorOf([&] { index = list.Add("CABERNET"); }), c.error);
    EXPECT_EQ(list.Count(), c.count);
    if (c.rule == dupIgnore) {
      EXPECT_EQ(index, 0) << "the existing item's index";
    }
  }
}

TEST(StringListTest, UnsortedListsTakeDuplicatesAtTheEnd) {
  TStringList list;
  // The duplicates rule takes effect only in a sorted list, so even dupError lets the second "b"
  // in here, at index 1.
  list.SetDuplicates(dupError);
  list.Add("b");
  EXPECT_EQ(list.Add("b"), 1);
  EXPECT_EQ(list.Add("a"), 2);
}

TEST(StringListTest, FindAgreesWithSortOnMixedCase) {
  for (bool caseSensitive : {false, true}) {
    SCOPED_TRACE(caseSensitive ? "case-sensitive" : "ignoring case");
    TStringList list;
    list.SetCaseSensitive(caseSensitive);
    for (const std::string& wine : kWines) list.Add(wine);
    // Sorts the items that are already there. The list built further down is sorted from the start
    // and has each Add find its place, so both ways are covered.
    list.SetSorted(true);
    for (int i = 1; i < list.Count(); ++i) {
      // No two wines are equal ignoring case, so in that run each neighbour must compare strictly
      // below the next. The case-sensitive run also lets a result of 0 pass.
      EXPECT_LT(AnsiCompareText(list.Strings(i - 1), list.Strings(i)), caseSensitive ? 1 : 0)
          << list.Strings(i - 1) << " before " << list.Strings(i);
    }
    for (const std::string& wine : kWines) {
      int index = -1;
      ASSERT_TRUE(list.Find(wine, index)) << wine;
      EXPECT_EQ(list.Strings(index), wine);
      EXPECT_EQ(list.IndexOf(wine), index);
    }
    // Items added later go where Find says, so the order holds.
    list.Add("Cabernet Franc");
    list.Add("CANNONAU");
    for (int i = 1; i < list.Count(); ++i) {
      int index = -1;
      ASSERT_TRUE(list.Find(list.Strings(i), index));
      EXPECT_EQ(index, i) << list.Strings(i);
    }
  }
  TStringList ignoringCase;
  ignoringCase.SetSorted(true);
  for (const std::string& wine : kWines) ignoringCase.Add(wine);
  EXPECT_EQ(ignoringCase.IndexOf("CABERNET BLANC"), 1);
  EXPECT_EQ(ignoringCase.Strings(0), "cabernet");
  int place = -1;
  // A miss still sets the index, to the place where the text would go: cabernet is 0, Cabernet
  // Blanc is 1, so Cabernet Franc belongs at 2.
  EXPECT_FALSE(ignoringCase.Find("Cabernet Franc", place));
  EXPECT_EQ(place, 2) << "between Cabernet Blanc and CABERNET SAUVIGNON";
}

TEST(StringListTest, FindWithDupAcceptGivesTheFirstOfEqualItems) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  for (const char* s : {"b", "a", "B", "c", "b"}) list.Add(s);
  int index = -1;
  // The sorted list holds "a", then three items equal to "b" ignoring case at 1 to 3, then "c".
  // Find must give the first of the three, not just one of them.
  ASSERT_TRUE(list.Find("b", index));
  EXPECT_EQ(index, 1);
}

// Thousands of items added one by one, so that the list's blocks split unevenly, with duplicates
// and mixed case: for items and for texts between them, Find gives the lower bound of the list's
// order and tells whether an equal item is there.
TEST(StringListTest, FindIsTheLowerBoundAcrossManyBlocks) {
  std::mt19937 random(7);
  const std::string letters = "aAbBcC -é";
  const auto text = [&] {
    std::string s;
    for (std::size_t n = 1 + random() % 4; n > 0; --n) {
      // The last letter takes two bytes in UTF-8. Leaving out the final index means that only its
      // first byte can be drawn, and the next line then adds the whole letter, so no text holds
      // half a character.
      const std::size_t at = random() % (letters.size() - 1);
      s += letters[at] == '\xC3' ? "é" : std::string(1, letters[at]);
    }
    return s;
  };
  for (bool caseSensitive : {false, true}) {
    SCOPED_TRACE(caseSensitive ? "case-sensitive" : "ignoring case");
    TStringList list;
    list.SetCaseSensitive(caseSensitive);
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    for (int i = 0; i < 3000; ++i) list.Add(text());
    const std::vector<std::string> items = Items(list);
    const auto compare = [caseSensitive](const std::string& a, const std::string& b) {
      return caseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
    };
    for (int probe = 0; probe < 400; ++probe) {
      // Odd probes take an item from the list and are sure to be found. Even ones make up a new
      // text, which may be missing or lie beyond the last item, where the bound is the item count.
      const std::string s = probe % 2 ? items[random() % items.size()] : text();
      const auto bound = std::lower_bound(
          items.begin(), items.end(), s, [&](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
      int index = -1;
      const bool found = list.Find(s, index);
      ASSERT_EQ(index, bound - items.begin()) << s;
      ASSERT_EQ(found, bound != items.end() && compare(*bound, s) == 0) << s;
    }
  }
}

TEST(StringListTest, ChangingCaseSensitivityResortsASortedList) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  for (const char* s : {"b", "B", "a", "A"}) list.Add(s);
  // Until now "b" and "B" counted as equal and lay in the order they were added. From here they
  // differ, so the list has to be sorted anew, or Find would search by an order that the items do
  // not follow.
  list.SetCaseSensitive(true);
  for (const char* s : {"a", "A", "b", "B"}) {
    int index = -1;
    EXPECT_TRUE(list.Find(s, index)) << s;
    EXPECT_EQ(list.Strings(index), s);
  }
}

TEST(StringListTest, IndexErrorsNameTheIndex) {
  TStringList list;
  list.Add("only");
  struct Case {
    const char* what;
    std::function<void()> action;
    const char* message;
  };
  // With one item, index 0 is the only valid one, except that Insert also takes 1, the place after
  // the end. Exchange and Move have a valid first index here, so the message must name the second.
  // A refused call leaves the list as it was.
  const std::vector<Case> cases = {
      {"Strings", [&] { list.Strings(1); }, "List index out of bounds (1)"},
      {"Objects", [&] { list.Objects(-1); }, "List index out of bounds (-1)"},
      {"Delete", [&] { list.Delete(5); }, "List index out of bounds (5)"},
      {"Insert", [&] { list.Insert(2, "x"); }, "List index out of bounds (2)"},
      {"Put", [&] { list.SetStrings(1, "x"); }, "List index out of bounds (1)"},
      {"Exchange", [&] { list.Exchange(0, 3); }, "List index out of bounds (3)"},
      {"Move", [&] { list.Move(0, 1); }, "List index out of bounds (1)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(c.action), c.message) << c.what;
    EXPECT_EQ(Items(list), std::vector<std::string>{"only"}) << c.what;
  }
  EXPECT_NO_THROW(list.Insert(1, "end")) << "inserting at Count appends";
}

TEST(StringListTest, EachChangeReportsChangingThenChanged) {
  TStringList list;
  TChangeLog log(list);
  list.Add("a");
  list.Insert(0, "b");
  list.SetStrings(1, "c");
  list.Exchange(0, 1);
  list.Delete(0);
  list.Clear();
  list.Clear();  // empty: nothing to report
  EXPECT_EQ(log.Events, "<><><><><><>");
}

TEST(StringListTest, AnUpdateBracketReportsExactlyOneChange) {
  TStringList list;
  TChangeLog log(list);
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("a");
  list.Add("b");
  list.Delete(0);
  // Brackets nest by counting. The first BeginUpdate reports changing at once, and only the
  // EndUpdate that brings the count back to 0 reports changed.
  list.EndUpdate();
  EXPECT_EQ(log.Events, "<") << "the inner EndUpdate reports nothing";
  list.EndUpdate();
  EXPECT_EQ(log.Events, "<>");

  log.Events.clear();
  list.BeginUpdate();
  list.EndUpdate();
  EXPECT_EQ(log.Events, "<>") << "even when nothing changed";
  // The count must not drop below 0, or the next BeginUpdate would no longer open a bracket at the
  // outermost level.
  list.EndUpdate();  // unmatched: ignored
  EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(StringListTest, AssignAndSetTextReportOneChange) {
  TStringList source;
  source.SetText("x\ny\nz");
  TStringList list;
  list.Add("old");
  TChangeLog log(list);
  // One old item goes and three new ones come, yet listeners see a single pair of events.
  list.Assign(&source);
  EXPECT_EQ(log.Events, "<>");
  EXPECT_TRUE(list.Equals(&source));
  log.Events.clear();
  list.SetText("a\r\nb");
  EXPECT_EQ(log.Events, "<>");
}

// Logs the primitives Move goes through. With AcceptSorted its Insert takes items into a sorted
// list too, as a list that keeps its items elsewhere may.
class TLoggingList : public TStringList {
 public:
  void Delete(int index) override {
    Log.push_back("Delete " + std::to_string(index));
    TStringList::Delete(index);
  }
  // Logs before acting, so a refused insertion shows up in the log as well.
  void Insert(int index, const std::string& s) override {
    Log.push_back("Insert " + std::to_string(index) + " " + s);
    if (AcceptSorted && Sorted()) {
      // InsertItem goes past the check that makes TStringList::Insert refuse a sorted list. It
      // passes no object, so Move has to attach the moved item's object itself afterwards.
      InsertItem(index, s, nullptr);
    } else {
      TStringList::Insert(index, s);
    }
  }
  bool AcceptSorted = false;
  std::vector<std::string> Log;
};

// Tells when it is freed.
class TTracked : public TObject {
 public:
  // Keeps a reference to the caller's flag, so the flag has to outlive the object.
  explicit TTracked(bool& freed) : FFreed(freed) {}
  ~TTracked() override { FFreed = true; }

 private:
  bool& FFreed;
};

TEST(StringListTest, MoveGoesThroughTheVirtualDeleteAndInsert) {
  TLoggingList list;
  TObject tagA;
  list.AddObject("a", &tagA);
  list.Add("b");
  list.Add("c");
  EXPECT_TRUE(list.Log.empty()) << "Add inserts the item itself, not through the virtual Insert";
  TChangeLog log(list);
  // The target index counts after the removal: without "a" the list is b, c, and inserting at 2
  // puts "a" at the end.
  list.Move(0, 2);
  EXPECT_EQ(list.Log, (std::vector<std::string>{"Delete 0", "Insert 2 a"}));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(list.Objects(2), &tagA) << "the object moves with its string";
  EXPECT_EQ(log.Events, "<>") << "inside one update bracket";
  list.Log.clear();
  // Moving an item to its own place must not touch the list, so neither primitive is called.
  list.Move(1, 1);
  EXPECT_TRUE(list.Log.empty());
}

TEST(StringListTest, MoveInASortedListMovesOnlyWhereTheInsertAccepts) {
  struct Case {
    bool acceptSorted;
    std::string error;
    std::vector<std::string> items;
    int objectIndex;
  };
  // Both lists start as a, b, c. If the insertion is accepted, "a" ends at 2, out of sorted order;
  // if it is refused, "a" and its object are back at 0.
  const Case cases[] = {
      {true, "no error", {"b", "c", "a"}, 2},
      {false, "Operation not allowed on sorted string list", {"a", "b", "c"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acceptSorted ? "insert accepts" : "insert refuses");
    TLoggingList list;
    list.AcceptSorted = c.acceptSorted;
    list.SetSorted(true);
    TObject tagA;
    list.AddObject("a", &tagA);
    list.Add("b");
    list.Add("c");
    TChangeLog log(list);
    EXPECT_EQ(ErrorOf([&] { list.Move(0, 2); }), c.error);
    // The log is the same in both cases. After a refusal the item returns without a further call
    // to the virtual Insert, which would refuse it again.
    EXPECT_EQ(list.Log, (std::vector<std::string>{"Delete 0", "Insert 2 a"}));
    EXPECT_EQ(Items(list), c.items) << "nothing lost";
    EXPECT_EQ(list.Objects(c.objectIndex), &tagA) << "the object stays with its string";
    EXPECT_EQ(log.Events, "<>") << "one update bracket, closed with the item in place";
  }
}

TEST(StringListTest, MoveKeepsAnOwnedObjectAlive) {
  bool freed = false;
  {
    TStringList list;
    // From here on Delete frees the object of the item it removes. Move goes through Delete, so it
    // has to suspend the ownership for that step and restore it before it returns.
    list.SetOwnsObjects(true);
    auto* tracked = new TTracked(freed);
    list.AddObject("a", tracked);
    list.Add("b");
    list.Move(0, 1);
    EXPECT_FALSE(freed) << "the Delete inside Move must not free it";
    EXPECT_EQ(list.Objects(1), tracked);
    EXPECT_TRUE(list.OwnsObjects());
  }
  EXPECT_TRUE(freed) << "still owned after the move";
}

TEST(StringListTest, SortReportsAChangeOnlyForTwoOrMoreItems) {
  struct Case {
    std::vector<std::string> items;
    std::string events;
  };
  // The number of items decides, not whether one changes its place: "a", "b" is in order already
  // and still reports a change.
  const std::vector<Case> cases = {{{}, ""}, {{"a"}, ""}, {{"b", "a"}, "<>"}, {{"a", "b"}, "<>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.size());
    TStringList list;
    for (const std::string& s : c.items) list.Add(s);
    TChangeLog log(list);
    list.Sort();
    EXPECT_EQ(log.Events, c.events);
    log.Events.clear();
    // Sort alone does not mark the list as sorted, so SetSorted sorts once more and reports the
    // same events again. Only then does a further Sort do nothing.
    list.SetSorted(true);
    EXPECT_EQ(log.Events, c.events) << "SetSorted sorts first";
    log.Events.clear();
    list.Sort();
    EXPECT_EQ(log.Events, "") << "an already sorted list does not sort again";
  }
}

TEST(StringListTest, SortGivesTheOrderOfTheComparisonAndKeepsEqualItemsInOrder) {
  // Texts long enough to differ only after the sort's keys, case variants, and some that the
  // collator alone orders (accents, a sharp s, a tab).
  const std::vector<std::string> pieces = {"a", "A", "b", "B", "z", " ", "-", "_", "0", "9", "é", "ß", "\t"};
  std::mt19937 random(7);
  for (const bool caseSensitive : {false, true}) {
    for (const bool asciiOnly : {true, false}) {
      SCOPED_TRACE(std::string(caseSensitive ? "case-sensitive" : "ignoring case") +
                   (asciiOnly ? ", ASCII" : ", mixed"));
      TStringList list;
      list.SetCaseSensitive(caseSensitive);
      for (int i = 0; i < 3000; ++i) {
        // Half of the texts share a beginning of 16 characters, so they differ only after it. Up
        // to 21 random pieces follow, and the first ten pieces are the ones used in the ASCII run.
        std::string s = random() % 2 ? "Kavro drop list " : "";
        const int length = static_cast<int>(random() % 22);
        for (int k = 0; k < length; ++k) s += pieces[random() % (asciiOnly ? 10 : pieces.size())];
        // The object remembers where the item was.
        list.AddObject(s, reinterpret_cast<TObject*>(static_cast<std::intptr_t>(i + 1)));
      }
      list.Sort();
      for (int i = 1; i < list.Count(); ++i) {
        const int c = caseSensitive ? AnsiCompareStr(list.Strings(i - 1), list.Strings(i))
                                    : AnsiCompareText(list.Strings(i - 1), list.Strings(i));
        ASSERT_LE(c, 0) << list.Strings(i - 1) << " before " << list.Strings(i);
        // Items that compare equal must still have rising numbers, which shows that the sort is
        // stable.
        if (c == 0) {
          ASSERT_LT(list.Objects(i - 1), list.Objects(i)) << "equal items in their old order";
        }
      }
    }
  }
}

TEST(StringListTest, CustomSortUsesTheGivenOrderAndSurvivesABadComparison) {
  TStringList list;
  for (const char* s : {"bb", "a", "ccc", "dddd", "e"}) list.Add(s);
  // The comparison gets two indexes, and a negative result puts the first one ahead. For "bb" and
  // "a" it gives 1 - 2 = -1, so the longer text leads; "a" and "e" give 0 and keep their order.
  list.CustomSort([](TStringList* l, int i, int j) {
    return static_cast<int>(l->Strings(j).size()) - static_cast<int>(l->Strings(i).size());
  });
  EXPECT_EQ(Items(list), (std::vector<std::string>{"dddd", "ccc", "bb", "a", "e"})) << "longest first, stable";
  // Claims that each item comes before the other, which no order can satisfy. The resulting order
  // is left open, but no item may be lost or doubled.
  list.CustomSort([](TStringList*, int, int) { return -1; });
  EXPECT_EQ(list.Count(), 5) << "an inconsistent comparison still gives every item back";
}

TEST(StringListTest, TextJoinsWithLineBreaksAndSplitsOnAnyOfThem) {
  TStringList list;
  // A carriage return followed by a line feed is one break, so the two pairs before "six" enclose
  // exactly one empty line.
  list.SetText("one\r\ntwo\nthree\rfour\r\n\r\nsix");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n\r\nsix\r\n");
  for (const std::vector<std::string>& items :
       std::vector<std::vector<std::string>>{{}, {""}, {"", ""}, {"a", ""}, {"é", "ünï", " spaced "}}) {
    TStringList source;
    for (const std::string& s : items) source.Add(s);
    TStringList copy;
    // Text ends every item with a break, the last one too, and SetText does not take that final
    // break for another item. So no items give an empty text, one empty item gives a single break,
    // and both come back as they were.
    copy.SetText(source.Text());
    EXPECT_EQ(Items(copy), items) << source.Text();
  }
}

TEST(StringListTest, CommaTextQuotesWhatNeedsIt) {
  TStringList list;
  for (const char* s : {"plain", "two words", "say \"hi\"", "a,b", ""}) list.Add(s);
  // A space, a quote or a comma makes an item need quotes, and quotes inside it are doubled. The
  // empty last item shows only as the trailing comma, which the reading below turns into an item
  // again.
  EXPECT_EQ(list.CommaText(), "plain,\"two words\",\"say \"\"hi\"\"\",\"a,b\",");
  TStringList copy;
  copy.SetCommaText(list.CommaText());
  EXPECT_EQ(Items(copy), Items(list));
  // Outside quotes spaces separate items as well, and a comma with spaces around it counts as one
  // separator. A quote that is never closed runs to the end of the text.
  copy.SetCommaText("  x ,y z, \"open");
  EXPECT_EQ(Items(copy), (std::vector<std::string>{"x", "y", "z", "open"}));
  copy.SetCommaText("\"\"");
  EXPECT_EQ(Items(copy), std::vector<std::string>{""});
  // A lone empty item has to be written with quotes, since without them the text would be empty
  // and the item could not be seen.
  EXPECT_EQ(copy.CommaText(), "\"\"");
}

TEST(StringListTest, NamesAndValues) {
  TStringList list;
  list.SetText("Color=clRed\nWidth=85\nno pair");
  EXPECT_EQ(list.IndexOfName("WIDTH"), 1);
  EXPECT_EQ(list.Values("color"), "clRed");
  // A line without an equals sign has no name, so its name is empty. A missing name likewise gives
  // an empty value instead of an error.
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.Values("missing"), "");
}

TEST(StringListTest, ObjectsAreOwnedOnlyWhenAsked) {
  struct TTracked : TObject {
    explicit TTracked(int* live) : FLive(live) { ++*FLive; }
    ~TTracked() override { --*FLive; }
    int* FLive;
  };
  int live = 0;
  TTracked kept(&live);
  {
    TStringList list;
    // This object lives on the stack and the list is not told to own its objects, so the end of
    // the list must leave it alone.
    list.AddObject("kept", &kept);
    TStringList owning;
    owning.SetOwnsObjects(true);
    owning.AddObject("a", new TTracked(&live));
    owning.AddObject("b", new TTracked(&live));
    owning.AddObject("c", new TTracked(&live));
    // Four objects live at this point: kept, a, b and c. Delete frees "a", which leaves 3, and
    // Clear frees the other two, which leaves only kept.
    owning.Delete(0);
    EXPECT_EQ(live, 3);
    owning.Clear();
    EXPECT_EQ(live, 1);
    // Left in the list on purpose: the destructor at the end of this scope must free it, which
    // brings the count from 2 back to 1.
    owning.AddObject("d", new TTracked(&live));
  }
  EXPECT_EQ(live, 1);
}

}  // namespace
