// The mouse pointer: where it is, and the shape the backend shows.
#pragma once

#include "platform/api/win_types.h"

namespace platform::core {

POINT CursorPosition();
void SetCursorPosition(POINT screen);
void ResetCursor();

}  // namespace platform::core
