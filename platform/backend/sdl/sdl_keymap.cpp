/*
 * Turns a key press and modifier mask from SDL into the platform's key codes and modifier bits. A
 * key is looked up by its symbol first, through contiguous ranges, the keypad rule and then a
 * table, and by its physical position only when the symbol matches nothing. The layout therefore
 * decides wherever it can. The functions work only on their arguments and constant tables, so they
 * can be called in any order.
 */
#include "platform/backend/sdl/sdl_keymap.h"

#include <array>

#include "platform/api/key_codes.h"
#include "platform/backend/backend.h"

namespace backend {
namespace {

struct KeyPair {
  SDL_Keycode sdl;
  unsigned vk;
};

// Searched from the front by symbol. Left and right Shift, Ctrl and Alt fold into one code each,
// and keypad Enter becomes plain VK_RETURN. The array size must equal the number of entries: a
// spare zeroed one would match SDLK_UNKNOWN and cut off the lookup by position.
constexpr std::array<KeyPair, 49> kNamedKeys{{
    {SDLK_RETURN, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_CLEAR, VK_CLEAR},
    {SDLK_KP_CLEAR, VK_CLEAR},
    {SDLK_CANCEL, VK_CANCEL},
    {SDLK_KP_COMMA, VK_SEPARATOR},
}};

// The keypad without Num Lock: the navigation keys printed under the digits.
constexpr std::array<unsigned, 10> kKeypadNavigation{VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                                     VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

// Expects a keypad digit or the keypad period; any other symbol would index outside the navigation
// table.
unsigned KeypadVk(SDL_Keycode sym, bool numLock) {
  if (sym == SDLK_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
  // SDL numbers keypad 0 after keypad 9, so the subtraction alone would give 10 for it. Keypad 7
  // gives 6 + 1 = 7, which is VK_HOME without Num Lock.
  const int digit = sym == SDLK_KP_0 ? 0 : static_cast<int>(sym - SDLK_KP_1) + 1;
  return numLock ? VK_NUMPAD0 + static_cast<unsigned>(digit) : kKeypadNavigation[static_cast<std::size_t>(digit)];
}

bool IsKeypadDigit(SDL_Keycode sym) {
  return sym == SDLK_KP_0 || (sym >= SDLK_KP_1 && sym <= SDLK_KP_9);
}

}  // namespace

unsigned VkFromSdlKey(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + static_cast<unsigned>(sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + static_cast<unsigned>(sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + static_cast<unsigned>(sym - SDLK_F1);
  if (IsKeypadDigit(sym) || sym == SDLK_KP_PERIOD) return KeypadVk(sym, (key.mod & KMOD_NUM) != 0);
  for (const auto& k : kNamedKeys) {
    if (k.sdl == sym) return k.vk;
  }
  // Keys whose symbol the layout does not name still have a place on the keyboard.
  const SDL_Scancode sc = key.scancode;
  // On a French layout the unshifted top-row 1 key yields an ampersand, which matches nothing
  // above, so its position gives '1'.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + static_cast<unsigned>(sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + static_cast<unsigned>(sc - SDL_SCANCODE_1);
  // Scancode 0 follows 9, outside the range above.
  if (sc == SDL_SCANCODE_0) return '0';
  return 0;
}

unsigned ModifiersFromSdl(Uint16 mod) {
  unsigned out = 0;
  // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and right key, so either side sets the
  // bit.
  if (mod & KMOD_SHIFT) out |= kModShift;
  if (mod & KMOD_CTRL) out |= kModCtrl;
  if (mod & KMOD_ALT) out |= kModAlt;
  if (mod & KMOD_CAPS) out |= kModCapsLock;
  if (mod & KMOD_NUM) out |= kModNumLock;
  return out;
}

bool ModifiersKeepText(Uint16 mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (!ctrl && !alt) return true;
  if (ctrl && alt) return true;
  // Exactly one of Ctrl and Alt is held here. Ctrl alone fails, and so do both Alts together,
  // because the left one makes it a shortcut.
  return !ctrl && (mod & KMOD_LALT) == 0 && (mod & KMOD_RALT) != 0;
}

}  // namespace backend
