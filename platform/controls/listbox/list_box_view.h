// The list box's view on its items: rows of one height from the top index down, the scroll bar
// that follows it, and what needs repainting. Nothing here loops over the items: a list of ten
// million costs what a list of ten does.
#pragma once

#include "platform/controls/listbox/list_box_state.h"

namespace listbox {

RECT ClientRectOf(const ListBoxState& s);
// Rows that fit whole in the client area, at least one.
int FullRows(const ListBoxState& s);
int MaxTop(const ListBoxState& s);
// Relative to the top index: rows above it lie at negative offsets.
RECT ItemRect(const ListBoxState& s, int index);

struct ItemHit {
  int index = 0;         // the nearest item (0 in an empty list)
  bool outside = false;  // outside the client area or below the last item
};
ItemHit ItemAt(const ListBoxState& s, POINT pt);

void SetTop(ListBoxState& s, int top);
// Scrolls as little as needed to show the whole item (or, with `partly`, any part of it).
void EnsureVisible(ListBoxState& s, int index, bool partly = false);
void UpdateScrollBar(ListBoxState& s);

void InvalidateItem(const ListBoxState& s, int index);
void InvalidateAll(const ListBoxState& s);

// The item height that follows the font, for lists that are not owner-drawn.
int FontItemHeight(const ListBoxState& s);
// Cuts the window's height down to whole rows unless LBS_NOINTEGRALHEIGHT.
void FitIntegralHeight(ListBoxState& s);
// After the count, the height of the items or the size changed: the top index and the bar follow.
void Relayout(ListBoxState& s);
// Relayout after items came or went. While the list cannot be seen (hidden, or with redraw off)
// only the top index follows at once, so that filling it costs nothing per item; the scroll bar
// catches up when the list shows, paints or redraws again, or its size changes.
void RelayoutItems(ListBoxState& s);
void CatchUpScrollBar(ListBoxState& s);

}  // namespace listbox
