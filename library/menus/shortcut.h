// Keyboard shortcuts of menu items: a virtual-key code in the low byte with modifier bits, as
// form descriptions store them (Ctrl+S is 16467).
#pragma once

#include <cstdint>
#include <string>

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

inline constexpr TShortCut ShortCut(unsigned key, TShortCut modifiers) {
  return static_cast<TShortCut>((key & 0xFF) | modifiers);
}

// "Ctrl+Shift+S", "F5", "Del"; empty for scNone or a key without a name.
std::string ShortCutToText(TShortCut shortCut);
