// SDL keys in the platform's terms. (Not named Sdl*: those tests need an X server.)
#include <gtest/gtest.h>

#include "platform/api/win_constants.h"
#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_keymap.h"

namespace {

// The scancode defaults to unknown, so a table row that omits it tests the mapping from the key
// symbol alone.
SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym k{};
  k.sym = sym;
  k.mod = mod;
  k.scancode = sc;
  return k;
}

// Left and right modifiers share one code, as do both Enter keys. Keypad digits depend on Num
// Lock: keypad 4 is VK_NUMPAD0 + 4 with it and VK_LEFT without it. A key that neither symbol nor
// scancode identifies gives 0.
TEST(NativeKeymap, KeysToVirtualKeys) {
  struct Case {
    SDL_Keysym key;
    unsigned vk;
  };
  const Case cases[] = {
      {Key(SDLK_a), 'A'},
      {Key(SDLK_z), 'Z'},
      {Key(SDLK_0), '0'},
      {Key(SDLK_9), '9'},
      {Key(SDLK_F1), VK_F1},
      {Key(SDLK_F12), VK_F12},
      {Key(SDLK_RETURN), VK_RETURN},
      {Key(SDLK_KP_ENTER), VK_RETURN},
      {Key(SDLK_BACKSPACE), VK_BACK},
      {Key(SDLK_PAGEUP), VK_PRIOR},
      {Key(SDLK_PAGEDOWN), VK_NEXT},
      {Key(SDLK_DOWN), VK_DOWN},
      {Key(SDLK_RSHIFT), VK_SHIFT},
      {Key(SDLK_LCTRL), VK_CONTROL},
      {Key(SDLK_RALT), VK_MENU},
      {Key(SDLK_QUOTE), VK_OEM_7},
      {Key(SDLK_BACKQUOTE), VK_OEM_3},
      {Key(SDLK_KP_4, KMOD_NUM), VK_NUMPAD0 + 4},
      {Key(SDLK_KP_4), VK_LEFT},
      {Key(SDLK_KP_0, KMOD_NUM), VK_NUMPAD0},
      {Key(SDLK_KP_0), VK_INSERT},
      {Key(SDLK_KP_9), VK_PRIOR},
      {Key(SDLK_KP_PERIOD, KMOD_NUM), VK_DECIMAL},
      {Key(SDLK_KP_PERIOD), VK_DELETE},
      {Key(SDLK_KP_MULTIPLY), VK_MULTIPLY},
      // A layout's letter the table does not know still has its key's place.
      {Key(0xE9, KMOD_NONE, SDL_SCANCODE_Q), 'Q'},
      {Key(SDLK_UNKNOWN), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(backend::VkFromSdlKey(c.key), c.vk) << "sym " << c.key.sym;
}

// The left or the right SDL bit alone is enough to set the platform's single bit for that
// modifier.
TEST(NativeKeymap, ModifiersAndText) {
  EXPECT_EQ(backend::ModifiersFromSdl(KMOD_RSHIFT | KMOD_LCTRL | KMOD_CAPS),
            backend::kModShift | backend::kModCtrl | backend::kModCapsLock);
  EXPECT_EQ(backend::ModifiersFromSdl(KMOD_LALT | KMOD_NUM), backend::kModAlt | backend::kModNumLock);
  struct Case {
    Uint16 mod;
    bool keepsText;
  };
  // Ctrl or left Alt marks a shortcut, so its text is dropped. Right Alt keeps the text even
  // together with left Ctrl, since AltGr, which types characters on many layouts, can be reported
  // as that pair.
  const Case cases[] = {
      {KMOD_NONE, true}, {KMOD_LSHIFT | KMOD_CAPS, true}, {KMOD_LCTRL, false}, {KMOD_LALT, false},
      {KMOD_RALT, true}, {KMOD_LCTRL | KMOD_RALT, true},
  };
  for (const auto& c : cases) EXPECT_EQ(backend::ModifiersKeepText(c.mod), c.keepsText) << "mod " << c.mod;
}

}  // namespace
