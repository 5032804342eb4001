// Sizes of popup menu items in the classic look: a check column, the caption, the shortcut
// right-aligned after it, and a column for the sub-menu arrow, inside a raised edge.
#pragma once

#include "library/menus/menu_level.h"

namespace menu_layout {

inline constexpr int kEdge = 2;          // the raised 3-D edge drawn inside the client area
inline constexpr int kCheckColumn = 18;  // left of the caption: the check mark
inline constexpr int kArrowColumn = 16;  // right of the shortcut: the sub-menu arrow
inline constexpr int kShortcutGap = 14;  // between the longest caption and the shortcuts
inline constexpr int kSeparatorHeight = 9;
inline constexpr int kItemPadding = 6;  // added to the font's height

// The font items are drawn in; bold for the default item. The caller deletes a bold font.
HFONT MenuFont(bool bold);
// Fills level.rects and level.client from level.items.
void Measure(TMenuLevel& level);
// The item under a client point; -1 for none. Separators count as items here.
int ItemAt(const TMenuLevel& level, POINT client);

}  // namespace menu_layout
