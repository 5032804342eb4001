// The combo box's selection and the text that shows it: the edit's text of CBS_DROPDOWN, the face
// of CBS_DROPDOWNLIST.
#pragma once

#include <string>

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

std::string ItemText(const ComboBoxState& s, int index);
// Selects `index` (-1: none) and shows its text; nothing is notified.
void SelectItem(ComboBoxState& s, int index);
// The same for a choice of the user: CBN_SELCHANGE when the selection changed. Returns whether the
// combo still exists.
bool UserSelectItem(ComboBoxState& s, int index);
void SetEditText(ComboBoxState& s, const std::string& text);

}  // namespace combobox
