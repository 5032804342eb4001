// UTF-8 helpers. Positions inside text count code points; malformed bytes decode as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t cp);
// What a trip through UTF-8 makes of a value: one that is no code point comes back as U+FFFD.
inline char32_t AsCodePoint(char32_t cp) {
  return cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? char32_t{0xFFFD} : cp;
}
// How many bytes AppendUtf8 writes for `cp`.
inline std::size_t EncodedLength(char32_t cp) {
  cp = AsCodePoint(cp);
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}
// Decodes the code point at byte `pos` and advances `pos` past it.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);
std::size_t CodePointCount(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
std::size_t ByteOffsetOfCodePoint(std::string_view s, std::size_t index);
// Code point index of byte offset `offset` (clamped; an offset inside a sequence counts as that code point).
std::size_t CodePointIndexOfByte(std::string_view s, std::size_t offset);

}  // namespace text
