// The block storage of string lists against a plain vector: inserts, deletes and reads at random
// places, across block splits and emptied blocks, and a permutation.
#include "library/classes/string_item_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the blocks against the model by every way of reading: ForEach for the full order, At on
// every 97th item, and FindIf. An ASSERT in a helper leaves only the helper, so the calling test
// runs on after a failure.
void ExpectSame(const TStringItemBlocks& blocks, const std::vector<std::string>& model) {
  ASSERT_EQ(blocks.Size(), static_cast<int>(model.size()));
  std::vector<std::string> inOrder;
  blocks.ForEach([&](const TStringItem& item) { inOrder.push_back(item.FString); });
  ASSERT_EQ(inOrder, model);
  for (int i = 0; i < blocks.Size(); i += 97) ASSERT_EQ(blocks.At(i).FString, model[static_cast<std::size_t>(i)]);
  ASSERT_EQ(blocks.FindIf([](const TStringItem&) { return false; }), -1);
  if (blocks.Empty()) return;
  // FindIf counts across blocks and stops at the first hit.
  for (int probe : {0, blocks.Size() / 2, blocks.Size() - 1}) {
    int visited = 0;
    // The counter makes the predicate true on call number probe + 1, and the address comparison
    // shows that FindIf passes the stored item itself, the same one At gives. For probe 0 exactly
    // one item is visited.
    ASSERT_EQ(blocks.FindIf([&](const TStringItem& item) { return visited++ == probe && &item == &blocks.At(probe); }),
              probe);
    ASSERT_EQ(visited, probe + 1);
  }
}

TEST(StringItemBlocksTest, FollowsAVectorThroughRandomInsertsAndDeletes) {
  // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
  std::mt19937 random(11);
  TStringItemBlocks blocks;
  std::vector<std::string> model;
  for (int i = 0; i < 3000; ++i) {
    const std::string s = std::to_string(i);
    blocks.Append(TStringItem{s, nullptr});
    model.push_back(s);
  }
  ExpectSame(blocks, model);
  // Inserts crowded into one place split its block again and again; deletes then empty blocks.
  for (int round = 0; round < 4000; ++round) {
    const bool crowd = round < 1500;
    const int size = static_cast<int>(model.size());
    if (crowd || random() % 3 != 0) {
      // The first 1500 rounds insert at 1000 and grow the list from 3000 to 4500. Later places run
      // from 0 to size inclusive, so appending is covered too. The 2500 rounds left cannot empty
      // the list, so the modulo by size below never divides by zero.
      const int at = crowd ? 1000 : static_cast<int>(random() % static_cast<unsigned>(size + 1));
      const std::string s = "n" + std::to_string(round);
      blocks.Insert(at, TStringItem{s, nullptr});
      model.insert(model.begin() + at, s);
    } else {
      const int at = static_cast<int>(random() % static_cast<unsigned>(size));
      EXPECT_EQ(blocks.Erase(at).FString, model[static_cast<std::size_t>(at)]);
      model.erase(model.begin() + at);
    }
  }
  ExpectSame(blocks, model);
  // Empties the storage from the front, then appends, since it must still be usable with nothing
  // left in it.
  while (!model.empty()) {
    blocks.Erase(0);
    model.erase(model.begin());
  }
  ExpectSame(blocks, model);
  blocks.Append(TStringItem{"again", nullptr});
  EXPECT_EQ(blocks.At(0).FString, "again");
}

TEST(StringItemBlocksTest, PermuteReordersEveryItem) {
  TStringItemBlocks blocks;
  std::vector<std::string> model;
  for (int i = 0; i < 1500; ++i) {
    blocks.Append(TStringItem{std::to_string(i), nullptr});
    model.push_back(std::to_string(i));
  }
  std::vector<int> order(model.size());
  // With 1500 items this gives 1499, 1498 and so on down to 0. A reversal is its own inverse, so
  // the outcome is the same whether an entry is read as an old or a new place.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(order.size() - 1 - i);
  blocks.Permute(order);
  std::reverse(model.begin(), model.end());
  ExpectSame(blocks, model);
}

}  // namespace
