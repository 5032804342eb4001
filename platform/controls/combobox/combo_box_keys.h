// Keys of a combo box, whether they reach the combo itself (CBS_DROPDOWNLIST) or its edit field:
// F4 and Alt+Up/Down toggle the list, arrows and page keys move the selection (the highlight while
// dropped), Return takes the highlighted item and Escape closes without it.
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

// True when the key was the combo's and went no further.
bool HandleComboKey(ComboBoxState& s, UINT msg, WPARAM vk);
// CBS_DROPDOWNLIST: a typed letter selects the next item that begins with it.
void HandleComboChar(ComboBoxState& s, WPARAM ch);
void HandleComboWheel(ComboBoxState& s, WPARAM wParam, LPARAM lParam);

}  // namespace combobox
