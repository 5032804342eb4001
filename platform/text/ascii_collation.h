// The collator's order for printable ASCII text, at byte speed. Each printable ASCII character is a
// single collation element of the root collator (no contractions, no expansions, nothing ignorable),
// so comparing such texts comes down to comparing per-character ranks: primary ranks first over the
// whole text, then case ranks. The ranks are read off the collator itself when first needed, so the
// two always agree; texts with any other byte are left to the collator.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace text {

class AsciiCollation {
 public:
  static const AsciiCollation& Get();

  // Whether `s` is printable ASCII, the text the ranks cover.
  bool Covers(std::string_view s) const { return Covered(s); }
  // For covered texts only: the case-blind order, and whether `prefix` begins `s` ignoring case.
  int ComparePrimary(std::string_view a, std::string_view b) const;
  bool StartsWithPrimary(std::string_view s, std::string_view prefix) const;
  // The primary ranks of s[from, from + 8), the first in the top byte, 0 past the end.
  std::uint64_t PrimaryKey(std::string_view s, std::size_t from) const;
  // Each returns false, leaving its answer alone, when a text holds a byte outside printable ASCII.
  bool CompareIgnoreCase(std::string_view a, std::string_view b, int& result) const;
  bool CompareCase(std::string_view a, std::string_view b, int& result) const;
  // CompareCase for texts known to be covered.
  int CompareCaseCovered(std::string_view a, std::string_view b) const;
  // Looks only at as much of `s` as the collator's prefix test would.
  bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix, bool& result) const;

 private:
  AsciiCollation();
  bool Covered(std::string_view s) const;

  std::array<std::uint8_t, 256> primary_{};  // 0: not printable ASCII
  std::array<std::uint8_t, 256> caseRank_{};
};

}  // namespace text
