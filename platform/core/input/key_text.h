// The text a key press typed, kept for TranslateMessage and linked to the key message through
// MSG.lPrivate.
#pragma once

#include <string>

#include "platform/api/win_types.h"

namespace platform::core {

DWORD StoreKeyText(const std::string& text);
// Empty when the id is unknown or so old it was dropped.
std::string KeyText(DWORD id);
void ResetKeyText();

}  // namespace platform::core
