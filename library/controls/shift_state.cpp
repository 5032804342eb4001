/*
 * Builds shift states from a mouse message's key flags or a key message's data, asking GetKeyState
 * for keys those do not carry.
 */
#include "library/controls/control_types.h"

TShiftState KeysToShiftState(WORD keys) {
  TShiftState result;
  if (keys & MK_SHIFT) result.Include(ssShift);
  if (keys & MK_CONTROL) result.Include(ssCtrl);
  if (keys & MK_LBUTTON) result.Include(ssLeft);
  if (keys & MK_RBUTTON) result.Include(ssRight);
  if (keys & MK_MBUTTON) result.Include(ssMiddle);
  // A negative result means the key is down.
  if (GetKeyState(VK_MENU) < 0) result.Include(ssAlt);
  return result;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState result;
  if (GetKeyState(VK_SHIFT) < 0) result.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) result.Include(ssCtrl);
  if (keyData & KF_ALTDOWN_LPARAM) result.Include(ssAlt);
  return result;
}
