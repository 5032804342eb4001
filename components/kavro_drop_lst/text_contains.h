// Whether a text contains another, ignoring case: each code point compared by its simple upper
// case, as the drop list's other matching does. A text in ASCII is searched in place, eight bytes
// at a time for the needle's first letter; a text with other characters is upper-cased code point
// by code point first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TTextContains {
 public:
  explicit TTextContains(std::string_view Needle);

  // Whether Text contains the needle; Prefix tells whether it begins with it. An empty needle is
  // in every text, at its beginning.
  bool Test(std::string_view Text, bool& Prefix) const {
    Prefix = FNeedle.empty();
    if (Prefix) return true;
    // Each code point of the text is at least one byte: fewer bytes than the needle has code
    // points cannot hold it.
    if (Text.size() < FNeedle.size()) return false;
    if (!FAscii) return TestUnicode(Text, Prefix);
    return TestAscii(Text, Prefix);
  }

 private:
  static std::uint64_t Load8(const unsigned char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  }
  static unsigned char FoldAscii(unsigned char c) {
    return static_cast<unsigned char>(c - 'a') < 26 ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
  }
  // The needle's first letter in either case at i, then the rest of it.
  bool MatchesAt(const unsigned char* t, std::size_t i) const {
    for (std::size_t k = 1; k < FAsciiNeedle.size(); ++k) {
      if (FoldAscii(t[i + k]) != static_cast<unsigned char>(FAsciiNeedle[k])) return false;
    }
    return true;
  }
  // An ASCII needle: searched for in place while the text is ASCII, which upper-cases to ASCII
  // only; at the first other byte, the text goes the long way.
  bool TestAscii(std::string_view Text, bool& Prefix) const;
  // A text of 8 to 16 bytes, as two words: the places of the needle's first two letters found at
  // once, without a branch for each.
  bool TestTwoWords(const unsigned char* t, std::size_t n, bool& Prefix) const;
  bool TestUnicode(std::string_view Text, bool& Prefix) const;

  std::u32string FNeedle;    // upper-cased code points
  std::string FAsciiNeedle;  // the same in bytes when all of them are ASCII, else empty
  bool FAscii = false;
  // The first byte's pattern: OR-ing 0x20 into a byte folds both cases of a letter together.
  std::uint64_t FFoldMask = 0;
  std::uint64_t FFirstPattern = 0;
  // The same for the second byte (any byte matches when the needle has one).
  std::uint64_t FSecondFoldMask = 0;
  std::uint64_t FSecondPattern = 0;
  bool FHasSecond = false;
};
