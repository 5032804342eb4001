// Painting a list box: the visible rows only, each owner-drawn through WM_DRAWITEM or drawn as text,
// then the background below the last item.
#pragma once

#include "platform/controls/listbox/list_box_state.h"

namespace listbox {

void PaintListBox(ListBoxState& s, HDC dc, const RECT& paint);

// Pixel positions of the tab stops of LBS_USETABSTOPS from dialog units (a quarter of the font's
// average character width each).
void SetTabStops(ListBoxState& s, int count, const int* dialogUnits);

}  // namespace listbox
