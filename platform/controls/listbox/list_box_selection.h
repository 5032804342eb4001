// Selection and caret of a list box. A single-selection list keeps one index; lists with
// LBS_MULTIPLESEL or LBS_EXTENDEDSEL keep a flag on each item. Every change repaints only the rows
// it touched.
#pragma once

#include "platform/controls/listbox/list_box_state.h"

namespace listbox {

bool IsSelected(const ListBoxState& s, int index);
int SelectedCount(const ListBoxState& s);

// Single selection: selects `index` (-1: nothing) and shows it; true when the selection changed.
bool SelectOnly(ListBoxState& s, int index);
// Multiple selection: true when something changed. Indexes are clamped to the items.
bool SetItemSelected(ListBoxState& s, int index, bool select);
bool SelectRange(ListBoxState& s, int first, int last, bool select);
// Selects exactly [first, last] (either order), deselecting everything else.
bool SelectOnlyRange(ListBoxState& s, int first, int last);

void SetCaret(ListBoxState& s, int index, bool scrollIntoView);

// Keeps the selection, caret and anchor on the same items after an insertion or a removal.
void OnItemInserted(ListBoxState& s, int index);
void OnItemErased(ListBoxState& s, int index);
// After the count of a no-data list or the whole content changed.
void ClampSelection(ListBoxState& s);

}  // namespace listbox
