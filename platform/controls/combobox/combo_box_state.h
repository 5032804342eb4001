// What a combo box keeps. Its items live in its list box, which exists (hidden in its popup) for
// the combo's whole life; the combo keeps the selection, since the list's own selection is the
// highlight while the list is dropped.
#pragma once

#include "platform/api/win_types.h"

namespace combobox {

struct ComboBoxState {
  HWND hwnd = nullptr;
  HWND edit = nullptr;   // CBS_DROPDOWN only
  HWND popup = nullptr;  // the top-level window the list drops in
  HWND list = nullptr;
  DWORD style = 0;
  WNDPROC editProc = nullptr;  // the procedures our subclasses pass on to
  WNDPROC listProc = nullptr;

  int selected = -1;
  int minVisible = 8;
  int fieldHeight = 0;  // the selection field, inside the edges
  HFONT font = nullptr;

  bool dropped = false;
  bool hasFocus = false;        // the combo or its edit has the focus
  bool buttonTracking = false;  // a press that began on the button (or a drop-down list's face)
  bool buttonPushed = false;    // ...and the pointer is over the button
  bool listPressed = false;     // a press inside the dropped list
  bool settingText = false;     // our own change of the edit's text: no CBN_EDITCHANGE
  bool swallowChar = false;     // the character of a Return or Escape the combo took
  int wheelRemainder = 0;
};

ComboBoxState* StateOf(HWND hwnd);
bool IsDropDownList(const ComboBoxState& s);
bool HasEdit(const ComboBoxState& s);
bool IsOwnerDrawn(const ComboBoxState& s);
// Owner-drawn items without CBS_HASSTRINGS carry data only.
bool ItemsHaveText(const ComboBoxState& s);

// WM_COMMAND(id, code) to the parent; returns whether the combo still exists afterwards.
bool Notify(ComboBoxState& s, WORD code);

}  // namespace combobox
