#include "platform/controls/listbox/list_items.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/text/unicode.h"

namespace listbox {
namespace {

// A block's items move on every insert into it, and the count tree is rebuilt whenever a block
// comes or goes: a few hundred items balance the two.
constexpr std::size_t kBlockItems = 256;

}  // namespace

ListItems::Position ListItems::Locate(int index) const {
  if (lastBlock_ >= 0) {
    const auto block = static_cast<std::size_t>(lastBlock_);
    const int size = static_cast<int>(blocks_[block].size());
    if (index >= lastStart_ && index < lastStart_ + size) return Position{block, index - lastStart_};
    // The step from a block's last item to the next block's first.
    if (index == lastStart_ + size && block + 1 < blocks_.size()) {
      lastBlock_ = static_cast<std::ptrdiff_t>(block + 1);
      lastStart_ = index;
      return Position{block + 1, 0};
    }
  }
  const CountTree::Position at = tree_.Locate(index);
  lastBlock_ = static_cast<std::ptrdiff_t>(at.block);
  lastStart_ = index - at.offset;
  return Position{at.block, at.offset};
}

ListItems::Slot& ListItems::SlotAt(int index) {
  const Position at = Locate(index);
  return blocks_[at.block][static_cast<std::size_t>(at.offset)];
}

const ListItems::Slot& ListItems::SlotAt(int index) const {
  const Position at = Locate(index);
  return blocks_[at.block][static_cast<std::size_t>(at.offset)];
}

std::string_view ListItems::Text(int index) const {
  return TextOf(SlotAt(index));
}

void ListItems::SetAllData(UINT_PTR data) {
  for (Block& block : blocks_) {
    for (Slot& slot : block) slot.data = data;
  }
}

bool ListItems::Descends(std::string_view a, std::string_view b) const {
  return text::CompareTextIgnoreCase(a, b) > 0;
}

ListItems::Order ListItems::OrderAfterInsert(int index, std::string_view text, bool knownInOrder) const {
  Order order{descents_, unorderedTexts_};
  if (kind_ != Kind::kStrings) return order;
  if (!text::SortsByCharacter(text)) ++order.unorderedTexts;
  if (knownInOrder && descents_ == 0) return order;
  const bool hasBefore = index > 0;
  const bool hasAfter = index < count_;
  // In a list in order, the two neighbours that come apart were in order.
  if (hasBefore && hasAfter && descents_ != 0 && Descends(Text(index - 1), Text(index))) --order.descents;
  if (hasBefore && Descends(Text(index - 1), text)) ++order.descents;
  if (hasAfter && Descends(text, Text(index))) ++order.descents;
  return order;
}

void ListItems::NoteErase(int index) {
  if (kind_ != Kind::kStrings) return;
  const std::string_view text = Text(index);
  if (!text::SortsByCharacter(text)) --unorderedTexts_;
  // Taking an item out of a list in order leaves it in order.
  if (descents_ == 0) return;
  const bool hasBefore = index > 0;
  const bool hasAfter = index + 1 < count_;
  if (hasBefore && Descends(Text(index - 1), text)) --descents_;
  if (hasAfter && Descends(text, Text(index + 1))) --descents_;
  if (hasBefore && hasAfter && Descends(Text(index - 1), Text(index + 1))) ++descents_;
}

void ListItems::RebuildTree() {
  tree_.Rebuild(blocks_.size(), [this](std::size_t block) { return static_cast<int>(blocks_[block].size()); });
  lastBlock_ = -1;
}

// Strong guarantee: whatever may throw happens before the first change.
void ListItems::Place(Position at, const Slot& slot) {
  ReserveBlock();
  if (blocks_.empty()) {
    Block first;
    first.push_back(slot);
    InsertBlock(0, std::move(first));
    RebuildTree();
    RefreshFront(0);
    return;
  }
  if (blocks_[at.block].size() >= kBlockItems) {
    const auto offset = static_cast<std::size_t>(at.offset);
    if (offset == kBlockItems) {
      // Adding past a full block starts the next, so that a list filled in order has full blocks.
      Block next;
      next.reserve(kBlockItems);
      next.push_back(slot);
      InsertBlock(at.block + 1, std::move(next));
      if (at.block + 2 == blocks_.size()) {
        tree_.Append(1);
        lastBlock_ = -1;
      } else {
        RebuildTree();
      }
      RefreshFront(at.block + 1);
      return;
    }
    if (!ShiftToNeighbour(at)) Split(at);
  }
  Block& block = blocks_[at.block];
  block.insert(block.begin() + at.offset, slot);
  tree_.Add(at.block, 1);
  lastBlock_ = -1;
  if (at.offset == 0) RefreshFront(at.block);
}

// Halves the full block at `at` into a new one after it; `at` follows the place it names.
void ListItems::Split(Position& at) {
  const auto offset = static_cast<std::size_t>(at.offset);
  Block upper;
  upper.reserve(kBlockItems);
  InsertBlock(at.block + 1, std::move(upper));
  Block& full = blocks_[at.block];
  const std::size_t half = kBlockItems / 2;
  blocks_[at.block + 1].assign(full.begin() + static_cast<std::ptrdiff_t>(half), full.end());
  full.resize(half);
  RebuildTree();
  RefreshFront(at.block + 1);
  if (offset > half) at = Position{at.block + 1, static_cast<int>(offset - half)};
}

void ListItems::ReserveBlock() {
  if (blocks_.size() < blocks_.capacity() && fronts_.size() < fronts_.capacity()) return;
  // Doubling, so that room for one more block costs O(1) over time.
  const std::size_t blocks = std::max<std::size_t>(4, blocks_.size() * 2);
  tree_.Reserve(blocks);
  fronts_.reserve(blocks);
  blocks_.reserve(blocks);
}

void ListItems::InsertBlock(std::size_t at, Block block) {
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(at), std::move(block));
  fronts_.insert(fronts_.begin() + static_cast<std::ptrdiff_t>(at), FrontText{});
}

void ListItems::EraseBlock(std::size_t at) {
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(at));
  fronts_.erase(fronts_.begin() + static_cast<std::ptrdiff_t>(at));
}

void ListItems::RefreshFront(std::size_t block) {
  FrontText& front = fronts_[block];
  const std::string_view text = TextOf(blocks_[block].front());
  if (text.size() > sizeof(front.bytes)) {
    front.length = FrontText::kTooLong;
    return;
  }
  std::copy_n(text.data(), text.size(), front.bytes);
  front.length = static_cast<std::uint8_t>(text.size());
}

std::string_view ListItems::FrontOf(std::size_t block) const {
  const FrontText& front = fronts_[block];
  if (front.length == FrontText::kTooLong) return TextOf(blocks_[block].front());
  return std::string_view(front.bytes, front.length);
}

void ListItems::Commit(Position at, std::string_view text, UINT_PTR data, Order order) {
  Slot slot;
  slot.data = data;
  if (kind_ == Kind::kStrings) slot.text = arena_.Add(text);
  std::copy_n(text.data(), std::min(text.size(), sizeof(slot.head)), slot.head);
  try {
    Place(at, slot);
  } catch (const std::bad_alloc&) {
    arena_.Release(text);
    throw;
  }
  descents_ = order.descents;
  unorderedTexts_ = order.unorderedTexts;
  ++count_;
}

// Makes room in the full block at `at` by handing items to a neighbour with room to spare, so that
// blocks split only when their neighbours are full too and stay well filled; `at` follows the
// place it names. False when neither neighbour has room.
bool ListItems::ShiftToNeighbour(Position& at) {
  constexpr std::size_t kSpare = kBlockItems / 16;
  Block& full = blocks_[at.block];
  const auto offset = static_cast<std::size_t>(at.offset);
  if (at.block + 1 < blocks_.size() && blocks_[at.block + 1].size() + kSpare <= kBlockItems) {
    Block& next = blocks_[at.block + 1];
    next.reserve(kBlockItems);
    const std::size_t moved = (kBlockItems - next.size()) / 2;
    const std::size_t kept = full.size() - moved;
    next.insert(next.begin(), full.begin() + static_cast<std::ptrdiff_t>(kept), full.end());
    full.resize(kept);
    tree_.Add(at.block, -static_cast<int>(moved));
    tree_.Add(at.block + 1, static_cast<int>(moved));
    RefreshFront(at.block + 1);
    if (offset > kept) at = Position{at.block + 1, static_cast<int>(offset - kept)};
  } else if (at.block > 0 && blocks_[at.block - 1].size() + kSpare <= kBlockItems) {
    Block& previous = blocks_[at.block - 1];
    previous.reserve(kBlockItems);
    const std::size_t moved = (kBlockItems - previous.size()) / 2;
    const std::size_t before = previous.size();
    previous.insert(previous.end(), full.begin(), full.begin() + static_cast<std::ptrdiff_t>(moved));
    full.erase(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(moved));
    tree_.Add(at.block - 1, static_cast<int>(moved));
    tree_.Add(at.block, -static_cast<int>(moved));
    RefreshFront(at.block);
    at = offset < moved ? Position{at.block - 1, static_cast<int>(before + offset)}
                        : Position{at.block, static_cast<int>(offset - moved)};
  } else {
    return false;
  }
  lastBlock_ = -1;
  return true;
}

int ListItems::Insert(int index, std::string_view text, UINT_PTR data) {
  if (!HasStorage() || index < 0 || index > Count()) return -1;
  Position at = index == count_ && count_ > 0 ? Position{blocks_.size() - 1, static_cast<int>(blocks_.back().size())}
                                              : (count_ > 0 ? Locate(index) : Position{});
  Commit(at, text, data, OrderAfterInsert(index, text, false));
  return index;
}

int ListItems::InsertSorted(std::string_view text, UINT_PTR data) {
  if (!InOrder()) return Insert(SortedIndex(text), text, data);
  Position at = count_ > 0 ? UpperBound(text) : Position{};
  const int index = count_ > 0 ? IndexOf(at) : 0;
  Commit(at, text, data, OrderAfterInsert(index, text, true));
  return index;
}

bool ListItems::Erase(int index) {
  if (!Contains(index)) return false;
  if (!HasStorage()) {
    --count_;
    return true;
  }
  NoteErase(index);
  const Position at = Locate(index);
  Block& block = blocks_[at.block];
  arena_.Release(TextOf(block[static_cast<std::size_t>(at.offset)]));
  block.erase(block.begin() + at.offset);
  tree_.Add(at.block, -1);
  --count_;
  lastBlock_ = -1;
  if (block.empty()) {
    EraseBlock(at.block);
    RebuildTree();
  } else {
    // A merge keeps the front of the block that takes the other's items.
    if (at.offset == 0) RefreshFront(at.block);
    MergeSmall(at.block);
  }
  if (count_ == 0) {
    Clear();
  } else if (arena_.UnusedBytes() > arena_.UsedBytes() + 4096) {
    CompactTexts();
  }
  return true;
}

// Joins a block that has shrunk to a quarter with a neighbour, so that deleting keeps the blocks
// well filled. Only ever shrinks: an allocation that fails leaves the blocks as they are.
void ListItems::MergeSmall(std::size_t block) {
  if (blocks_[block].size() > kBlockItems / 4) return;
  for (std::size_t left : {block == 0 ? block : block - 1, block}) {
    if (left + 1 >= blocks_.size() || blocks_[left].size() + blocks_[left + 1].size() > kBlockItems / 2) continue;
    try {
      blocks_[left].insert(blocks_[left].end(), blocks_[left + 1].begin(), blocks_[left + 1].end());
    } catch (const std::bad_alloc&) {
      return;
    }
    EraseBlock(left + 1);
    RebuildTree();
    return;
  }
}

// Copies the texts still in use into a fresh arena, in list order. Skipped when memory is short.
void ListItems::CompactTexts() {
  try {
    TextArena fresh;
    std::vector<TextSpan> spans;
    spans.reserve(static_cast<std::size_t>(count_));
    for (const Block& block : blocks_) {
      for (const Slot& slot : block) spans.push_back(fresh.Add(TextOf(slot)));
    }
    std::size_t i = 0;
    for (Block& block : blocks_) {
      for (Slot& slot : block) slot.text = spans[i++];
    }
    arena_ = std::move(fresh);
  } catch (const std::bad_alloc&) {
  }
}

void ListItems::Clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  fronts_.clear();
  fronts_.shrink_to_fit();
  tree_.Clear();
  arena_.Clear();
  count_ = 0;
  descents_ = 0;
  unorderedTexts_ = 0;
  lastBlock_ = -1;
}

bool ListItems::SetCount(int count) {
  if (HasStorage() || count < 0) return false;
  count_ = count;
  return true;
}

void ListItems::Reserve(int more) {
  if (!HasStorage() || more <= 0) return;
  const std::size_t blocks = blocks_.size() + static_cast<std::size_t>(more) / kBlockItems + 1;
  blocks_.reserve(blocks);
  fronts_.reserve(blocks);
  tree_.Reserve(blocks);
}

std::size_t ListItems::StorageBytes() const {
  std::size_t bytes = blocks_.capacity() * sizeof(Block) + fronts_.capacity() * sizeof(FrontText) +
                      tree_.CapacityBytes() + arena_.CapacityBytes();
  for (const Block& block : blocks_) bytes += block.capacity() * sizeof(Slot);
  return bytes;
}

}  // namespace listbox
