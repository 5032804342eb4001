// The texts of a list's items, packed end to end in chunks instead of one allocation each. A text
// stays where it was put until the arena is cleared, so an item keeps only where its text lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace listbox {

struct TextSpan {
  std::uint32_t chunk = 0;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

class TextArena {
 public:
  // Throws std::bad_alloc when memory runs out (or the text is longer than a span can say), with
  // the arena unchanged.
  TextSpan Add(std::string_view text);
  std::string_view View(const TextSpan& span) const {
    return span.length == 0 ? std::string_view()
                            : std::string_view(chunks_[span.chunk].bytes.get() + span.offset, span.length);
  }
  // A text that is no longer used; its bytes come back when the arena is rebuilt.
  void Release(const TextSpan& span) { unused_ += span.length; }
  std::size_t UnusedBytes() const { return unused_; }
  std::size_t UsedBytes() const { return filled_ - unused_; }
  std::size_t CapacityBytes() const;
  void Clear();

 private:
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::uint32_t capacity = 0;
    std::uint32_t used = 0;
  };

  std::vector<Chunk> chunks_;
  std::size_t filled_ = 0;  // bytes handed out, used or not
  std::size_t unused_ = 0;
};

}  // namespace listbox
