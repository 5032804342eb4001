// The items of a string list, in list order, in blocks of a few hundred: an insert or a delete
// moves the items of one block only, so changing a list of a million costs what changing one of a
// thousand does, while reading an index stays a short search over the blocks' first indices.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

class TObject;

struct TStringItem {
  TStringItem() = default;
  // Lets the blocks build an item in its place (emplace), which aggregates cannot with every
  // compiler the project builds with.
  TStringItem(const std::string& s, TObject* object) : FString(s), FObject(object) {}

  std::string FString;
  TObject* FObject = nullptr;
};

class TStringItemBlocks {
 public:
  int Size() const { return FSize; }
  bool Empty() const { return FSize == 0; }

  // Each wants 0 <= index < Size().
  TStringItem& At(int index);
  const TStringItem& At(int index) const;

  void Append(TStringItem item);
  // 0 <= index <= Size(). Copies the string straight into its place.
  void Insert(int index, const std::string& s, TObject* object);
  void Insert(int index, TStringItem item);
  // Takes the item out and returns it.
  TStringItem Erase(int index);
  void Clear();

  // Calls fn(item) for every item in order.
  template <typename F>
  void ForEach(F fn) const {
    for (const Block& block : FBlocks) {
      for (const TStringItem& item : block) fn(item);
    }
  }
  template <typename F>
  void ForEach(F fn) {
    for (Block& block : FBlocks) {
      for (TStringItem& item : block) fn(item);
    }
  }
  // The index of the first item for which fn(item) is true, or -1; later items are not visited.
  template <typename F>
  int FindIf(F fn) const {
    int index = 0;
    for (const Block& block : FBlocks) {
      for (const TStringItem& item : block) {
        if (fn(item)) return index;
        ++index;
      }
    }
    return -1;
  }
  // For items ordered so that less(item) holds for a first run of them only: the index of the
  // first item for which it does not hold (Size() when it holds for all). Halves over the blocks'
  // last items, then inside one block, so no probe looks an index up.
  template <typename Less>
  int LowerBound(Less less) const {
    const auto block =
        std::partition_point(FBlocks.begin(), FBlocks.end(), [&less](const Block& b) { return less(b.back()); });
    if (block == FBlocks.end()) return FSize;
    const auto item = std::partition_point(block->begin(), block->end(), less);
    return FFirsts[static_cast<std::size_t>(block - FBlocks.begin())] + static_cast<int>(item - block->begin());
  }
  // Puts the items in the order `order` gives (a permutation of the indices).
  void Permute(const std::vector<int>& order);

 private:
  // Blocks grow to twice this before they split; appending fills them to this.
  static constexpr std::size_t kBlockSize = 512;
  using Block = std::vector<TStringItem>;

  struct Position {
    std::size_t block;
    std::size_t offset;
  };
  Position Locate(int index) const;
  // The last block, with room for one more item.
  Block& BlockToAppendTo();
  // After an item went into the block at `block`: splits it when too big, renumbers the rest.
  void Inserted(std::size_t block);
  void Renumber(std::size_t fromBlock);

  std::vector<Block> FBlocks;
  std::vector<int> FFirsts;  // the index of each block's first item
  int FSize = 0;
};
