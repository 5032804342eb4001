#include "platform/controls/listbox/text_arena.h"

#include <algorithm>
#include <new>

namespace listbox {
namespace {

// Large enough that the bytes wasted at a chunk's end are few, small enough for a short list; an
// offset in a shared chunk fits 16 bits.
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kFirstChunkBytes = 256;

}  // namespace

TextSpan TextArena::Add(std::string_view text) {
  if (text.empty()) return TextSpan{};
  const bool own = text.size() > kChunkBytes;
  if (own || chunks_.empty() || chunks_.back().capacity - chunks_.back().used < text.size()) {
    if (chunks_.size() >= TextSpan::kChunks) throw std::bad_alloc();
    // A short list stays small: shared chunks grow from a few hundred bytes to the full size.
    Chunk chunk;
    chunk.capacity =
        own ? text.size() : (chunks_.empty() ? kFirstChunkBytes : std::min(kChunkBytes, chunks_.back().capacity * 2));
    chunk.bytes = std::make_unique_for_overwrite<char[]>(chunk.capacity);
    chunks_.push_back(std::move(chunk));
  }
  Chunk& chunk = chunks_.back();
  const TextSpan span(chunks_.size() - 1, chunk.used, text.size());
  std::copy_n(text.data(), text.size(), chunk.bytes.get() + chunk.used);
  // A text of its own fills its chunk: nothing else goes there.
  chunk.used = own ? chunk.capacity : chunk.used + text.size();
  filled_ += text.size();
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
