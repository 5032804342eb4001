// The items of a list box: text and data per item, or, for a no-data list, only their number.
// Text comparison ignores case through the platform's collation, so sorting and searching agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api/win_types.h"

namespace listbox {

struct Item {
  std::string text;
  UINT_PTR data = 0;
  bool selected = false;  // lists with multiple selection
};

class ListItems {
 public:
  enum class Kind {
    kStrings,   // text and data per item
    kDataOnly,  // owner-drawn without LBS_HASSTRINGS: the data stands for the item
    kNoData,    // LBS_NODATA: a count and nothing else
  };

  explicit ListItems(Kind kind) : kind_(kind) {}

  Kind kind() const { return kind_; }
  bool HasStorage() const { return kind_ != Kind::kNoData; }
  int Count() const { return kind_ == Kind::kNoData ? count_ : static_cast<int>(items_.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }

  // Null for a no-data list or an index out of range.
  Item* At(int index);
  const Item* At(int index) const;

  // Where `text` belongs in a sorted list: after the items that compare equal to it.
  int SortedIndex(std::string_view text) const;
  // Inserts at `index` (0..Count()); returns the index, or -1 for a no-data list or a bad index.
  // Throws std::bad_alloc when memory runs out, with the list unchanged.
  int Insert(int index, Item item);
  bool Erase(int index);
  void Clear();
  // No-data lists only.
  bool SetCount(int count);
  void Reserve(int more);
  // Heap bytes the items take: none at all for a no-data list, whatever its count.
  std::size_t StorageBytes() const;

  // The first item after `after` (-1: from the top), wrapping round, whose text begins with (or,
  // with `exact`, equals) `text` ignoring case; a data-only list compares data with `data`.
  // -1 when there is none.
  int Find(int after, std::string_view text, UINT_PTR data, bool exact) const;

 private:
  bool Matches(int index, std::string_view text, UINT_PTR data, bool exact) const;

  Kind kind_;
  std::vector<Item> items_;
  int count_ = 0;
};

}  // namespace listbox
