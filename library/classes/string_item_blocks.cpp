#include "library/classes/string_item_blocks.h"

#include <algorithm>
#include <utility>

TStringItemBlocks::Position TStringItemBlocks::Locate(int index) const {
  const auto after = std::upper_bound(FFirsts.begin(), FFirsts.end(), index);
  const std::size_t block = static_cast<std::size_t>(after - FFirsts.begin()) - 1;
  return {block, static_cast<std::size_t>(index - FFirsts[block])};
}

TStringItem& TStringItemBlocks::At(int index) {
  const Position at = Locate(index);
  return FBlocks[at.block][at.offset];
}

const TStringItem& TStringItemBlocks::At(int index) const {
  const Position at = Locate(index);
  return FBlocks[at.block][at.offset];
}

void TStringItemBlocks::Renumber(std::size_t fromBlock) {
  for (std::size_t b = std::max<std::size_t>(fromBlock, 1); b < FBlocks.size(); ++b) {
    FFirsts[b] = FFirsts[b - 1] + static_cast<int>(FBlocks[b - 1].size());
  }
}

TStringItemBlocks::Block& TStringItemBlocks::BlockToAppendTo() {
  if (FBlocks.empty() || FBlocks.back().size() >= kBlockSize) {
    Block block;
    block.reserve(kBlockSize);
    FBlocks.push_back(std::move(block));
    FFirsts.push_back(FSize);
  }
  return FBlocks.back();
}

void TStringItemBlocks::Append(TStringItem item) {
  BlockToAppendTo().push_back(std::move(item));
  ++FSize;
}

void TStringItemBlocks::Insert(int index, const std::string& s, TObject* object) {
  if (index == FSize) {
    BlockToAppendTo().emplace_back(s, object);
    ++FSize;
    return;
  }
  const Position at = Locate(index);
  Block& block = FBlocks[at.block];
  block.emplace(block.begin() + static_cast<std::ptrdiff_t>(at.offset), s, object);
  Inserted(at.block);
}

void TStringItemBlocks::Insert(int index, TStringItem item) {
  if (index == FSize) {
    Append(std::move(item));
    return;
  }
  const Position at = Locate(index);
  Block& block = FBlocks[at.block];
  block.insert(block.begin() + static_cast<std::ptrdiff_t>(at.offset), std::move(item));
  Inserted(at.block);
}

void TStringItemBlocks::Inserted(std::size_t at) {
  ++FSize;
  Block& block = FBlocks[at];
  if (block.size() > 2 * kBlockSize) {
    Block tail(std::make_move_iterator(block.begin() + kBlockSize), std::make_move_iterator(block.end()));
    block.erase(block.begin() + kBlockSize, block.end());
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(tail));
    FFirsts.insert(FFirsts.begin() + static_cast<std::ptrdiff_t>(at) + 1, 0);
  }
  Renumber(at + 1);
}

TStringItem TStringItemBlocks::Erase(int index) {
  const Position at = Locate(index);
  Block& block = FBlocks[at.block];
  TStringItem item = std::move(block[at.offset]);
  block.erase(block.begin() + static_cast<std::ptrdiff_t>(at.offset));
  --FSize;
  if (block.empty()) {
    FBlocks.erase(FBlocks.begin() + static_cast<std::ptrdiff_t>(at.block));
    FFirsts.erase(FFirsts.begin() + static_cast<std::ptrdiff_t>(at.block));
    if (!FFirsts.empty()) FFirsts[0] = 0;
  }
  Renumber(at.block);
  return item;
}

void TStringItemBlocks::Clear() {
  std::vector<Block>().swap(FBlocks);
  std::vector<int>().swap(FFirsts);
  FSize = 0;
}

void TStringItemBlocks::Permute(const std::vector<int>& order) {
  std::vector<TStringItem*> items;
  items.reserve(static_cast<std::size_t>(FSize));
  ForEach([&](TStringItem& item) { items.push_back(&item); });
  TStringItemBlocks sorted;
  for (const int from : order) sorted.Append(std::move(*items[static_cast<std::size_t>(from)]));
  *this = std::move(sorted);
}
