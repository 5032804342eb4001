/*
 * Sets the combo's own selection and then updates whatever shows it. A checked index goes into the
 * state and, while the list is dropped, into the list's highlight; then either the edit receives
 * the item's text or the face is invalidated. A user's choice takes the same path and notifies
 * only if the stored index differs afterwards.
 */
#include "platform/controls/combobox/combo_box_selection.h"

#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"

namespace combobox {

std::string ItemText(const ComboBoxState& s, int index) {
  LRESULT length = SendMessage(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR || length < 0) return std::string();
  // The extra byte takes the terminating null that LB_GETTEXT writes as well.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  LRESULT got = SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  if (got == LB_ERR || got < 0) return std::string();
  text.resize(static_cast<std::size_t>(got));
  return text;
}

void SetEditText(ComboBoxState& s, const std::string& text) {
  if (s.edit == nullptr) return;
  s.settingText = true;
  SetWindowText(s.edit, text.c_str());
  s.settingText = false;
  if (s.hasFocus) SendMessage(s.edit, EM_SETSEL, 0, -1);
}

void SelectItem(ComboBoxState& s, int index) {
  int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
  if (index < 0 || index >= count) index = -1;
  s.selected = index;
  if (s.dropped) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (HasEdit(s)) {
    // Items without text (owner-drawn data) leave the edit as it is.
    if (index < 0 || ItemsHaveText(s)) SetEditText(s, index >= 0 ? ItemText(s, index) : std::string());
  } else {
    RECT face = FaceRect(s);
    InvalidateRect(s.hwnd, &face, FALSE);
  }
}

bool UserSelectItem(ComboBoxState& s, int index) {
  // Read first, since SelectItem overwrites it and turns an out-of-range index into -1: with 3
  // items, index 5 clears the selection.
  int before = s.selected;
  SelectItem(s, index);
  if (s.selected == before) return true;
  return Notify(s, CBN_SELCHANGE);
}

}  // namespace combobox
