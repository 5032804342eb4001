/*
 * Stores the items in a vector, or just a number in `count_` for a no-data list. HasStorage
 * decides which of the two is in use, and Count and Contains hide the difference. Sorting is up to
 * the caller: Insert puts an item where it is told, and SortedIndex gives the right place only
 * while the items are already in that order.
 */
#include "platform/controls/listbox/list_items.h"

#include <algorithm>

#include "platform/text/unicode.h"

namespace listbox {

Item* ListItems::At(int index) {
  if (!HasStorage() || !Contains(index)) return nullptr;
  return &items_[static_cast<std::size_t>(index)];
}

const Item* ListItems::At(int index) const {
  if (!HasStorage() || !Contains(index)) return nullptr;
  return &items_[static_cast<std::size_t>(index)];
}

int ListItems::SortedIndex(std::string_view text) const {
  auto it = std::upper_bound(items_.begin(), items_.end(), text, [](std::string_view t, const Item& item) {
    return text::CompareTextIgnoreCase(t, item.text) < 0;
  });
  return static_cast<int>(it - items_.begin());
}

int ListItems::Insert(int index, Item item) {
  if (!HasStorage() || index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

bool ListItems::Erase(int index) {
  if (!Contains(index)) return false;
  if (HasStorage()) {
    // The vector's size is the count here; `count_` matters only to a no-data list.
    items_.erase(items_.begin() + index);
  } else {
    --count_;
  }
  return true;
}

void ListItems::Clear() {
  items_.clear();
  items_.shrink_to_fit();
  count_ = 0;
}

bool ListItems::SetCount(int count) {
  if (HasStorage() || count < 0) return false;
  count_ = count;
  return true;
}

// `more` counts items beyond those present, not a new total.
void ListItems::Reserve(int more) {
  if (HasStorage() && more > 0) items_.reserve(items_.size() + static_cast<std::size_t>(more));
}

std::size_t ListItems::StorageBytes() const {
  std::size_t bytes = items_.capacity() * sizeof(Item);
  const std::size_t inPlace = std::string().capacity();  // short strings live inside the item
  for (const Item& item : items_) {
    if (item.text.capacity() > inPlace) bytes += item.text.capacity() + 1;
  }
  return bytes;
}

// The index is not checked and must refer to a stored item, which Find ensures. A data-only list
// ignores both `text` and `exact`.
bool ListItems::Matches(int index, std::string_view text, UINT_PTR data, bool exact) const {
  const Item& item = items_[static_cast<std::size_t>(index)];
  if (kind_ == Kind::kDataOnly) return item.data == data;
  return exact ? text::CompareTextIgnoreCase(item.text, text) == 0 : text::StartsWithIgnoreCase(item.text, text);
}

int ListItems::Find(int after, std::string_view text, UINT_PTR data, bool exact) const {
  int count = Count();
  if (!HasStorage() || count == 0) return -1;
  int start = (after < -1 || after >= count) ? 0 : after + 1;
  for (int step = 0; step < count; ++step) {
    // The search visits every item once, with `after` itself last: for 5 items and after = 2 the
    // order is 3, 4, 0, 1, 2. After the last item, the remainder brings the start back to 0.
    int index = (start + step) % count;
    if (Matches(index, text, data, exact)) return index;
  }
  return -1;
}

}  // namespace listbox
