/*
 * Reads '&' markers in captions, taking a doubled one as a literal ampersand, and compares the
 * marked character with typed input.
 */
#include "library/menus/mnemonic.h"

#include "library/classes/string_utils.h"
#include "platform/text/utf8.h"

std::string StripHotkey(std::string_view caption) {
  std::string result;
  result.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // A lone '&' at the end is dropped, so "A&&B&" gives "A&B".
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    result += caption[i];
  }
  return result;
}

std::string GetHotkey(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      // Skips both halves of the pair: in "R&&&D" the third '&' marks the D.
      ++i;
      continue;
    }
    std::size_t pos = i + 1;
    const std::size_t start = pos;
    // Moves past a whole code point, so a multi-byte character is returned intact.
    text::NextCodePoint(caption, pos);
    return std::string(caption.substr(start, pos - start));
  }
  return {};
}

bool IsHotkey(std::string_view caption, std::string_view typed) {
  const std::string key = GetHotkey(caption);
  return !key.empty() && !typed.empty() && AnsiSameText(key, typed);
}
