// What the keys of a US keyboard type, and which key types a character: the headless backend's
// stand-in for the keyboard layout of a real window system.
#pragma once

#include <optional>
#include <string>

namespace backend {

// The text a key down types with these modifiers (Modifier bits); empty for keys that type nothing
// and whenever Ctrl or Alt is held.
std::string UsLayoutText(unsigned vk, unsigned modifiers);

struct UsKeyStroke {
  unsigned vk = 0;
  bool shift = false;  // with Caps Lock off
};

// The key that types `cp` on a US keyboard; nullopt when none does. Return and Tab count as the keys
// for '\n' and '\t', although they carry no text.
std::optional<UsKeyStroke> UsLayoutKeyFor(char32_t cp);

}  // namespace backend
