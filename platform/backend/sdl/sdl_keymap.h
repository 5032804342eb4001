// SDL key codes and modifier states in the platform's terms (VK_ codes, Modifier bits).
#pragma once

#include <SDL.h>

namespace backend {

// 0 for keys the platform has no code for.
unsigned VkFromSdlKey(const SDL_Keysym& key);
unsigned ModifiersFromSdl(Uint16 mod);
// Whether a key with these modifiers still types its text: Ctrl or Alt make it a shortcut, except
// Ctrl+Alt and the right Alt alone, which layouts use as AltGr.
bool ModifiersKeepText(Uint16 mod);

}  // namespace backend
