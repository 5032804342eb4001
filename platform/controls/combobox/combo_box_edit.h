// The edit field of a CBS_DROPDOWN combo: an "Edit" child whose keys the combo sees first.
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

bool CreateEditField(ComboBoxState& s);

}  // namespace combobox
