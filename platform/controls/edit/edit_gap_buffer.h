// A sequence kept with a gap where it last changed: a change moves only what lies between the gap
// and the change, so editing in one place costs the same however long the sequence is. The gap
// grows with the sequence, so that filling it up costs a constant per element on average.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace edit {

template <class T>
class GapBuffer {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

 public:
  GapBuffer() = default;
  GapBuffer(const GapBuffer& other) { *this = other; }
  GapBuffer& operator=(const GapBuffer& other) {
    if (this != &other) {
      GapBuffer copy;
      copy.Reserve(other.Size(), 0);
      other.CopyTo(0, other.Size(), copy.data_.get());
      copy.gapStart_ = other.Size();
      copy.gapEnd_ = copy.capacity_;
      Swap(copy);
    }
    return *this;
  }
  GapBuffer(GapBuffer&& other) noexcept { Swap(other); }
  GapBuffer& operator=(GapBuffer&& other) noexcept {
    GapBuffer gone;
    gone.Swap(other);
    Swap(gone);
    return *this;
  }

  std::size_t Size() const { return capacity_ - (gapEnd_ - gapStart_); }
  bool Empty() const { return Size() == 0; }
  const T& operator[](std::size_t i) const { return data_[i < gapStart_ ? i : i + (gapEnd_ - gapStart_)]; }
  T& operator[](std::size_t i) { return data_[i < gapStart_ ? i : i + (gapEnd_ - gapStart_)]; }
  std::size_t GapPosition() const { return gapStart_; }

  void Swap(GapBuffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(capacity_, other.capacity_);
    std::swap(gapStart_, other.gapStart_);
    std::swap(gapEnd_, other.gapEnd_);
  }

  // `count` elements from `items`, with a gap after them of about `slack` elements.
  void Assign(const T* items, std::size_t count, std::size_t slack = 0) {
    GapBuffer fresh;
    fresh.Reserve(count, slack);
    if (count) std::memcpy(fresh.data_.get(), items, count * sizeof(T));
    fresh.gapStart_ = count;
    fresh.gapEnd_ = fresh.capacity_;
    Swap(fresh);
  }

  // Room for `capacity` elements, of which `fill(data)` writes the first ones and says how many.
  template <class Fill>
  void AssignWith(std::size_t capacity, const Fill& fill) {
    GapBuffer fresh;
    fresh.Reserve(capacity, 0);
    const std::size_t count = fill(fresh.data_.get());
    fresh.gapStart_ = count;
    fresh.gapEnd_ = fresh.capacity_;
    Swap(fresh);
  }

  // [pos, pos + removed) gives way to `count` elements, copied from `items` or, without them,
  // left for the caller to fill through Contiguous(pos, pos + count). Only a failure to find room
  // (std::bad_alloc) can throw, and it leaves the buffer as it was.
  void Replace(std::size_t pos, std::size_t removed, const T* items, std::size_t count) {
    if (count > removed && count - removed > gapEnd_ - gapStart_) Grow(count - removed);
    MoveGap(pos + removed);
    gapStart_ = pos;
    if (count) {
      if (items) std::memcpy(data_.get() + pos, items, count * sizeof(T));
      gapStart_ += count;
    }
  }

  // Makes the gap hold at least `count` elements, so that a Replace adding that many cannot fail.
  void MakeRoom(std::size_t count) {
    if (count > gapEnd_ - gapStart_) Grow(count);
  }

  // A pointer to [start, end) where it lies on one side of the gap, else null.
  const T* Contiguous(std::size_t start, std::size_t end) const {
    if (end <= gapStart_) return data_.get() + start;
    if (start >= gapStart_) return data_.get() + start + (gapEnd_ - gapStart_);
    return start == end ? data_.get() + start : nullptr;
  }
  T* Contiguous(std::size_t start, std::size_t end) {
    return const_cast<T*>(static_cast<const GapBuffer&>(*this).Contiguous(start, end));
  }

  void CopyTo(std::size_t start, std::size_t end, T* out) const {
    const std::size_t front = std::min(end, gapStart_);
    if (start < front) {
      std::memcpy(out, data_.get() + start, (front - start) * sizeof(T));
      out += front - start;
      start = front;
    }
    if (start < end) std::memcpy(out, data_.get() + start + (gapEnd_ - gapStart_), (end - start) * sizeof(T));
  }

  // The elements before and after the gap, for walks that go straight through memory.
  const T* Front(std::size_t& count) const {
    count = gapStart_;
    return data_.get();
  }
  const T* Back(std::size_t& count) const {
    count = capacity_ - gapEnd_;
    return data_.get() + gapEnd_;
  }

  // Moves the gap to `pos`, moving the elements between.
  void MoveGap(std::size_t pos) {
    if (pos < gapStart_) {
      const std::size_t n = gapStart_ - pos;
      std::memmove(data_.get() + gapEnd_ - n, data_.get() + pos, n * sizeof(T));
      gapStart_ = pos;
      gapEnd_ -= n;
    } else if (pos > gapStart_) {
      const std::size_t n = pos - gapStart_;
      std::memmove(data_.get() + gapStart_, data_.get() + gapEnd_, n * sizeof(T));
      gapStart_ = pos;
      gapEnd_ += n;
    }
  }

 private:
  void Reserve(std::size_t count, std::size_t slack) {
    capacity_ = count + slack;
    data_.reset(capacity_ ? new T[capacity_] : nullptr);
  }

  void Grow(std::size_t needed) {
    const std::size_t size = Size();
    const std::size_t gap = std::max(needed, size / 8 + 64);
    std::unique_ptr<T[]> grown(new T[size + gap]);
    if (gapStart_) std::memcpy(grown.get(), data_.get(), gapStart_ * sizeof(T));
    const std::size_t back = capacity_ - gapEnd_;
    if (back) std::memcpy(grown.get() + gapStart_ + gap, data_.get() + gapEnd_, back * sizeof(T));
    data_ = std::move(grown);
    capacity_ = size + gap;
    gapEnd_ = gapStart_ + gap;
  }

  std::unique_ptr<T[]> data_;
  std::size_t capacity_ = 0;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace edit
