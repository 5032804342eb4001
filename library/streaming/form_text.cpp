/*
 * Spells single values in the form syntax, one function for each kind of value. For lists and
 * binary data the caller passes the indent of the property's line, and the continuation lines
 * stand two spaces deeper.
 */
#include "library/streaming/form_text.h"

#include <charconv>
#include <cmath>

#include "library/classes/enum_info.h"
#include "platform/text/utf8.h"

// Switches between quoted runs and # codes: a, tab, b gives 'a'#9'b'. Quotes are doubled, and
// bytes from 128 up are copied, which keeps UTF-8 intact.
std::string QuotedText(std::string_view s) {
  if (s.empty()) return "''";
  std::string out;
  bool quoted = false;
  for (char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      if (quoted) out += '\'';
      quoted = false;
      out += '#';
      out += std::to_string(byte);
      continue;
    }
    if (!quoted) out += '\'';
    quoted = true;
    if (c == '\'') out += '\'';
    out += c;
  }
  if (quoted) out += '\'';
  return out;
}

// A lone quote becomes four: two delimiters around a doubled one. Without unicode, code 233 is
// written #233.
std::string CharText(char32_t code, bool unicode) {
  if (code >= 32 && code < 127) return code == '\'' ? "''''" : std::string{'\'', static_cast<char>(code), '\''};
  if (unicode && code > 127) {
    std::string out = "'";
    text::AppendUtf8(out, code);
    return out + "'";
  }
  return "#" + std::to_string(static_cast<std::uint32_t>(code));
}

// Bits 5 over the names a, b, c give [a, c]. Bits without a name are dropped.
std::string SetText(const TEnumInfo& info, std::uint64_t bits) {
  std::string out = "[";
  bool first = true;
  for (int i = 0; i < info.Count() && i < 64; ++i) {
    if ((bits & (std::uint64_t{1} << i)) == 0) continue;
    if (!first) out += ", ";
    first = false;
    out += info.Name(i);
  }
  return out + "]";
}

std::string FloatText(double value) {
  // Infinities and NaN have no spelling in the syntax: they are not written.
  if (!std::isfinite(value)) return {};
  char buffer[64];
  // Writes the shortest digits that read back to the same double, independent of the locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string out(buffer, result.ptr);
  // Keeps a whole number a float when read again: 3 becomes 3.0, while 1e+20 is left as it is.
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out;
}

std::string ListText(const std::vector<std::string>& items, int indent) {
  if (items.empty()) return "()";
  std::string out = "(";
  for (const std::string& item : items) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent + 2), ' ');
    out += QuotedText(item);
  }
  return out + ")";
}

std::string BinaryText(const TBytes& bytes, int indent) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  if (bytes.empty()) return "{}";
  std::string out = "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Starts a new line every 32 bytes, that is 64 digits.
    if (i % 32 == 0) {
      out += '\n';
      out.append(static_cast<std::size_t>(indent + 2), ' ');
    }
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out + "}";
}
