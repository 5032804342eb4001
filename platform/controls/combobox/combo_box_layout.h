// Where the combo box's parts go: the sunken edge, the drop button at the right, the edit or the
// face in the rest, and the rectangle the list drops into on the screen.
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

inline constexpr int kEdge = 2;

RECT ButtonRect(const ComboBoxState& s);
RECT FaceRect(const ComboBoxState& s);
RECT EditRect(const ComboBoxState& s);

int FontHeight(HWND hwnd, HFONT font);
// The window height that holds the selection field.
int WindowHeightFor(const ComboBoxState& s);
void FitWindowHeight(ComboBoxState& s);
void PlaceEdit(const ComboBoxState& s);

// Screen rectangle of the dropped list: below the combo, or above when the screen has no room below.
RECT DropRect(const ComboBoxState& s);

}  // namespace combobox
