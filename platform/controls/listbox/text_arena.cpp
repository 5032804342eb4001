#include "platform/controls/listbox/text_arena.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace listbox {
namespace {

// Large enough that the bytes wasted at a chunk's end are few, small enough for a short list.
constexpr std::uint32_t kChunkBytes = 64 * 1024;
constexpr std::uint32_t kFirstChunkBytes = 256;

}  // namespace

TextSpan TextArena::Add(std::string_view text) {
  if (text.empty()) return TextSpan{};
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  const auto length = static_cast<std::uint32_t>(text.size());
  if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < length) {
    // A short list stays small: chunks grow from a few hundred bytes up to the full size.
    const std::uint32_t grown = chunks_.empty() ? kFirstChunkBytes : std::min(kChunkBytes, chunks_.back().capacity * 2);
    Chunk chunk;
    chunk.capacity = std::max(grown, length);
    chunk.bytes = std::make_unique_for_overwrite<char[]>(chunk.capacity);
    chunks_.push_back(std::move(chunk));
  }
  Chunk& chunk = chunks_.back();
  TextSpan span{static_cast<std::uint32_t>(chunks_.size() - 1), chunk.used, length};
  std::memcpy(chunk.bytes.get() + chunk.used, text.data(), length);
  chunk.used += length;
  filled_ += length;
  return span;
}

std::size_t TextArena::CapacityBytes() const {
  std::size_t bytes = chunks_.capacity() * sizeof(Chunk);
  for (const Chunk& chunk : chunks_) bytes += chunk.capacity;
  return bytes;
}

void TextArena::Clear() {
  chunks_.clear();
  chunks_.shrink_to_fit();
  filled_ = 0;
  unused_ = 0;
}

}  // namespace listbox
