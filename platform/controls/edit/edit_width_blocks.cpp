/*
 * Keeps sums of widths per block, and for each block the totals before it, so that lookups can
 * bisect. Cut measures blocks, Stack gives them their preceding totals, and Splice puts them in
 * place of old ones. Blocks from step_ on store totals that lack the shifts; Start, SumBefore and
 * UnsummableBefore add these, so other code should read through them. Update expects the text and
 * widths already changed while the blocks still describe the old text.
 */
#include "platform/controls/edit/edit_width_blocks.h"

#include "platform/controls/edit/edit_text.h"

namespace edit {

void WidthBlocks::Cut(std::size_t start, std::size_t end, const EditText& text, const GapBuffer<int>& widths,
                      std::vector<Block>& out) {
  const std::size_t length = end - start;
  if (length == 0) return;
  const std::size_t pieces = (length + kBlock - 1) / kBlock;
  for (std::size_t p = 0; p < pieces; ++p) {
    // Rounding each boundary down spreads the remainder: 2500 code points make 3 pieces ending at
    // 833, 1666 and 2500, none above kBlock.
    const std::size_t from = start + length * p / pieces;
    const std::size_t to = start + length * (p + 1) / pieces;
    Block block;
    block.count = to - from;
    for (std::size_t i = from; i < to; ++i) {
      const int w = widths[i];
      block.sum += w;
      // The bitwise or counts a position once even if both tests hold. Its width still enters the
      // sum, which is therefore of use only where nothing is unsummable.
      block.unsummable += static_cast<std::size_t>((text.At(i) == U'\t') | (w < 0));
    }
    out.push_back(block);
  }
}

void WidthBlocks::Stack(std::vector<Block>& blocks, std::size_t& start, std::int64_t& sum,
                        std::size_t& unsummable) {
  for (Block& b : blocks) {
    b.start = start;
    b.sumBefore = sum;
    b.unsummableBefore = unsummable;
    start += b.count;
    sum += b.sum;
    unsummable += b.unsummable;
  }
}

void WidthBlocks::Build(const EditText& text, const GapBuffer<int>& widths) {
  std::vector<Block> blocks;
  Cut(0, text.Length(), text, widths, blocks);
  std::size_t start = 0;
  std::int64_t sum = 0;
  std::size_t unsummable = 0;
  Stack(blocks, start, sum, unsummable);
  GapBuffer<Block> built;
  built.Assign(blocks.data(), blocks.size(), blocks.size() / 8 + 8);
  blocks_.Swap(built);
  step_ = blocks.size();
  shiftStart_ = 0;
  shiftSum_ = 0;
  shiftUnsummable_ = 0;
  length_ = start;
  sum_ = sum;
  unsummable_ = unsummable;
}

std::size_t WidthBlocks::Start(std::size_t index) const {
  if (index >= blocks_.Size()) return length_;
  return blocks_[index].start + (index >= step_ ? shiftStart_ : 0);
}

std::int64_t WidthBlocks::SumBefore(std::size_t index) const {
  if (index >= blocks_.Size()) return sum_;
  return blocks_[index].sumBefore + (index >= step_ ? shiftSum_ : 0);
}

std::size_t WidthBlocks::UnsummableBefore(std::size_t index) const {
  if (index >= blocks_.Size()) return unsummable_;
  return blocks_[index].unsummableBefore + (index >= step_ ? shiftUnsummable_ : 0);
}

std::size_t WidthBlocks::Find(std::size_t pos) const {
  // The last block starting at or before pos.
  std::size_t lo = 1;
  std::size_t hi = blocks_.Size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (Start(mid) <= pos)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo - 1;
}

std::size_t WidthBlocks::SummableRun(std::size_t first, std::size_t to, std::int64_t room) const {
  const std::size_t unsummable = UnsummableBefore(first);
  const std::int64_t sum = SumBefore(first);
  // Each test holds for every index up to some last one, which bisection finds.
  std::size_t lo = first;
  std::size_t hi = blocks_.Size();
  while (lo < hi) {
    // Rounds up, as lo = mid would otherwise repeat forever once hi is lo + 1. With sums 0, 8000,
    // 16000 and 24000 before indices 0 to 3 and room for 17000, index 2 passes, 3 fails and 2 is
    // returned, if the other tests hold.
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (UnsummableBefore(mid) == unsummable && Start(mid) <= to && SumBefore(mid) - sum <= room)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

void WidthBlocks::MoveStep(std::size_t index) {
  // Blocks the step passes going forward take the shift in; going back, they give it up. Either
  // way the totals read through Start and its siblings stay the same.
  for (; step_ < index; ++step_) {
    Block& b = blocks_[step_];
    b.start += shiftStart_;
    b.sumBefore += shiftSum_;
    b.unsummableBefore += shiftUnsummable_;
  }
  for (; step_ > index; --step_) {
    Block& b = blocks_[step_ - 1];
    b.start -= shiftStart_;
    b.sumBefore -= shiftSum_;
    b.unsummableBefore -= shiftUnsummable_;
  }
}

void WidthBlocks::Splice(std::size_t first, std::size_t last, std::vector<Block>& fresh) {
  // Has to come first: now exactly the blocks from last on lack the shift, so adding the change in
  // size to it corrects them all untouched. If the region grows from 1000 to 1003 code points,
  // they start 3 later. A shrinking region wraps the unsigned difference, which still adds up
  // right.
  MoveStep(last);
  std::size_t start = Start(first);
  std::int64_t sum = SumBefore(first);
  std::size_t unsummable = UnsummableBefore(first);
  const std::size_t oldEnd = Start(last);
  const std::int64_t oldSumEnd = SumBefore(last);
  const std::size_t oldUnsummableEnd = UnsummableBefore(last);
  Stack(fresh, start, sum, unsummable);
  blocks_.Replace(first, last - first, fresh.data(), fresh.size());
  shiftStart_ += start - oldEnd;
  shiftSum_ += sum - oldSumEnd;
  shiftUnsummable_ += unsummable - oldUnsummableEnd;
  length_ += start - oldEnd;
  sum_ += sum - oldSumEnd;
  unsummable_ += unsummable - oldUnsummableEnd;
  step_ = first + fresh.size();
}

void WidthBlocks::Update(std::size_t start, std::size_t removed, std::size_t inserted, const EditText& text,
                         const GapBuffer<int>& widths) {
  if (blocks_.Empty()) {
    Build(text, widths);
    return;
  }
  std::size_t first = Find(start);
  // With nothing removed, start + removed - 1 would name the position before the change, or wrap
  // at 0.
  std::size_t last = (removed == 0 ? first : Find(start + removed - 1)) + 1;
  std::size_t regionStart = Start(first);
  // Start(last) is an old position, turned into a new one here: an end of 2048 with 10 removed and
  // 4 inserted becomes 2042.
  std::size_t regionEnd = Start(last) - removed + inserted;
  // A block left small joins a neighbour, so that pieces left by earlier changes merge again.
  if (regionEnd - regionStart < kBlock / 2) {
    if (last < blocks_.Size()) {
      regionEnd += blocks_[last++].count;
    } else if (first > 0) {
      regionStart -= blocks_[--first].count;
    }
  }
  std::vector<Block> fresh;
  Cut(regionStart, regionEnd, text, widths, fresh);
  Splice(first, last, fresh);
}

}  // namespace edit
