#include "platform/text/utf8.h"

#include "platform/api/utf8_codec.h"

namespace text {

char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  return utf8::NextCodePoint(s, pos);
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) out.push_back(NextCodePoint(s, pos));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  utf8::AppendCodePoint(out, cp);
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) AppendUtf8(out, cp);
  return out;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) NextCodePoint(s, pos);
  return n;
}

std::size_t ByteOffsetOfCodePoint(std::string_view s, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && pos < s.size(); ++i) NextCodePoint(s, pos);
  return pos;
}

std::size_t CodePointIndexOfByte(std::string_view s, std::size_t offset) {
  std::size_t pos = 0;
  std::size_t index = 0;
  while (pos < s.size()) {
    std::size_t next = pos;
    NextCodePoint(s, next);
    if (next > offset) break;
    pos = next;
    ++index;
  }
  return index;
}

}  // namespace text
