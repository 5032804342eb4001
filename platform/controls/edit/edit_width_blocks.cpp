#include "platform/controls/edit/edit_width_blocks.h"

namespace edit {

void WidthBlocks::Cut(std::size_t start, std::size_t end, const std::u32string& text, const std::vector<int>& widths,
                      std::vector<Block>& out) {
  const std::size_t length = end - start;
  if (length == 0) return;
  const std::size_t pieces = (length + kBlock - 1) / kBlock;
  for (std::size_t p = 0; p < pieces; ++p) {
    const std::size_t from = start + length * p / pieces;
    const std::size_t to = start + length * (p + 1) / pieces;
    Block block;
    block.count = to - from;
    bool walked = false;
    for (std::size_t i = from; i < to; ++i) {
      block.sum += widths[i];
      walked |= (text[i] == U'\t') | (widths[i] < 0);
    }
    block.summable = !walked;
    out.push_back(block);
  }
}

void WidthBlocks::Build(const std::u32string& text, const std::vector<int>& widths) {
  std::vector<Block> blocks;
  Cut(0, text.size(), text, widths, blocks);
  blocks_ = std::move(blocks);
  length_ = text.size();
}

std::size_t WidthBlocks::Find(std::size_t pos, std::size_t& blockStart) const {
  std::size_t start = 0;
  for (std::size_t k = 0; k + 1 < blocks_.size(); ++k) {
    if (pos < start + blocks_[k].count) {
      blockStart = start;
      return k;
    }
    start += blocks_[k].count;
  }
  blockStart = start;
  return blocks_.empty() ? 0 : blocks_.size() - 1;
}

void WidthBlocks::Update(std::size_t start, std::size_t removed, std::size_t inserted, const std::u32string& text,
                         const std::vector<int>& widths) {
  if (blocks_.empty()) {
    Build(text, widths);
    return;
  }
  std::size_t regionStart = 0;
  const std::size_t first = Find(start, regionStart);
  std::size_t lastStart = 0;
  std::size_t last = removed == 0 ? first : Find(start + removed - 1, lastStart);
  if (removed == 0) lastStart = regionStart;
  // The block after joins in, so that small pieces left by earlier changes merge again.
  if (last + 1 < blocks_.size()) lastStart += blocks_[last++].count;
  const std::size_t regionEnd = lastStart + blocks_[last].count - removed + inserted;
  std::vector<Block> fresh;
  Cut(regionStart, regionEnd, text, widths, fresh);
  const auto at = blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first),
                                blocks_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  blocks_.insert(at, fresh.begin(), fresh.end());
  length_ = text.size();
}

}  // namespace edit
