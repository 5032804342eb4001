// The focus of the combo as a whole: it has it while the combo or its edit field does, and tells
// its parent once on the way in (CBN_SETFOCUS) and once on the way out (CBN_KILLFOCUS).
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

void GainFocus(ComboBoxState& s);
// Closes a dropped list first. `newFocus` is where the focus went.
void LoseFocus(ComboBoxState& s, HWND newFocus);

}  // namespace combobox
