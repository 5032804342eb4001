// UTF-8 helpers. Positions inside text count code points; malformed bytes decode as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t cp);
// How many bytes AppendUtf8 writes for `cp` (a value that is no code point is written as U+FFFD).
std::size_t EncodedLength(char32_t cp);
// Decodes the code point at byte `pos` and advances `pos` past it.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);
std::size_t CodePointCount(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
std::size_t ByteOffsetOfCodePoint(std::string_view s, std::size_t index);
// Code point index of byte offset `offset` (clamped; an offset inside a sequence counts as that code point).
std::size_t CodePointIndexOfByte(std::string_view s, std::size_t offset);

}  // namespace text
