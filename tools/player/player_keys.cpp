/*
 * Maps a script's key name to a virtual-key code, trying single characters, then a table of named
 * keys, then F1 to F12.
 */
#include <map>

#include "platform/platform.h"
#include "tools/player/player.h"

unsigned PlayerKeyCode(const std::string& name) {
  if (name.size() == 1) {
    const char c = name[0];
    // Both cases share one key code: "a" and "A" each give 65.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<unsigned>(c);
    return 0;
  }
  static const std::map<std::string, unsigned> named = {
      {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},   {"Space", VK_SPACE}, {"Back", VK_BACK},
      {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"Home", VK_HOME}, {"End", VK_END},     {"PageUp", VK_PRIOR},
      {"PageDown", VK_NEXT}, {"Up", VK_UP},         {"Down", VK_DOWN}, {"Left", VK_LEFT},   {"Right", VK_RIGHT},
  };
  if (const auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string digits = name.substr(1);
    // Digits only, and at most two, keeps std::stoi from throwing; "F05" is rejected for its
    // leading zero. "F12" gives VK_F1 + 11, while "F13" ends at 0.
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2 && digits[0] != '0') {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 12) return VK_F1 + static_cast<unsigned>(n - 1);
    }
  }
  return 0;
}
