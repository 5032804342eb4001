// Searching the items. A list whose texts are in order is searched by halves: the items equal to a
// text lie together, from where the text itself would go, and so do those that begin with a prefix
// when every text sorts character by character. With the start index and wrapping round, the first
// match in list order is then the start itself when it lies inside that run, else the run's head.
#include <algorithm>

#include "platform/controls/listbox/list_items.h"
#include "platform/text/unicode.h"

namespace listbox {

int ListItems::SortedIndex(std::string_view text) const {
  if (count_ == 0) return 0;
  if (InOrder()) return IndexOf(UpperBound(text));
  // Out of order (an insert at a chosen index did that): the place the plain halving finds.
  int low = 0;
  int high = count_;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (text::CompareTextIgnoreCase(text, Text(middle)) < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

bool ListItems::HeadsDecide(std::string_view text) const {
  return unorderedTexts_ == 0 && text::SortsByCharacter(text);
}

// Texts that sort character by character compare like words in a dictionary: a text before the
// head of another comes before all of it, and so does one equal to the head of a longer text; one
// after the head comes after all of it unless the head begins it.
int ListItems::CompareWith(std::string_view text, const Slot& slot, bool headsDecide) const {
  const std::size_t length = slot.text.length();
  const std::string_view head(slot.head, std::min(length, sizeof(slot.head)));
  if (!headsDecide) {
    return text::CompareTextIgnoreCase(text, length <= sizeof(slot.head) ? head : TextOf(slot));
  }
  const int order = text::CompareByCharacter(text, head);
  if (length <= sizeof(slot.head)) return order;
  if (order <= 0) return -1;
  if (!text::StartsWithByCharacter(text, head)) return 1;
  return text::CompareByCharacter(text, TextOf(slot));
}

int ListItems::CompareTexts(std::string_view a, std::string_view b, bool byCharacter) {
  return byCharacter ? text::CompareByCharacter(a, b) : text::CompareTextIgnoreCase(a, b);
}

// Both find the block first by the blocks' front texts, then the place within the block before it.
ListItems::Position ListItems::UpperBound(std::string_view text) const {
  const bool heads = HeadsDecide(text);
  const std::size_t next = FirstBlock([&](std::size_t b) { return CompareTexts(text, FrontOf(b), heads) < 0; });
  if (next == 0) return Position{0, 0};
  const Block& block = blocks_[next - 1];
  const auto slot = InBlock(block, [&](const Slot& s) { return CompareWith(text, s, heads) >= 0; });
  // The end of one block is also the head of the next: inserting there rather than past a full
  // block keeps the blocks well filled.
  if (slot == block.end() && next < blocks_.size()) return Position{next, 0};
  return Position{next - 1, static_cast<int>(slot - block.begin())};
}

ListItems::Position ListItems::LowerBound(std::string_view text) const {
  const bool heads = HeadsDecide(text);
  const std::size_t next = FirstBlock([&](std::size_t b) { return CompareTexts(FrontOf(b), text, heads) >= 0; });
  if (next > 0) {
    const Block& block = blocks_[next - 1];
    const auto slot = InBlock(block, [&](const Slot& s) { return CompareWith(text, s, heads) > 0; });
    if (slot != block.end()) return Position{next - 1, static_cast<int>(slot - block.begin())};
  }
  return Position{next, 0};  // the head of the next block, or past the last one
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
