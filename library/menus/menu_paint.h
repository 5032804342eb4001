// Drawing a popup menu level in the classic look: the menu face in a raised edge, a highlight bar
// under the selected item, etched separators, check marks, greyed disabled items and the
// mnemonics underlined.
#pragma once

#include "library/menus/menu_level.h"

void PaintMenuLevel(HDC dc, const TMenuLevel& level);
