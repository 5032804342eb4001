// The edit control's text as code points, with its hard lines: "\r\n" or "\n" ends a line. The code
// points are kept with a gap where the text last changed, so that typing into a long text moves
// nothing but the characters typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/controls/edit/edit_gap_buffer.h"

namespace edit {

class EditText {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::size_t Length() const { return chars_.Size(); }
  bool Empty() const { return chars_.Empty(); }
  char32_t At(std::size_t pos) const { return pos < chars_.Size() ? chars_[pos] : U'\0'; }
  // Positions are clamped to the text; a reversed range is empty.
  std::u32string Slice(std::size_t start, std::size_t end) const;
  std::u32string Chars() const { return Slice(0, Length()); }
  // [start, end) (clamped) as one piece of memory: the text's own where it lies on one side of the
  // gap, else copied into `scratch`. Good until the next change or the next use of `scratch`.
  std::u32string_view View(std::size_t start, std::size_t end, std::u32string& scratch) const;
  // [start, end) straight from memory where it lies on one side of the gap, else null.
  const char32_t* Contiguous(std::size_t start, std::size_t end) const { return chars_.Contiguous(start, end); }
  std::size_t Clamp(std::size_t pos) const { return pos < Length() ? pos : Length(); }

  void Assign(std::u32string_view chars);
  // Decoded straight into the text's own memory; malformed bytes become U+FFFD.
  void AssignUtf8(std::string_view utf8);
  // `count` times `cp`, as a mask shows.
  void Fill(std::size_t count, char32_t cp);
  void Swap(EditText& other) noexcept;
  void Replace(std::size_t start, std::size_t end, std::u32string_view with);
  // As Replace, with `count` times `cp`.
  void ReplaceWithFill(std::size_t start, std::size_t end, std::size_t count, char32_t cp);

  // The first `cp` at or after `from`, the last one before `before`; npos when there is none.
  std::size_t Find(char32_t cp, std::size_t from) const;
  std::size_t FindBefore(char32_t cp, std::size_t before) const;

  const std::string& Utf8() const;
  // The length of Utf8(), kept up to date with every change so that asking costs nothing.
  std::size_t Utf8Size() const { return utf8Size_; }
  std::string Utf8(std::size_t start, std::size_t end) const;
  static std::string Encode(std::u32string_view chars);
  static std::size_t EncodedSize(std::u32string_view chars);

  // The hard line around `pos`: its first position, the position of its break (or the text's end)
  // and the first position after the break. A position inside "\r\n" belongs to the line it ends.
  std::size_t HardLineStart(std::size_t pos) const;
  std::size_t HardLineEnd(std::size_t pos) const;
  std::size_t NextHardLineStart(std::size_t pos) const;

 private:
  std::size_t EncodedSize(std::size_t start, std::size_t end) const;
  // The code points before and after the gap.
  std::u32string_view FrontView() const;
  std::u32string_view BackView() const;

  GapBuffer<char32_t> chars_;
  mutable std::string utf8_;
  mutable bool utf8Valid_ = true;
  std::size_t utf8Size_ = 0;
};

}  // namespace edit
