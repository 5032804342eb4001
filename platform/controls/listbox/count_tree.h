// Counts of a row of blocks as a Fenwick tree: the sum before a block and the block holding the
// n-th element in O(log blocks), one block's count changed in O(log blocks).
#pragma once

#include <cstddef>
#include <vector>

namespace listbox {

class CountTree {
 public:
  // Builds the tree afresh from `counts` (after blocks came or went). Allocates only when the
  // blocks outgrow what Reserve made room for.
  template <class Counts>
  void Rebuild(std::size_t blocks, Counts counts) {
    tree_.assign(blocks + 1, 0);
    for (std::size_t i = 1; i <= blocks; ++i) {
      tree_[i] += counts(i - 1);
      const std::size_t parent = i + (i & (~i + 1));
      if (parent <= blocks) tree_[parent] += tree_[i];
    }
  }
  void Reserve(std::size_t blocks) { tree_.reserve(blocks + 1); }
  // A block after the last, in O(log blocks). Allocates only as Rebuild does.
  void Append(int count);
  void Add(std::size_t block, int delta);
  // The elements in the blocks before `block`.
  int Before(std::size_t block) const;

  struct Position {
    std::size_t block = 0;
    int offset = 0;
  };
  // The block that holds element `index` (0 <= index < total) and where in it.
  Position Locate(int index) const;

  std::size_t CapacityBytes() const { return tree_.capacity() * sizeof(int); }
  void Clear() {
    tree_.clear();
    tree_.shrink_to_fit();
  }

 private:
  std::vector<int> tree_;  // 1-based
};

}  // namespace listbox
