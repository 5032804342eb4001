#include "platform/controls/edit/edit_text.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace edit {

std::u32string_view EditText::Slice(std::size_t start, std::size_t end) const {
  start = Clamp(start);
  end = Clamp(end);
  if (end <= start) return {};
  return std::u32string_view(chars_).substr(start, end - start);
}

void EditText::Assign(std::u32string chars) {
  chars_ = std::move(chars);
  utf8Size_ = EncodedSize(chars_);
  utf8Valid_ = false;
}

void EditText::Swap(std::u32string& chars) {
  chars_.swap(chars);
  utf8Size_ = EncodedSize(chars_);
  utf8Valid_ = false;
}

void EditText::Replace(std::size_t start, std::size_t end, std::u32string_view with) {
  start = Clamp(start);
  end = std::max(start, Clamp(end));
  const std::size_t removedSize = EncodedSize(Slice(start, end));
  chars_.replace(start, end - start, with);
  utf8Size_ = utf8Size_ - removedSize + EncodedSize(with);
  utf8Valid_ = false;
}

const std::string& EditText::Utf8() const {
  if (!utf8Valid_) {
    utf8_ = Encode(chars_);
    utf8Valid_ = true;
  }
  return utf8_;
}

std::string EditText::Encode(std::u32string_view chars) {
  return text::EncodeUtf8(chars);
}

std::size_t EditText::EncodedSize(std::u32string_view chars) {
  // Mostly all is ASCII, which the code points or-ed together show at a glance.
  char32_t any = 0;
  for (char32_t cp : chars) any |= cp;
  if (any < 0x80) return chars.size();
  std::size_t size = 0;
  for (char32_t cp : chars) size += text::EncodedLength(cp);
  return size;
}

std::size_t EditText::HardLineStart(std::size_t pos) const {
  pos = Clamp(pos);
  // The '\n' of the line's own break sits at or after pos, so only earlier ones count.
  if (pos > 0 && chars_[pos - 1] == U'\r' && pos < chars_.size() && chars_[pos] == U'\n') --pos;
  const auto found = chars_.rfind(U'\n', pos == 0 ? 0 : pos - 1);
  if (pos == 0 || found == std::u32string::npos) return 0;
  return found + 1;
}

std::size_t EditText::HardLineEnd(std::size_t pos) const {
  pos = Clamp(pos);
  if (pos > 0 && chars_[pos - 1] == U'\r' && pos < chars_.size() && chars_[pos] == U'\n') --pos;
  const auto found = chars_.find(U'\n', pos);
  if (found == std::u32string::npos) return chars_.size();
  return (found > 0 && chars_[found - 1] == U'\r' && found - 1 >= pos) ? found - 1 : found;
}

std::size_t EditText::NextHardLineStart(std::size_t pos) const {
  const auto found = chars_.find(U'\n', Clamp(pos));
  return found == std::u32string::npos ? chars_.size() : found + 1;
}

}  // namespace edit
