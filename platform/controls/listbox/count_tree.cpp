/*
 * Maintains a 1-based Fenwick tree: node i sums as many blocks as its lowest set bit says, ending
 * with block i - 1. Add climbs to the wider nodes; Before strips low bits.
 */
#include "platform/controls/listbox/count_tree.h"

#include <bit>

namespace listbox {

void CountTree::Add(std::size_t block, int delta) {
  for (std::size_t i = block + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

void CountTree::Append(int count) {
  if (tree_.empty()) tree_.push_back(0);
  // The new node sums its own block and the blocks of its range before it.
  const std::size_t node = tree_.size();
  const std::size_t rangeStart = node - (node & (~node + 1));
  tree_.push_back(count + Before(node - 1) - Before(rangeStart));
}

int CountTree::Before(std::size_t block) const {
  int sum = 0;
  for (std::size_t i = block; i > 0; i -= i & (~i + 1)) sum += tree_[i];
  return sum;
}

CountTree::Position CountTree::Locate(int index) const {
  const std::size_t blocks = tree_.size() - 1;
  std::size_t at = 0;
  // Skips ranges whose sum is at most index, empty blocks included: counts 2, 0, 3 and index 2
  // give block 2, offset 0.
  for (std::size_t step = std::bit_floor(blocks); step != 0; step >>= 1) {
    if (at + step <= blocks && tree_[at + step] <= index) {
      at += step;
      index -= tree_[at];
    }
  }
  return Position{at, index};
}

}  // namespace listbox
