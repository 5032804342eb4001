// The texts of a list's items, packed end to end in chunks instead of one allocation each. A text
// stays where it was put until the arena is cleared, so an item keeps only where its text lies, in
// eight bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace listbox {

// Chunk, offset in it and length, packed. A text too long for a shared chunk gets one of its own,
// at offset 0; one too long for the length field is the whole of its chunk.
class TextSpan {
 public:
  TextSpan() = default;
  TextSpan(std::uint64_t chunk, std::uint64_t offset, std::uint64_t length)
      : bits_(chunk << 40 | offset << 24 | std::min<std::uint64_t>(length, kWholeChunk)) {}

  std::size_t chunk() const { return static_cast<std::size_t>(bits_ >> 40); }
  std::size_t offset() const { return static_cast<std::size_t>(bits_ >> 24 & 0xFFFF); }
  // kWholeChunk: as long as the chunk.
  std::size_t length() const { return static_cast<std::size_t>(bits_ & kWholeChunk); }

  static constexpr std::uint64_t kWholeChunk = 0xFFFFFF;
  static constexpr std::uint64_t kChunks = std::uint64_t{1} << 24;

 private:
  std::uint64_t bits_ = 0;
};

class TextArena {
 public:
  // Throws std::bad_alloc when memory runs out, with the arena unchanged.
  TextSpan Add(std::string_view text);
  std::string_view View(const TextSpan& span) const {
    if (span.length() == 0) return std::string_view();
    const Chunk& chunk = chunks_[span.chunk()];
    const std::size_t length = span.length() == TextSpan::kWholeChunk ? chunk.used : span.length();
    return std::string_view(chunk.bytes.get() + span.offset(), length);
  }
  // A text that is no longer used; its bytes come back when the arena is rebuilt.
  void Release(std::string_view text) { unused_ += text.size(); }
  std::size_t UnusedBytes() const { return unused_; }
  std::size_t UsedBytes() const { return filled_ - unused_; }
  std::size_t CapacityBytes() const;
  void Clear();

 private:
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };

  std::vector<Chunk> chunks_;
  std::size_t filled_ = 0;  // bytes handed out, used or not
  std::size_t unused_ = 0;
};

}  // namespace listbox
