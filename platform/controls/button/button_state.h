// What a button window remembers between messages; the window owns it through a property.
#pragma once

#include "platform/api/win_types.h"

namespace button {

struct ButtonState {
  LRESULT check = 0;    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  bool pushed = false;  // drawn pressed
  bool focused = false;
  bool mouseTracking = false;  // the left button went down on us and we hold the capture
  bool spaceDown = false;      // Space went down on us and has not come up
  HFONT font = nullptr;        // null: the system font
  UINT pendingDrawAction = 0;  // owner draw: what changed since the last paint (ODA_*)
  DWORD kind = 0;              // the style's BS_TYPEMASK part, kept from WM_STYLECHANGED
};

ButtonState* StateOf(HWND hwnd);

DWORD KindOf(HWND hwnd);
bool IsCheckKind(DWORD kind);
bool IsRadioKind(DWORD kind);
bool IsPushKind(DWORD kind);

// Paints the whole client area for the button's kind and state.
void PaintButton(HWND hwnd, HDC dc, const ButtonState& state);

}  // namespace button
