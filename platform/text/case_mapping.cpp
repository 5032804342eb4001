/*
 * Changes the case of UTF-8 strings and of single code points by the root locale's rules, so
 * results do not depend on the user's language. Pure ASCII strings are mapped byte by byte, and
 * all others make a round trip through ICU's UTF-16 strings.
 */
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "platform/text/unicode.h"

namespace text {

namespace {

icu::UnicodeString FromUtf8(std::string_view s) {
  // ICU puts U+FFFD in place of ill-formed bytes, so such input does not come back unchanged.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The root locale maps ASCII letters to ASCII letters and leaves every other ASCII byte alone.
std::string MapAscii(std::string_view s, char from, char to) {
  std::string out(s);
  for (char& c : out) {
    // For 'q' going up, 113 - 97 + 65 = 81, which is 'Q'.
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return out;
}

}  // namespace

std::string ToUpper(std::string_view s) {
  if (IsAscii(s)) return MapAscii(s, 'a', 'A');
  return ToUtf8(FromUtf8(s).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view s) {
  if (IsAscii(s)) return MapAscii(s, 'A', 'a');
  return ToUtf8(FromUtf8(s).toLower(icu::Locale::getRoot()));
}

char32_t ToUpperCodePoint(char32_t cp) {
  if (cp < 0x80) return cp >= U'a' && cp <= U'z' ? cp - (U'a' - U'A') : cp;
  // This maps one code point to exactly one, so U+00DF stays as it is, while ToUpper turns it into
  // "SS".
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
}

}  // namespace text
