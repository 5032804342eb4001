/*
 * Creates the "Edit" child of a combo and puts a procedure in front of the class's own. That
 * procedure looks up the combo's state through the parent window on each message, lets the combo
 * take keys, wheel turns and focus changes, and passes the rest to the procedure saved in
 * editProc.
 */
#include "platform/controls/combobox/combo_box_edit.h"

#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/combobox/combo_box_focus.h"
#include "platform/controls/combobox/combo_box_keys.h"
#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/controls/edit/edit.h"
#include "platform/core/win_api.h"

namespace combobox {
namespace {

WNDPROC EditClassProc() {
  WNDCLASS wc;
  return GetClassInfo(nullptr, "Edit", &wc) ? wc.lpfnWndProc : DefWindowProc;
}

LRESULT EditSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(hwnd);
  ComboBoxState* s = StateOf(combo);
  WNDPROC base = s != nullptr && s->editProc != nullptr ? s->editProc : EditClassProc();
  if (s == nullptr || s->edit != hwnd) return CallWindowProc(base, hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (HandleComboKey(*s, msg, wParam)) return 0;
      break;
    case WM_CHAR:
      // Return and Escape close a dropped list; the field has no use for them then.
      if ((wParam == '\r' || wParam == 0x1B) && (s->dropped || s->swallowChar)) {
        // The flag is needed because the key press has already closed the list when its WM_CHAR
        // arrives, so `dropped` alone would let the character through.
        s->swallowChar = false;
        return 0;
      }
      break;
    case WM_MOUSEWHEEL:
      HandleComboWheel(*s, wParam, lParam);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = CallWindowProc(base, hwnd, msg, wParam, lParam);
      // Asks a dialog to leave Return and Escape to the field while the list is open.
      return s->dropped ? code | DLGC_WANTALLKEYS : code;
    }
    case WM_SETFOCUS: {
      LRESULT result = CallWindowProc(base, hwnd, msg, wParam, lParam);
      if (IsWindow(hwnd) == FALSE) return result;
      SendMessage(hwnd, EM_SETSEL, 0, -1);
      // The base procedure can send messages whose handlers destroy the combo, so the state is
      // looked up again instead of reusing `s`.
      if (ComboBoxState* again = StateOf(combo)) GainFocus(*again);
      return result;
    }
    case WM_KILLFOCUS: {
      LRESULT result = CallWindowProc(base, hwnd, msg, wParam, lParam);
      if (ComboBoxState* again = StateOf(combo)) LoseFocus(*again, reinterpret_cast<HWND>(wParam));
      return result;
    }
    default:
      break;
  }
  return CallWindowProc(base, hwnd, msg, wParam, lParam);
}

}  // namespace

bool CreateEditField(ComboBoxState& s) {
  DWORD style = WS_CHILD | WS_VISIBLE;
  if ((s.style & CBS_AUTOHSCROLL) != 0) style |= ES_AUTOHSCROLL;
  RECT r = EditRect(s);
  s.edit = CreateWindowEx(0, "Edit", "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, s.hwnd,
                          reinterpret_cast<void*>(static_cast<std::intptr_t>(kComboEditId)), nullptr, nullptr);
  if (s.edit == nullptr) return false;
  // Saved before the swap, since EditSubclassProc forwards through it.
  s.editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(s.edit, GWLP_WNDPROC));
  SetWindowLongPtr(s.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditSubclassProc));
  return true;
}

}  // namespace combobox
