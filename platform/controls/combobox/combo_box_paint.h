// Painting the combo: the sunken edge, the drop button, and the face of a CBS_DROPDOWNLIST
// (the selection, highlighted while the combo has the focus; owner-drawn through WM_DRAWITEM).
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

void PaintComboBox(ComboBoxState& s, HDC dc);

}  // namespace combobox
