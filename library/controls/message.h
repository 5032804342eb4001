// A message as controls handle it, and typed views of the parameters of the common ones.
#pragma once

#include "library/controls/control_types.h"
#include "platform/api/win_types.h"

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// WM_MOUSEMOVE, WM_xBUTTONDOWN/UP/DBLCLK: key flags and client coordinates.
class TWMMouse {
 public:
  explicit TWMMouse(TMessage& message) : FMessage(message) {}
  WORD Keys() const { return static_cast<WORD>(FMessage.WParam); }
  int XPos() const { return GET_X_LPARAM(FMessage.LParam); }
  int YPos() const { return GET_Y_LPARAM(FMessage.LParam); }
  POINT Pos() const { return POINT{XPos(), YPos()}; }
  void SetPos(POINT p) { FMessage.LParam = MAKELPARAM(p.x, p.y); }

 private:
  TMessage& FMessage;
};

// WM_KEYDOWN/UP, WM_SYSKEYDOWN/UP, WM_CHAR and their CN_ reflections: the key (or character) and
// the key data.
class TWMKey {
 public:
  explicit TWMKey(TMessage& message) : FMessage(message) {}
  WORD CharCode() const { return static_cast<WORD>(FMessage.WParam); }
  void SetCharCode(WORD value) { FMessage.WParam = value; }
  // WM_CHAR carries a code point.
  char32_t Character() const { return static_cast<char32_t>(FMessage.WParam); }
  void SetCharacter(char32_t value) { FMessage.WParam = value; }
  LPARAM KeyData() const { return FMessage.LParam; }

 private:
  TMessage& FMessage;
};

// WM_COMMAND and CN_COMMAND.
class TWMCommand {
 public:
  explicit TWMCommand(TMessage& message) : FMessage(message) {}
  WORD ItemID() const { return LOWORD(FMessage.WParam); }
  WORD NotifyCode() const { return HIWORD(FMessage.WParam); }
  HWND Ctl() const { return reinterpret_cast<HWND>(FMessage.LParam); }

 private:
  TMessage& FMessage;
};

// WM_SIZE: the new client size.
class TWMSize {
 public:
  explicit TWMSize(TMessage& message) : FMessage(message) {}
  WPARAM SizeType() const { return FMessage.WParam; }
  int Width() const { return LOWORD(static_cast<std::uintptr_t>(FMessage.LParam)); }
  int Height() const { return HIWORD(static_cast<std::uintptr_t>(FMessage.LParam)); }

 private:
  TMessage& FMessage;
};

// WM_SETCURSOR: the window under the pointer and the hit code.
class TWMSetCursor {
 public:
  explicit TWMSetCursor(TMessage& message) : FMessage(message) {}
  HWND CursorWnd() const { return reinterpret_cast<HWND>(FMessage.WParam); }
  short HitTest() const { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(FMessage.LParam))); }
  WORD MouseMsg() const { return HIWORD(static_cast<std::uintptr_t>(FMessage.LParam)); }

 private:
  TMessage& FMessage;
};

// WM_ACTIVATE: the state and the window on the other side of the change.
class TWMActivate {
 public:
  explicit TWMActivate(TMessage& message) : FMessage(message) {}
  WORD Active() const { return LOWORD(FMessage.WParam); }
  HWND ActiveWindow() const { return reinterpret_cast<HWND>(FMessage.LParam); }

 private:
  TMessage& FMessage;
};
