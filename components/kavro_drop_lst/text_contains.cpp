#include "components/kavro_drop_lst/text_contains.h"

#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

// 0x80 in each zero byte of x; possibly also in a byte above a zero one (a borrow), never missing
// one.
inline std::uint64_t ZeroBytes(std::uint64_t x) {
  return (x - kOnes) & ~x & kHigh;
}

// The high bits of a word's eight bytes as eight bits, byte 0 lowest.
inline unsigned ByteBits(std::uint64_t high) {
  return static_cast<unsigned>(((high >> 7) * 0x0102040810204080ull) >> 56);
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
  if (!FAscii) {
    FAsciiNeedle.clear();
    return;
  }
  if (FAsciiNeedle.empty()) return;
  const auto pattern = [](unsigned char c, std::uint64_t& fold, std::uint64_t& bytes) {
    const bool letter = c >= 'A' && c <= 'Z';
    fold = letter ? 0x20 * kOnes : 0;
    bytes = (letter ? c | 0x20 : c) * kOnes;
  };
  pattern(static_cast<unsigned char>(FAsciiNeedle[0]), FFoldMask, FFirstPattern);
  FHasSecond = FAsciiNeedle.size() > 1;
  if (FHasSecond) pattern(static_cast<unsigned char>(FAsciiNeedle[1]), FSecondFoldMask, FSecondPattern);
}

bool TTextContains::TestTwoWords(const unsigned char* t, std::size_t n, bool& Prefix) const {
  const std::uint64_t low = Load8(t);
  const std::uint64_t high = Load8(t + n - 8);  // overlaps the low word when n < 16
  if ((low | high) & kHigh) return TestUnicode(std::string_view(reinterpret_cast<const char*>(t), n), Prefix);
  const auto places = [&](std::uint64_t fold, std::uint64_t pattern) {
    return ByteBits(ZeroBytes((low | fold) ^ pattern)) | ByteBits(ZeroBytes((high | fold) ^ pattern)) << (n - 8);
  };
  const std::size_t last = n - FAsciiNeedle.size();
  unsigned candidates = places(FFoldMask, FFirstPattern) & ((2u << last) - 1);
  if (FHasSecond) candidates &= places(FSecondFoldMask, FSecondPattern) >> 1;
  while (candidates) {
    const auto i = static_cast<std::size_t>(__builtin_ctz(candidates));
    candidates &= candidates - 1;
    if (MatchesAt(t, i)) {
      Prefix = i == 0;
      return true;
    }
  }
  return false;
}

bool TTextContains::TestAscii(std::string_view Text, bool& Prefix) const {
  const auto* t = reinterpret_cast<const unsigned char*>(Text.data());
  const std::size_t n = Text.size();
  const std::size_t last = n - FAsciiNeedle.size();  // the last place the needle can start
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) {
      if (t[i] & 0x80) return TestUnicode(Text, Prefix);
    }
    const auto first = static_cast<unsigned char>(FAsciiNeedle[0]);
    for (std::size_t i = 0; i <= last; ++i) {
      if (FoldAscii(t[i]) == first && MatchesAt(t, i)) {
        Prefix = i == 0;
        return true;
      }
    }
    return false;
  }
  if (n <= 16) return TestTwoWords(t, n, Prefix);
  // Eight bytes at a time, each word checked for ASCII before its places are tried: a match
  // found is all ASCII, and so is everything before it. The last word overlaps the one before so
  // as to read nothing past the end, and skips the places that one tried.
  for (std::size_t base = 0; base < n; base += 8) {
    const std::size_t at = base + 8 <= n ? base : n - 8;
    const std::uint64_t word = Load8(t + at);
    if (word & kHigh) return TestUnicode(Text, Prefix);
    if (base > last) continue;
    const std::uint64_t x = (word | FFoldMask) ^ FFirstPattern;
    // A zero byte is a place of the first letter; the test may also mark a byte above a true one,
    // which the full comparison turns down.
    std::uint64_t hits = (x - kOnes) & ~x & kHigh;
    if (at < base) hits &= ~0ull << (8 * (base - at));
    while (hits) {
      const std::size_t i = at + static_cast<std::size_t>(__builtin_ctzll(hits)) / 8;
      hits &= hits - 1;
      if (i > last) break;
      if (MatchesAt(t, i)) {
        Prefix = i == 0;
        return true;
      }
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
