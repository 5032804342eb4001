// Sorted lists long enough to span many blocks of items: searches by halves give the answers of a
// search from the top, items equal to each other keep the order they came in, and a list put out
// of order by LB_INSERTSTRING still answers as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/text/unicode.h"
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

constexpr int kItems = 1500;  // about three blocks

// Short words from a few letters, so that duplicates, equal-but-for-case texts and shared
// prefixes abound. Accents sort after the letters they sit on, so a prefix's matches no longer
// lie together: those lists take the search from the top.
std::string RandomWord(std::mt19937& random, bool accented) {
  static const std::vector<std::string> kPlain = {"a", "b", "A", "B", "c", " ", "-"};
  static const std::vector<std::string> kAccented = {"a", "b", "A", "à", "À", "é", " ", "-"};
  const std::vector<std::string>& letters = accented ? kAccented : kPlain;
  std::string word;
  const int length = static_cast<int>(random() % 5);
  for (int i = 0; i < length; ++i) word += letters[random() % letters.size()];
  return word;
}

class ListBoxSortedSearchTest : public ListBoxTest {
 protected:
  std::vector<std::string> All() const {
    std::vector<std::string> items;
    for (int i = 0; i < Send(LB_GETCOUNT); ++i) items.push_back(Text(i));
    return items;
  }

  LRESULT AddString(const std::string& text) const {
    return Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }

  // The search from the top: the first match after `after` in list order, wrapping round.
  static LRESULT LinearFind(const std::vector<std::string>& items, int after, const std::string& text, bool exact) {
    const int count = static_cast<int>(items.size());
    const int start = (after < -1 || after >= count) ? 0 : after + 1;
    for (int step = 0; step < count; ++step) {
      const int index = (start + step) % count;
      const std::string& item = items[static_cast<std::size_t>(index)];
      if (exact ? text::CompareTextIgnoreCase(item, text) == 0 : text::StartsWithIgnoreCase(item, text)) return index;
    }
    return LB_ERR;
  }

  // Every search of `queries` from starts all over the list, each compared with LinearFind.
  void ExpectSearchesAgree(const std::vector<std::string>& queries, std::mt19937& random) {
    const std::vector<std::string> items = All();
    const int count = static_cast<int>(items.size());
    for (const std::string& query : queries) {
      const int starts[] = {-2, -1, 0, static_cast<int>(random() % count), count - 2, count - 1, count, 100000};
      for (int after : starts) {
        const auto wParam = static_cast<WPARAM>(after);
        const auto lParam = reinterpret_cast<LPARAM>(query.c_str());
        ASSERT_EQ(Send(LB_FINDSTRING, wParam, lParam), LinearFind(items, after, query, false))
            << "LB_FINDSTRING \"" << query << "\" after " << after;
        ASSERT_EQ(Send(LB_FINDSTRINGEXACT, wParam, lParam), LinearFind(items, after, query, true))
            << "LB_FINDSTRINGEXACT \"" << query << "\" after " << after;
      }
      const LRESULT selected = Send(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(query.c_str()));
      ASSERT_EQ(selected, LinearFind(items, -1, query, false)) << "LB_SELECTSTRING \"" << query << "\"";
      if (selected != LB_ERR) {
        ASSERT_EQ(Send(LB_GETCURSEL), selected);
      }
    }
  }

  std::vector<std::string> Queries(std::mt19937& random, bool accented) const {
    std::vector<std::string> queries = {"", "a", "A", "b", "ab", "a-", " ", "zz", "à", "é", "aé"};
    const std::vector<std::string> items = All();
    for (int i = 0; i < 60; ++i) {
      const std::string& item = items[random() % items.size()];
      queries.push_back(item);
      queries.push_back(item.substr(0, item.size() / 2));
      queries.push_back(RandomWord(random, accented));
    }
    return queries;
  }
};

struct Kind {
  const char* name;
  bool accented;
  bool disordered;  // LB_INSERTSTRING put items where they do not sort
};

const Kind kKinds[] = {
    {"plain, in order", false, false},
    {"accented, in order", true, false},
    {"plain, out of order", false, true},
    {"accented, out of order", true, true},
};

TEST_F(ListBoxSortedSearchTest, SearchesAnswerAsASearchFromTheTop) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    CreateList(LBS_SORT, RECT{0, 0, 200, 200});
    std::mt19937 random(kind.accented ? 7 : 3);
    for (int i = 0; i < kItems; ++i) AddString(RandomWord(random, kind.accented));
    if (kind.disordered) {
      for (int i = 0; i < 40; ++i) {
        const std::string word = "b" + RandomWord(random, kind.accented);
        Send(LB_INSERTSTRING, random() % kItems, reinterpret_cast<LPARAM>(word.c_str()));
      }
    }
    ExpectSearchesAgree(Queries(random, kind.accented), random);
    DestroyWindow(list_);
  }
}

// Out of order, LB_ADDSTRING still goes where the plain halving of the list lands.
TEST_F(ListBoxSortedSearchTest, AddingToAListOutOfOrderHalvesAsBefore) {
  CreateList(LBS_SORT, RECT{0, 0, 200, 200});
  std::mt19937 random(11);
  for (int i = 0; i < kItems; ++i) AddString(RandomWord(random, false));
  Send(LB_INSERTSTRING, 700, reinterpret_cast<LPARAM>("c-c-c"));
  Send(LB_INSERTSTRING, 20, reinterpret_cast<LPARAM>(" "));
  for (int i = 0; i < 200; ++i) {
    const std::vector<std::string> before = All();
    const std::string word = RandomWord(random, false);
    const auto expected = std::upper_bound(
        before.begin(), before.end(), word,
        [](const std::string& a, const std::string& b) { return text::CompareTextIgnoreCase(a, b) < 0; });
    ASSERT_EQ(AddString(word), expected - before.begin()) << "\"" << word << "\"";
  }
}

TEST_F(ListBoxSortedSearchTest, EqualTextsKeepTheOrderTheyCameIn) {
  CreateList(LBS_SORT, RECT{0, 0, 200, 200});
  std::mt19937 random(5);
  for (int i = 0; i < kItems; ++i) {
    const LRESULT index = AddString(RandomWord(random, i % 2 == 0));
    ASSERT_GE(index, 0);
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), i);
  }
  const std::vector<std::string> items = All();
  for (int i = 1; i < kItems; ++i) {
    const int order = text::CompareTextIgnoreCase(items[i - 1], items[i]);
    ASSERT_LE(order, 0) << "\"" << items[i - 1] << "\" before \"" << items[i] << "\" at " << i;
    if (order == 0) {
      ASSERT_LT(Send(LB_GETITEMDATA, i - 1), Send(LB_GETITEMDATA, i))
          << "equal texts \"" << items[i - 1] << "\" and \"" << items[i] << "\" at " << i;
    }
  }
}

// Type-ahead in a long sorted list finds what the search from the top finds.
TEST_F(ListBoxSortedSearchTest, TypeAheadFindsTheFirstMatchAfterTheCurrentItem) {
  CreateList(LBS_SORT, RECT{0, 0, 200, 200});
  std::mt19937 random(13);
  for (int i = 0; i < kItems; ++i) AddString("x" + RandomWord(random, false));
  const std::vector<std::string> items = All();
  SetFocus(list_);
  Send(LB_SETCURSEL, 900);
  Type("X");
  LRESULT expected = LinearFind(items, 900, "x", false);
  EXPECT_EQ(Send(LB_GETCURSEL), expected) << "a new search starts after the current item";
  Type("a");
  expected = LinearFind(items, static_cast<int>(expected) - 1, "xa", false);
  EXPECT_EQ(Send(LB_GETCURSEL), expected) << "a longer prefix may still match the current item";
  Type("-");
  expected = LinearFind(items, static_cast<int>(expected) - 1, "xa-", false);
  EXPECT_EQ(Send(LB_GETCURSEL), expected) << "\"xa-\"";
}

}  // namespace
}  // namespace listbox_test
