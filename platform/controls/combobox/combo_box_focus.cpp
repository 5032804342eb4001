/*
 * Treats the combo and its edit field as one focus owner, so moves between them change nothing,
 * and repaints the face on a real change.
 */
#include "platform/controls/combobox/combo_box_focus.h"

#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/combobox/combo_box_dropdown.h"
#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/core/win_api.h"

namespace combobox {

void GainFocus(ComboBoxState& s) {
  if (s.hasFocus) return;
  s.hasFocus = true;
  RECT face = FaceRect(s);
  InvalidateRect(s.hwnd, &face, FALSE);
  Notify(s, CBN_SETFOCUS);
}

void LoseFocus(ComboBoxState& s, HWND newFocus) {
  if (!s.hasFocus || newFocus == s.hwnd || (newFocus != nullptr && newFocus == s.edit)) return;
  HWND hwnd = s.hwnd;
  // CloseUp notifies the parent, which may destroy the combo; `s` is not touched after that.
  if (!CloseUp(s, CloseReason::kCancel) || IsWindow(hwnd) == FALSE) return;
  s.hasFocus = false;
  RECT face = FaceRect(s);
  InvalidateRect(hwnd, &face, FALSE);
  Notify(s, CBN_KILLFOCUS);
}

}  // namespace combobox
