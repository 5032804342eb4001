// The items of a list box: text and data per item, or, for a no-data list, only their number.
// Text comparison ignores case through the platform's collation, so sorting and searching agree.
//
// The items lie in blocks of a few hundred, in list order, with a count tree over the blocks: an
// index is found in O(log blocks) and an insert moves at most one block's items. Texts live in a
// shared arena, so an item is its data, where its text lies and its selected flag.
// The list also knows whether its texts are in order. While they are, a search is a binary search
// that gives the answer a search from the top would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/controls/listbox/count_tree.h"
#include "platform/controls/listbox/text_arena.h"

namespace listbox {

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
  int Count() const { return count_; }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  // Whether there is an item with text and data at `index` (never in a no-data list).
  bool HasItem(int index) const { return HasStorage() && Contains(index); }

  // Each wants HasItem(index).
  std::string_view Text(int index) const;
  UINT_PTR Data(int index) const { return SlotAt(index).data; }
  void SetData(int index, UINT_PTR data) { SlotAt(index).data = data; }
  bool Selected(int index) const { return SlotAt(index).selected; }  // lists with multiple selection
  void SetSelected(int index, bool selected) { SlotAt(index).selected = selected; }
  void SetAllData(UINT_PTR data);

  // Where `text` belongs in a sorted list: after the items that compare equal to it.
  int SortedIndex(std::string_view text) const;
  // Inserts at `index` (0..Count()); returns the index, or -1 for a no-data list or a bad index.
  // Throws std::bad_alloc when memory runs out, with the list unchanged.
  int Insert(int index, std::string_view text, UINT_PTR data);
  // Inserts at SortedIndex(text) and returns that index; throws as Insert does.
  int InsertSorted(std::string_view text, UINT_PTR data);
  bool Erase(int index);
  void Clear();
  // No-data lists only.
  bool SetCount(int count);
  void Reserve(int more);
  // Heap bytes the items take: none at all for a no-data list, whatever its count.
  std::size_t StorageBytes() const;
  // The bytes of the items' texts themselves.
  std::size_t TextBytes() const { return arena_.UsedBytes(); }

  // The first item after `after` (-1: from the top), wrapping round, whose text begins with (or,
  // with `exact`, equals) `text` ignoring case; a data-only list compares data with `data`.
  // -1 when there is none.
  int Find(int after, std::string_view text, UINT_PTR data, bool exact) const;

 private:
  struct Slot {
    UINT_PTR data = 0;
    TextSpan text;
    // The text's first bytes, which settle most comparisons without reading the text itself.
    char head[7] = {};
    bool selected = false;
  };
  using Block = std::vector<Slot>;
  // A copy of each block's first text, kept in one small array: finding the block for a text then
  // reads that array instead of an item and its text in every block it halves.
  struct FrontText {
    static constexpr std::uint8_t kTooLong = 255;  // read the item itself
    char bytes[31];
    std::uint8_t length = kTooLong;
  };
  struct Position {
    std::size_t block = 0;
    int offset = 0;
  };

  Position Locate(int index) const;
  Slot& SlotAt(int index);
  const Slot& SlotAt(int index) const;
  std::string_view TextOf(const Slot& slot) const { return arena_.View(slot.text); }
  int IndexOf(Position at) const { return tree_.Before(at.block) + at.offset; }

  // The count of neighbours out of order, and of texts that do not sort character by character,
  // as an item comes in at `index` or goes from it.
  struct Order {
    std::size_t descents = 0;
    std::size_t unorderedTexts = 0;
  };
  Order OrderAfterInsert(int index, std::string_view text, bool knownInOrder) const;
  void NoteErase(int index);
  bool InOrder() const { return kind_ == Kind::kStrings && descents_ == 0; }
  bool Descends(std::string_view a, std::string_view b) const;

  // Puts a new item at `at` and takes on `order`; throws as Insert does.
  void Commit(Position at, std::string_view text, UINT_PTR data, Order order);
  void Place(Position at, const Slot& slot);
  // Blocks come and go with their front texts; callers reserve room first (ReserveBlock).
  void ReserveBlock();
  void InsertBlock(std::size_t at, Block block);
  void EraseBlock(std::size_t at);
  // After the first item of `block` changed.
  void RefreshFront(std::size_t block);
  std::string_view FrontOf(std::size_t block) const;
  bool ShiftToNeighbour(Position& at);
  void Split(Position& at);
  void RebuildTree();
  void MergeSmall(std::size_t block);
  void CompactTexts();

  // For a list in order: the position of the first item not before `text`, or after it.
  Position LowerBound(std::string_view text) const;
  // std::partition_point over a block's items, fetching both items the next step may look at
  // while this one is compared: a block is seldom in the cache when a search comes to it.
  template <class Before>
  static Block::const_iterator InBlock(const Block& block, Before before) {
    std::size_t first = 0;
    std::size_t count = block.size();
    while (count > 0) {
      const std::size_t half = count / 2;
      __builtin_prefetch(block.data() + first + half / 2);
      __builtin_prefetch(block.data() + first + half + 1 + (count - half - 1) / 2);
      if (before(block[first + half])) {
        first += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    return block.begin() + static_cast<std::ptrdiff_t>(first);
  }
  // The first block for which `reached` holds, which holds for every block after it too.
  template <class Reached>
  std::size_t FirstBlock(Reached reached) const {
    std::size_t first = 0;
    std::size_t count = blocks_.size();
    while (count > 0) {
      const std::size_t half = count / 2;
      if (reached(first + half)) {
        count = half;
      } else {
        first += half + 1;
        count -= half + 1;
      }
    }
    return first;
  }
  Position UpperBound(std::string_view text) const;
  int BinaryFind(int start, std::string_view text, bool exact) const;
  int LinearFind(int start, std::string_view text, UINT_PTR data, bool exact) const;
  bool Matches(const Slot& slot, std::string_view text, UINT_PTR data, bool exact) const;
  // Whether the heads of the items may stand for their texts in comparisons with `text`.
  bool HeadsDecide(std::string_view text) const;
  // CompareTextIgnoreCase(text, the slot's text), from the head where it settles the answer.
  int CompareWith(std::string_view text, const Slot& slot, bool headsDecide) const;
  static int CompareTexts(std::string_view a, std::string_view b, bool byCharacter);

  Kind kind_;
  std::vector<Block> blocks_;
  std::vector<FrontText> fronts_;
  CountTree tree_;
  TextArena arena_;
  int count_ = 0;
  std::size_t descents_ = 0;        // neighbours whose texts are out of order
  std::size_t unorderedTexts_ = 0;  // texts that do not sort character by character
  // The block found last, for walks from item to item; -1 after a change.
  mutable std::ptrdiff_t lastBlock_ = -1;
  mutable int lastStart_ = 0;
};

}  // namespace listbox
