// Keyboard input of windowed controls.
//
// The application's message loop sends the focused control CN_KEYDOWN / CN_CHAR before the key
// message is dispatched; a non-zero answer means the key was used up. The answer here is: a key
// the control does not want (WM_GETDLGCODE) that the root takes as a dialog key (Tab, the arrows,
// Return, Escape). Then WM_KEYDOWN / WM_CHAR go to the root first when it previews keys, and to
// KeyDown / KeyPress, whose handlers can swallow the key by setting it to 0.
#include "library/controls/control_guard.h"
#include "library/controls/win_control.h"

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key) {
  if (FOnKeyPress) FOnKeyPress(this, Key);
}

bool TWinControl::DoKeyDown(TMessage& Message) {
  TControlGuard guard(this);
  TWinControl* root = GetRootControl(this);
  if (root && root != this && root->KeyPreview() && root->DoKeyDown(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  TWMKey key(Message);
  WORD code = key.CharCode();
  KeyDown(code, KeyDataToShiftState(key.KeyData()));
  if (!guard.Alive()) return true;
  key.SetCharCode(code);
  return code == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  TControlGuard guard(this);
  TWinControl* root = GetRootControl(this);
  if (root && root != this && root->KeyPreview() && root->DoKeyUp(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  TWMKey key(Message);
  WORD code = key.CharCode();
  KeyUp(code, KeyDataToShiftState(key.KeyData()));
  if (!guard.Alive()) return true;
  key.SetCharCode(code);
  return code == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
  TControlGuard guard(this);
  TWinControl* root = GetRootControl(this);
  if (root && root != this && root->KeyPreview() && root->DoKeyPress(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  TWMKey key(Message);
  char32_t ch = key.Character();
  KeyPress(ch);
  if (!guard.Alive()) return true;
  key.SetCharacter(ch);
  return ch == 0;
}

void TWinControl::WMKeyDown(TMessage& Message) {
  if (!DoKeyDown(Message)) Inherited(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  if (!DoKeyUp(Message)) Inherited(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  if (!DoKeyPress(Message)) Inherited(Message);
}

void TWinControl::CNKeyDown(TMessage& Message) {
  Message.Result = 1;
  if (!ComponentState().Contains(csDesigning)) {
    TWMKey key(Message);
    const WORD code = key.CharCode();
    TControlGuard guard(this);
    if (Perform(CM_CHILDKEY, code, reinterpret_cast<LPARAM>(this)) != 0 || !guard.Alive()) return;
    LRESULT mask = 0;
    switch (code) {
      case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
      case VK_RETURN:
      case VK_ESCAPE:
      case VK_CANCEL:
        mask = DLGC_WANTALLKEYS;
        break;
      default:
        break;
    }
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, code, 0) == 0 && guard.Alive() &&
        (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0 && guard.Alive()) {
      TWinControl* root = GetRootControl(this);
      if (root && root->Perform(CM_DIALOGKEY, code, key.KeyData()) != 0) return;
      if (!guard.Alive()) return;
    }
  }
  Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TMessage& Message) {
  Message.Result = 1;
  if (!ComponentState().Contains(csDesigning)) {
    TControlGuard guard(this);
    if (Perform(CM_CHILDKEY, TWMKey(Message).CharCode(), reinterpret_cast<LPARAM>(this)) != 0 || !guard.Alive()) {
      return;
    }
  }
  Message.Result = 0;
}

void TWinControl::CNChar(TMessage& Message) {
  Message.Result = 1;
  if (!ComponentState().Contains(csDesigning)) {
    TControlGuard guard(this);
    if ((Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0 && guard.Alive()) {
      TWinControl* root = GetRootControl(this);
      if (root && root->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0) return;
      if (!guard.Alive()) return;
    }
  }
  Message.Result = 0;
}

void TWinControl::CNSysChar(TMessage& Message) {
  // Alt with a letter: an accelerator of some control of the root.
  if (!ComponentState().Contains(csDesigning) && Message.WParam != VK_SPACE) {
    if (TWinControl* root = GetRootControl(this)) {
      Message.Result = root->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
      return;
    }
  }
  Message.Result = 0;
}

void TWinControl::CMDialogKey(TMessage& Message) {
  Broadcast(Message);
}

void TWinControl::CMChildKey(TMessage& Message) {
  Message.Result = FParent ? FParent->Perform(CM_CHILDKEY, Message.WParam, Message.LParam) : 0;
}
