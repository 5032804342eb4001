// The window of one menu level: a top-level popup that never activates and paints its level.
#pragma once

#include "library/menus/menu_level.h"

// Creates the hidden window for `level` at screen position `at`, owned by `owner`.
HWND CreateMenuWindow(TMenuLevel& level, POINT at, HWND owner);
// Detaches the level and destroys the window.
void DestroyMenuWindow(TMenuLevel& level);
// The outer size of a window whose client area is `client`.
SIZE MenuWindowSize(SIZE client);
