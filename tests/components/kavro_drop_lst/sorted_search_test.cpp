// The sorted search behind auto-expand, against a plain lower-bound search in the same
// case-insensitive order over many random sorted lists: an equal item when there is one, else the
// first item that sorts after the text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "components/kavro_drop_lst/drop_list.h"
#include "library/classes/string_list.h"
#include "library/classes/string_utils.h"

namespace kavro_drop_lst_test {
namespace {

std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> pieces = {"a", "B", "b", "c", " ", "_", "\xc3\xa4", "\xc3\x84", "Z"};
  std::string s;
  const int length = std::uniform_int_distribution<int>(1, 4)(random);
  for (int i = 0; i < length; ++i) {
    s += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
  }
  return s;
}

TEST(SortedSearchTest, FindsAnEqualItemOrTheFirstThatSortsAfterAsALowerBoundDoes) {
  std::mt19937 random(13);
  TStringList items;
  items.SetSorted(true);
  items.SetDuplicates(dupAccept);
  for (int round = 0; round < 3000; ++round) {
    items.Clear();
    const int count = std::uniform_int_distribution<int>(0, round % 3 == 0 ? 3 : 60)(random);
    for (int i = 0; i < count; ++i) items.Add(RandomText(random));
    const std::string s = RandomText(random);
    int lowerBound = 0;
    while (lowerBound < count && AnsiCompareText(items.Strings(lowerBound), s) < 0) ++lowerBound;
    const bool equal = lowerBound < count && AnsiCompareText(items.Strings(lowerBound), s) == 0;
    int index = -1;
    const bool found = TKavroDropList::FindSortedItem(&items, s, index);
    ASSERT_EQ(found, equal) << s << " in " << items.CommaText();
    if (found) {
      ASSERT_EQ(AnsiCompareText(items.Strings(index), s), 0) << s << " in " << items.CommaText();
    } else {
      ASSERT_EQ(index, lowerBound) << s << " in " << items.CommaText();
    }
  }
}

}  // namespace
}  // namespace kavro_drop_lst_test
