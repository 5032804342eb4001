#include "components/kavro_drop_lst/text_contains.h"

#include <cstdint>
#include <cstring>

#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace {

inline unsigned char FoldAscii(unsigned char c) {
  return static_cast<unsigned char>(c - 'a') < 26 ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// No byte with the high bit set: eight bytes at a time.
bool IsAscii(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) & 0x80) return false;
  }
  return true;
}

std::u32string UpperCodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) out.push_back(text::ToUpperCodePoint(text::NextCodePoint(s, pos)));
  return out;
}

}  // namespace

TTextContains::TTextContains(std::string_view Needle) : FNeedle(UpperCodePoints(Needle)) {
  FAscii = true;
  for (const char32_t c : FNeedle) {
    if (c >= 0x80) {
      FAscii = false;
      break;
    }
    FAsciiNeedle.push_back(static_cast<char>(c));
  }
  if (!FAscii) FAsciiNeedle.clear();
}

bool TTextContains::Test(std::string_view Text, bool& Prefix) const {
  Prefix = false;
  if (FNeedle.empty()) {
    Prefix = true;
    return true;
  }
  if (!IsAscii(Text)) return TestUnicode(Text, Prefix);
  // An ASCII text upper-cases to ASCII only: a needle with anything else is not in it.
  if (!FAscii || FAsciiNeedle.size() > Text.size()) return false;
  const auto* t = reinterpret_cast<const unsigned char*>(Text.data());
  const auto* n = reinterpret_cast<const unsigned char*>(FAsciiNeedle.data());
  const std::size_t m = FAsciiNeedle.size();
  const std::size_t last = Text.size() - m;
  for (std::size_t i = 0; i <= last; ++i) {
    if (FoldAscii(t[i]) != n[0]) continue;
    std::size_t k = 1;
    while (k < m && FoldAscii(t[i + k]) == n[k]) ++k;
    if (k == m) {
      Prefix = i == 0;
      return true;
    }
  }
  return false;
}

bool TTextContains::TestUnicode(std::string_view Text, bool& Prefix) const {
  const std::u32string text = UpperCodePoints(Text);
  const std::size_t at = text.find(FNeedle);
  Prefix = at == 0;
  return at != std::u32string::npos;
}
