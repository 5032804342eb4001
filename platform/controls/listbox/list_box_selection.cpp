/*
 * Changes the selected rows, the caret and the anchor, and invalidates the rows whose look
 * changes. Single mode works on one index and the other modes on flags kept with the items;
 * IsSelected hides that difference from painting. The changing functions report whether anything
 * changed and leave telling the parent to their callers. OnItemInserted and OnItemErased must run
 * after the items themselves have changed, because they compare with the new count.
 */
#include "platform/controls/listbox/list_box_selection.h"

#include <algorithm>

#include "platform/controls/listbox/list_box_view.h"

namespace listbox {

bool IsSelected(const ListBoxState& s, int index) {
  if (!s.items.Contains(index)) return false;
  if (s.mode == SelectionMode::kSingle) return index == s.selected;
  return s.items.HasItem(index) && s.items.Selected(index);
}

int SelectedCount(const ListBoxState& s) {
  if (s.mode == SelectionMode::kSingle) return s.selected >= 0 ? 1 : 0;
  int count = 0;
  for (int i = 0; i < s.items.Count(); ++i) count += IsSelected(s, i) ? 1 : 0;
  return count;
}

bool SelectOnly(ListBoxState& s, int index) {
  if (!s.items.Contains(index)) index = -1;
  // The row is scrolled into view even when it was already selected.
  if (index >= 0) EnsureVisible(s, index);
  if (index == s.selected) return false;
  InvalidateItem(s, s.selected);
  s.selected = index;
  InvalidateItem(s, index);
  return true;
}

bool SetItemSelected(ListBoxState& s, int index, bool select) {
  if (!s.items.HasItem(index) || s.items.Selected(index) == select) return false;
  s.items.SetSelected(index, select);
  InvalidateItem(s, index);
  return true;
}

bool SelectRange(ListBoxState& s, int first, int last, bool select) {
  if (s.items.Count() == 0) return false;
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, s.items.Count() - 1);
  bool changed = false;
  // The call stands left of the ||; the other way round, rows after the first change would be
  // skipped.
  for (int i = first; i <= last; ++i) changed = SetItemSelected(s, i, select) || changed;
  return changed;
}

bool SelectOnlyRange(ListBoxState& s, int first, int last) {
  if (first > last) std::swap(first, last);
  bool changed = false;
  for (int i = 0; i < s.items.Count(); ++i) changed = SetItemSelected(s, i, i >= first && i <= last) || changed;
  return changed;
}

void SetCaret(ListBoxState& s, int index, bool scrollIntoView) {
  if (!s.items.Contains(index)) return;
  if (scrollIntoView) EnsureVisible(s, index);
  if (index == s.caret) return;
  if (s.focused) InvalidateItem(s, s.caret);
  s.caret = index;
  if (s.focused) InvalidateItem(s, s.caret);
}

void OnItemInserted(ListBoxState& s, int index) {
  if (s.selected >= index) ++s.selected;
  // The first item of an empty list leaves the caret at 0; otherwise inserting at 2 moves a caret
  // on 2 to 3.
  if (s.caret >= index && s.items.Count() > 1) ++s.caret;
  if (s.anchor >= index && s.items.Count() > 1) ++s.anchor;
}

void OnItemErased(ListBoxState& s, int index) {
  if (s.selected == index) {
    s.selected = -1;
  } else if (s.selected > index) {
    --s.selected;
  }
  // When the caret's own item goes, the index stays and lands on the next item, or is clamped back
  // if it was the last.
  if (s.caret > index) --s.caret;
  if (s.anchor > index) --s.anchor;
  ClampSelection(s);
}

void ClampSelection(ListBoxState& s) {
  int last = s.items.Count() - 1;
  if (s.selected > last) s.selected = -1;
  // For an empty list last is -1; raising it to 0 keeps the bounds of the clamp in order.
  s.caret = std::clamp(s.caret, 0, std::max(last, 0));
  s.anchor = std::clamp(s.anchor, 0, std::max(last, 0));
}

}  // namespace listbox
