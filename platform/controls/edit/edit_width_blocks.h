// Sums of code point widths over blocks of the text, so that the x of a position far into a long
// line is found without adding up every width before it. Blocks holding a tab (its room depends on
// where it stands) or a negative width cannot be summed and are walked instead.
// Each block knows what precedes it (its start, the widths and the unsummable positions before it),
// so that a position's block is found by bisection and a run of summable blocks is passed at once.
// As with the lines, blocks from a step on hold those figures short by a kept shift, and the blocks
// are kept with a gap: a change rewrites only the blocks it touches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/controls/edit/edit_gap_buffer.h"

namespace edit {

class EditText;

class WidthBlocks {
 public:
  // Blocks are cut to at most this many code points, and after a change to at least about half.
  static constexpr std::size_t kBlock = 1024;

  void Build(const EditText& text, const GapBuffer<int>& widths);
  // [start, start + removed) of the old text became `inserted` code points; text and widths are new.
  // Only the blocks the change touches are cut again.
  void Update(std::size_t start, std::size_t removed, std::size_t inserted, const EditText& text,
              const GapBuffer<int>& widths);

  std::size_t Size() const { return blocks_.Size(); }
  // The block holding `pos` (the last one for the text's end).
  std::size_t Find(std::size_t pos) const;
  // For 0 <= index <= Size(): the first position of a block, the sum of the widths before it and the
  // count of positions before it that cannot be summed (all of the text for Size()).
  std::size_t Start(std::size_t index) const;
  std::int64_t SumBefore(std::size_t index) const;
  std::size_t UnsummableBefore(std::size_t index) const;
  // The furthest block index from `first` on such that the blocks between can all be summed, end at
  // or before `to` and add up to at most `room`.
  std::size_t SummableRun(std::size_t first, std::size_t to, std::int64_t room) const;

 private:
  struct Block {
    std::size_t count = 0;
    std::int64_t sum = 0;
    std::size_t unsummable = 0;
    // What precedes the block, short by the kept shift from step_ on.
    std::size_t start = 0;
    std::int64_t sumBefore = 0;
    std::size_t unsummableBefore = 0;
  };

  // Sets what precedes each of `blocks`, from `start`, `sum` and `unsummable` on, and advances
  // the three past the blocks.
  static void Stack(std::vector<Block>& blocks, std::size_t& start, std::int64_t& sum, std::size_t& unsummable);
  // Blocks of [start, end), as even as the block size allows, without what precedes them.
  static void Cut(std::size_t start, std::size_t end, const EditText& text, const GapBuffer<int>& widths,
                  std::vector<Block>& out);
  void MoveStep(std::size_t index);
  // Blocks [first, last) give way to `fresh`.
  void Splice(std::size_t first, std::size_t last, std::vector<Block>& fresh);

  GapBuffer<Block> blocks_;
  std::size_t step_ = 0;
  std::size_t shiftStart_ = 0;  // modulo the size type, as are the other two
  std::int64_t shiftSum_ = 0;
  std::size_t shiftUnsummable_ = 0;
  // Totals over the whole text.
  std::size_t length_ = 0;
  std::int64_t sum_ = 0;
  std::size_t unsummable_ = 0;
};

}  // namespace edit
