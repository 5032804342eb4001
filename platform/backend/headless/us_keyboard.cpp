/*
 * Maps virtual keys to the ASCII text they type on a US keyboard, and characters back to a key and
 * a Shift state. Both directions read the same punctuation and shifted-digit tables, so a change
 * to a table entry affects both. The keypad is covered in the first direction only. Nothing here
 * keeps state; the modifiers come in with the call.
 */
#include "platform/backend/headless/us_keyboard.h"

#include <array>
#include <string_view>

#include "platform/api/key_codes.h"
#include "platform/backend/backend.h"

namespace backend {
namespace {

struct PunctuationKey {
  unsigned vk;
  char plain;
  char shifted;
};

constexpr std::array<PunctuationKey, 12> kPunctuation{{
    {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
    {VK_SPACE, ' ', ' '},
}};

// Indexed by digit, so the order matters: Shift+5 gives entry 5, '%', and UsLayoutKeyFor turns the
// position of '%' back into key '5'.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

struct KeypadKey {
  unsigned vk;
  char text;
};

constexpr std::array<KeypadKey, 5> kKeypadOperators{{
    {VK_MULTIPLY, '*'},
    {VK_ADD, '+'},
    {VK_SUBTRACT, '-'},
    {VK_DECIMAL, '.'},
    {VK_DIVIDE, '/'},
}};

std::optional<char> AsciiFor(unsigned vk, bool shift, bool capsLock) {
  if (vk >= 'A' && vk <= 'Z') {
    // Shift and Caps Lock cancel each other out for letters; Caps Lock has no effect on the other
    // keys.
    const bool upper = shift != capsLock;
    return static_cast<char>(upper ? vk : vk - 'A' + 'a');
  }
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk);
  // The keypad's digit keys are the Num Lock ones; without it they report as arrows and such.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
  for (const auto& k : kPunctuation) {
    if (k.vk == vk) return shift ? k.shifted : k.plain;
  }
  for (const auto& k : kKeypadOperators) {
    if (k.vk == vk) return k.text;
  }
  return std::nullopt;
}

}  // namespace

std::string UsLayoutText(unsigned vk, unsigned modifiers) {
  if (modifiers & (kModCtrl | kModAlt)) return {};
  const auto c = AsciiFor(vk, (modifiers & kModShift) != 0, (modifiers & kModCapsLock) != 0);
  return c ? std::string(1, *c) : std::string();
}

std::optional<UsKeyStroke> UsLayoutKeyFor(char32_t cp) {
  if (cp == U'\n' || cp == U'\r') return UsKeyStroke{VK_RETURN, false};
  if (cp == U'\t') return UsKeyStroke{VK_TAB, false};
  if (cp >= U'a' && cp <= U'z') return UsKeyStroke{static_cast<unsigned>(cp - U'a' + U'A'), false};
  if (cp >= U'A' && cp <= U'Z') return UsKeyStroke{static_cast<unsigned>(cp), true};
  if (cp >= U'0' && cp <= U'9') return UsKeyStroke{static_cast<unsigned>(cp), false};
  if (cp < 0x80) {
    const auto ch = static_cast<char>(cp);
    if (const auto at = kShiftedDigits.find(ch); at != std::string_view::npos) {
      return UsKeyStroke{static_cast<unsigned>('0' + at), true};
    }
    // Keypad operators are not searched, so '*' has already resolved to Shift+8 above and '-'
    // gives VK_OEM_MINUS. Space matches as plain first and needs no Shift.
    for (const auto& k : kPunctuation) {
      if (k.plain == ch) return UsKeyStroke{k.vk, false};
      if (k.shifted == ch) return UsKeyStroke{k.vk, true};
    }
  }
  return std::nullopt;
}

}  // namespace backend
