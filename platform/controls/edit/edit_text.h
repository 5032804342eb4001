// The edit control's text as code points, with its hard lines: "\r\n" or "\n" ends a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace edit {

class EditText {
 public:
  std::size_t Length() const { return chars_.size(); }
  bool Empty() const { return chars_.empty(); }
  const std::u32string& Chars() const { return chars_; }
  char32_t At(std::size_t pos) const { return pos < chars_.size() ? chars_[pos] : U'\0'; }
  // Positions are clamped to the text; a reversed range is empty.
  std::u32string_view Slice(std::size_t start, std::size_t end) const;
  std::size_t Clamp(std::size_t pos) const { return pos < chars_.size() ? pos : chars_.size(); }

  void Assign(std::u32string chars);
  void Swap(std::u32string& chars);
  void Replace(std::size_t start, std::size_t end, std::u32string_view with);

  const std::string& Utf8() const;
  // The length of Utf8(), kept up to date with every change so that asking costs nothing.
  std::size_t Utf8Size() const { return utf8Size_; }
  std::string Utf8(std::size_t start, std::size_t end) const { return Encode(Slice(start, end)); }
  static std::string Encode(std::u32string_view chars);
  static std::size_t EncodedSize(std::u32string_view chars);

  // The hard line around `pos`: its first position, the position of its break (or the text's end)
  // and the first position after the break. A position inside "\r\n" belongs to the line it ends.
  std::size_t HardLineStart(std::size_t pos) const;
  std::size_t HardLineEnd(std::size_t pos) const;
  std::size_t NextHardLineStart(std::size_t pos) const;

 private:
  std::u32string chars_;
  mutable std::string utf8_;
  mutable bool utf8Valid_ = true;
  std::size_t utf8Size_ = 0;
};

}  // namespace edit
