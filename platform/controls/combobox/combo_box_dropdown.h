// The dropped list: a list box in a top-level popup that never activates, placed under (or over)
// the combo. While it is dropped, a message hook closes it on a press anywhere else.
#pragma once

#include "platform/controls/combobox/combo_box_state.h"

namespace combobox {

// Creates the hidden popup and its list box for a new combo; false when that failed.
bool CreateDropDown(ComboBoxState& s);
void DestroyDropDown(ComboBoxState& s);

// CBN_DROPDOWN, then shows the list with the selection highlighted. Returns whether the combo
// still exists.
bool DropDown(ComboBoxState& s);

enum class CloseReason {
  kChoose,  // take the highlighted item: CBN_SELCHANGE when it changed, CBN_SELENDOK, CBN_CLOSEUP
  kCancel,  // CBN_SELENDCANCEL, CBN_CLOSEUP
  kQuiet,   // CB_SHOWDROPDOWN(FALSE): CBN_CLOSEUP only
};
bool CloseUp(ComboBoxState& s, CloseReason reason);

int Highlighted(const ComboBoxState& s);
void SetHighlight(ComboBoxState& s, int index);

// A pointer over the dropped list (screen coordinates), as a press on the button drags it there.
int ListItemAtScreen(const ComboBoxState& s, POINT screen, bool* inside);

}  // namespace combobox
