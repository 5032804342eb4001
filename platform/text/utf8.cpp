/*
 * Converts between UTF-8 and code points, and between byte offsets and code point indices. Reading
 * goes through NextCodePoint, so decoding, counting and both index conversions split malformed
 * input at the same places. Writing goes through AppendUtf8. Bad input becomes a replacement
 * character and is not reported as an error.
 */
#include "platform/text/utf8.h"

namespace text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}
}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  // Read without a check, so `pos` must be below s.size(). At least this byte is consumed, which
  // is what ends the callers' loops.
  const auto lead = static_cast<unsigned char>(s[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    // `min` is the smallest value that needs this length; a smaller result is an overlong form.
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks the sequence is not consumed and gets decoded by itself: E2 41 gives
    // U+FFFD, then "A".
    if (pos >= s.size() || !IsContinuation(static_cast<unsigned char>(s[pos]))) return kReplacement;
    // Each step appends 6 bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are not code points.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) out.push_back(NextCodePoint(s, pos));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Keeps the output valid UTF-8 for values that have no encoding.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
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
  // An index past the last code point stops at s.size().
  for (std::size_t i = 0; i < index && pos < s.size(); ++i) NextCodePoint(s, pos);
  return pos;
}

std::size_t CodePointIndexOfByte(std::string_view s, std::size_t offset) {
  std::size_t pos = 0;
  std::size_t index = 0;
  while (pos < s.size()) {
    std::size_t next = pos;
    NextCodePoint(s, next);
    // This code point ends beyond `offset`, so it is the one wanted. In C3 A9 61, offset 1 gives
    // index 0 and offset 2 gives index 1; an offset at or past the end gives the code point count.
    if (next > offset) break;
    pos = next;
    ++index;
  }
  return index;
}

}  // namespace text
