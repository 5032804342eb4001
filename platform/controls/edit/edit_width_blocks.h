// Sums of code point widths over blocks of the text, so that the x of a position far into a long
// line is found without adding up every width before it. Blocks holding a tab (its room depends on
// where it stands) or a negative width cannot be summed and are walked instead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace edit {

class WidthBlocks {
 public:
  // Blocks are cut to at most this many code points, and after a change to at least about half.
  static constexpr std::size_t kBlock = 2048;

  struct Block {
    std::size_t count = 0;
    int sum = 0;
    bool summable = true;
  };

  void Build(const std::u32string& text, const std::vector<int>& widths);
  // [start, start + removed) of the old text became `inserted` code points; text and widths are new.
  // Only the blocks the change touches are cut again.
  void Update(std::size_t start, std::size_t removed, std::size_t inserted, const std::u32string& text,
              const std::vector<int>& widths);

  std::size_t Size() const { return blocks_.size(); }
  const Block& operator[](std::size_t index) const { return blocks_[index]; }
  // The block holding `pos` (the last one for the text's end) and where it starts.
  std::size_t Find(std::size_t pos, std::size_t& blockStart) const;

 private:
  // Blocks of [start, end), as even as the block size allows.
  static void Cut(std::size_t start, std::size_t end, const std::u32string& text, const std::vector<int>& widths,
                  std::vector<Block>& out);

  std::vector<Block> blocks_;
  std::size_t length_ = 0;
};

}  // namespace edit
