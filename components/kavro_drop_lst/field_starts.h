// Which characters, upper-cased, begin the field texts of a drop list's items. A text that begins
// with none of them shares no beginning with any item, so matching it needs no pass over the
// items: dropping the list with such a text costs what dropping it with an empty one does. Learnt
// in one pass and kept until the items or the separator change.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

class TFieldStarts {
 public:
  bool ValidFor(std::uint64_t changeCount, char32_t separator) const {
    return FValid && FChangeCount == changeCount && FSeparator == separator;
  }
  void Begin(std::uint64_t changeCount, char32_t separator);
  // The upper case of a field text's first code point (an empty field text adds nothing).
  void Add(char32_t upperFirst);
  // False only when no field text can begin with this upper-cased code point.
  bool MayBegin(char32_t upperFirst) const { return upperFirst < 128 ? FAscii[upperFirst] : FOther; }
  // Whether every field text begins with a character whose upper case is ASCII.
  bool AllAscii() const { return !FOther; }

 private:
  std::bitset<128> FAscii;
  bool FOther = false;
  bool FValid = false;
  std::uint64_t FChangeCount = 0;
  char32_t FSeparator = U'\0';
};
