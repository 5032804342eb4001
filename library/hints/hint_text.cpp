/*
 * Splits a hint at its first '|': "a|b|c" gives "a" and "b|c".
 */
#include "library/hints/hint_text.h"

std::string GetShortHint(std::string_view hint) {
  // Without a '|', find returns npos and substr keeps the whole hint.
  return std::string(hint.substr(0, hint.find('|')));
}

std::string GetLongHint(std::string_view hint) {
  const std::size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}
