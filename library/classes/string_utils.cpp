/*
 * Offers two families of text helpers. The Ansi functions pass UTF-8 text to the platform's
 * Unicode routines, except AnsiSameStr, which compares bytes. SameText and IsValidIdent know ASCII
 * only, so their answers do not depend on a locale. The integer parsers all go through TryStrToInt
 * and differ only in what they do on failure.
 */
#include "library/classes/string_utils.h"

#include <limits>

#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "platform/text/unicode.h"

std::string AnsiUpperCase(std::string_view s) {
  return text::ToUpper(s);
}
std::string AnsiLowerCase(std::string_view s) {
  return text::ToLower(s);
}
int AnsiCompareText(std::string_view a, std::string_view b) {
  return text::CompareTextIgnoreCase(a, b);
}
int AnsiCompareStr(std::string_view a, std::string_view b) {
  return text::CompareTextCase(a, b);
}
bool AnsiSameText(std::string_view a, std::string_view b) {
  return AnsiCompareText(a, b) == 0;
}
bool AnsiSameStr(std::string_view a, std::string_view b) {
  return a == b;
}

namespace {

// Bytes outside a to z come back unchanged, so UTF-8 sequences are never altered.
char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  // Enough to reject at once, because ASCII case folding never changes the length.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

bool IsValidIdent(std::string_view s) {
  // The first character is tested apart, since a digit is allowed only after it.
  if (s.empty() || !(IsAsciiLetter(s[0]) || s[0] == '_')) return false;
  for (char c : s) {
    if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_')) return false;
  }
  return true;
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

// Takes leading blanks, a sign, then decimal digits or hex after $ or 0x: "-$10" gives -16.
// Trailing blanks or other characters fail, and value is written only on success.
bool TryStrToInt(std::string_view s, int& value) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Catches empty text, a lone sign and a prefix without digits.
  if (i == s.size()) return false;
  // Accumulate the magnitude in 64 bits; the limit leaves room for the most negative int.
  const std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const int digit = base == 16 ? HexDigitValue(s[i]) : (IsAsciiDigit(s[i]) ? s[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    // Tested after each digit, so magnitude never passes 2^31 before the next multiplication and
    // cannot overflow 64 bits. The range also holds for hex: "$FFFFFFFF" is rejected, not wrapped
    // to -1.
    if (magnitude > limit) return false;
  }
  // Negated while still 64 bits wide, as 2147483648 does not fit an int but its negative does.
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!TryStrToInt(s, value)) throw EConvertError(Format("'%s' is not a valid integer value", {s}));
  return value;
}

int StrToIntDef(std::string_view s, int fallback) {
  int value = 0;
  // The fallback also covers numbers out of range.
  return TryStrToInt(s, value) ? value : fallback;
}
