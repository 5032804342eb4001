// Searching the items. A list whose texts are in order is searched by halves: the items equal to a
// text lie together, from where the text itself would go, and so do those that begin with a prefix
// when every text sorts character by character. With the start index and wrapping round, the first
// match in list order is then the start itself when it lies inside that run, else the run's head.
#include <algorithm>
#include <ranges>

#include "platform/controls/listbox/list_items.h"
#include "platform/text/unicode.h"

namespace listbox {

int ListItems::SortedIndex(std::string_view text) const {
  if (count_ == 0) return 0;
  if (InOrder()) return IndexOf(UpperBound(text));
  // Out of order (an insert at a chosen index did that): the place the plain halving finds.
  const auto indices = std::views::iota(0, count_);
  return *std::upper_bound(indices.begin(), indices.end(), text, [this](std::string_view t, int index) {
    return text::CompareTextIgnoreCase(t, Text(index)) < 0;
  });
}

ListItems::Position ListItems::UpperBound(std::string_view text) const {
  const auto after = [text](std::string_view item) { return text::CompareTextIgnoreCase(text, item) < 0; };
  const auto firstAfter = std::partition_point(blocks_.begin(), blocks_.end(),
                                               [&](const Block& block) { return !after(TextOf(block.front())); });
  if (firstAfter == blocks_.begin()) return Position{0, 0};
  const Block& block = *(firstAfter - 1);
  const auto slot = std::partition_point(block.begin(), block.end(), [&](const Slot& s) { return !after(TextOf(s)); });
  // The end of one block is also the head of the next: inserting there rather than past a full
  // block keeps the blocks well filled.
  if (slot == block.end() && firstAfter != blocks_.end()) {
    return Position{static_cast<std::size_t>(firstAfter - blocks_.begin()), 0};
  }
  return Position{static_cast<std::size_t>(firstAfter - 1 - blocks_.begin()), static_cast<int>(slot - block.begin())};
}

ListItems::Position ListItems::LowerBound(std::string_view text) const {
  const auto before = [text](std::string_view item) { return text::CompareTextIgnoreCase(item, text) < 0; };
  const auto block =
      std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& b) { return before(TextOf(b.back())); });
  if (block == blocks_.end()) return Position{blocks_.size(), 0};
  const auto slot =
      std::partition_point(block->begin(), block->end(), [&](const Slot& s) { return before(TextOf(s)); });
  return Position{static_cast<std::size_t>(block - blocks_.begin()), static_cast<int>(slot - block->begin())};
}

bool ListItems::Matches(const Slot& slot, std::string_view text, UINT_PTR data, bool exact) const {
  if (kind_ == Kind::kDataOnly) return slot.data == data;
  const std::string_view item = TextOf(slot);
  return exact ? text::CompareTextIgnoreCase(item, text) == 0 : text::StartsWithIgnoreCase(item, text);
}

int ListItems::BinaryFind(int start, std::string_view text, bool exact) const {
  const Position head = LowerBound(text);
  if (head.block == blocks_.size()) return -1;
  if (!Matches(blocks_[head.block][static_cast<std::size_t>(head.offset)], text, 0, exact)) return -1;
  const int first = IndexOf(head);
  if (start <= first) return first;
  return Matches(SlotAt(start), text, 0, exact) ? start : first;
}

int ListItems::LinearFind(int start, std::string_view text, UINT_PTR data, bool exact) const {
  Position at = Locate(start);
  int index = start;
  for (int step = 0; step < count_; ++step) {
    const Block& block = blocks_[at.block];
    if (Matches(block[static_cast<std::size_t>(at.offset)], text, data, exact)) return index;
    ++index;
    if (++at.offset == static_cast<int>(block.size())) {
      at = Position{at.block + 1, 0};
      if (at.block == blocks_.size()) at.block = 0, index = 0;
    }
  }
  return -1;
}

int ListItems::Find(int after, std::string_view text, UINT_PTR data, bool exact) const {
  if (!HasStorage() || count_ == 0) return -1;
  // After the last item comes the first.
  const int start = (after < -1 || after >= count_ - 1) ? 0 : after + 1;
  const bool runsTogether = exact || (unorderedTexts_ == 0 && text::SortsByCharacter(text));
  if (InOrder() && runsTogether) return BinaryFind(start, text, exact);
  return LinearFind(start, text, data, exact);
}

}  // namespace listbox
