#include "platform/text/ascii_collation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/collator.h"

namespace text {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

unsigned char Byte(char c) {
  return static_cast<unsigned char>(c);
}

// Eight bytes of `s` from `at`, which is at least eight before its end.
std::uint64_t Load8(std::string_view s, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, s.data() + at, 8);
  return word;
}

// Whether all eight bytes are 0x20..0x7E: a byte below 0x20 borrows into its top bit, 0x7F carries
// into it, a byte from 0x80 has it. A borrow can flag a good neighbour of a bad byte, never a good
// word, so the answer is exact for a word and never too generous.
bool Printable8(std::uint64_t word) {
  constexpr std::uint64_t kTops = 0x8080808080808080ull;
  return ((word - 0x2020202020202020ull) | word | (word + 0x0101010101010101ull)) & kTops ? false : true;
}

// The first byte of the word `differing` (non-zero) that holds a difference.
std::size_t FirstDifferentByte(std::uint64_t differing) {
  return static_cast<std::size_t>(std::countr_zero(differing)) / 8;  // little-endian loads
}

// The length of the head that two texts share byte for byte, a word at a time.
std::size_t SameHead(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  if (n < 8) {
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
  }
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (const std::uint64_t differing = Load8(a, i) ^ Load8(b, i)) return i + FirstDifferentByte(differing);
  }
  // The last eight bytes of the shorter length, overlapping the words already compared.
  if (const std::uint64_t differing = Load8(a, n - 8) ^ Load8(b, n - 8)) return n - 8 + FirstDifferentByte(differing);
  return n;
}

}  // namespace

const AsciiCollation& AsciiCollation::Get() {
  static const AsciiCollation collation;
  return collation;
}

AsciiCollation::AsciiCollation() {
  std::vector<char> chars;
  for (unsigned c = kFirstPrintable; c <= kLastPrintable; ++c) chars.push_back(static_cast<char>(c));
  const auto caseOrder = [](char a, char b) { return CollatorCompareCase(std::string(1, a), std::string(1, b)) < 0; };
  std::stable_sort(chars.begin(), chars.end(), caseOrder);
  // Characters the case-blind collator finds equal share a primary rank; within one, the case
  // order decides, its ranks starting again for each primary rank.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const unsigned char c = Byte(chars[i]);
    const unsigned char before = i > 0 ? Byte(chars[i - 1]) : 0;
    const bool samePrimary =
        i > 0 && CollatorCompareIgnoreCase(std::string(1, chars[i - 1]), std::string(1, chars[i])) == 0;
    primary_[c] = i == 0 ? 1 : static_cast<std::uint8_t>(primary_[before] + (samePrimary ? 0 : 1));
    caseRank_[c] = samePrimary ? static_cast<std::uint8_t>(caseRank_[before] + 1) : 1;
  }
}

bool AsciiCollation::Covered(std::string_view s) const {
  const std::size_t n = s.size();
  if (n < 8) {
    for (char c : s) {
      if (primary_[Byte(c)] == 0) return false;
    }
    return true;
  }
  // Whole words, then the last eight bytes, which may overlap the words already seen.
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (!Printable8(Load8(s, i))) return false;
  }
  return Printable8(Load8(s, n - 8));
}

int AsciiCollation::ComparePrimary(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  // Skip what is the same byte for byte; a difference in case alone goes on to the next one.
  for (std::size_t i = SameHead(a, b); i < n; i += 1 + SameHead(a.substr(i + 1), b.substr(i + 1))) {
    const std::uint8_t ra = primary_[Byte(a[i])];
    const std::uint8_t rb = primary_[Byte(b[i])];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool AsciiCollation::CompareIgnoreCase(std::string_view a, std::string_view b, int& result) const {
  if (!Covered(a) || !Covered(b)) return false;
  result = ComparePrimary(a, b);
  return true;
}

bool AsciiCollation::CompareCase(std::string_view a, std::string_view b, int& result) const {
  if (!Covered(a) || !Covered(b)) return false;
  result = CompareCaseCovered(a, b);
  return true;
}

int AsciiCollation::CompareCaseCovered(std::string_view a, std::string_view b) const {
  const int primary = ComparePrimary(a, b);
  if (primary != 0) return primary;
  // Equal but for case, so equal lengths: the first difference in case decides.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint8_t ca = caseRank_[Byte(a[i])];
    const std::uint8_t cb = caseRank_[Byte(b[i])];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

bool AsciiCollation::StartsWithIgnoreCase(std::string_view s, std::string_view prefix, bool& result) const {
  // The collator's test compares the head of `s` as long as the prefix (in code points; in bytes
  // here, since a covered prefix is ASCII), or all of a shorter `s`.
  const std::string_view head = s.substr(0, prefix.size());
  if (!Covered(prefix) || !Covered(head)) return false;
  result = StartsWithPrimary(s, prefix);
  return true;
}

bool AsciiCollation::StartsWithPrimary(std::string_view s, std::string_view prefix) const {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (primary_[Byte(s[i])] != primary_[Byte(prefix[i])]) return false;
  }
  return true;
}

std::uint64_t AsciiCollation::PrimaryKey(std::string_view s, std::size_t from) const {
  std::uint64_t key = 0;
  for (std::size_t i = from; i < from + 8; ++i) key = key << 8 | (i < s.size() ? primary_[Byte(s[i])] : 0u);
  return key;
}

}  // namespace text
