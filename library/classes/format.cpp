/*
 * Copies the pattern in one pass and takes arguments in order; the argument's own kind decides its
 * conversion, so %d and %s act alike.
 */
#include "library/classes/format.h"

std::string TFormatArg::ToString() const {
  return FIsNumber ? std::to_string(FNumber) : std::string(FText);
}

std::string Format(std::string_view pattern, std::initializer_list<TFormatArg> args) {
  std::string result;
  result.reserve(pattern.size());
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      result += c;
      continue;
    }
    const char directive = pattern[i + 1];
    if (directive == '%') {
      result += '%';
      ++i;
    } else if ((directive == 'd' || directive == 's') && next != args.end()) {
      result += next->ToString();
      ++next;
      ++i;
    } else {
      // Only the % is copied; the character after it is handled in the next round.
      result += c;
    }
  }
  return result;
}
