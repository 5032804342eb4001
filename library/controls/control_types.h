// The value types of controls: alignment, mouse buttons, shift states, control styles and
// states, drag modes, border styles, the window creation parameters and the input events.
#pragma once

#include <cstdint>
#include <string>

#include "library/classes/enum_info.h"
#include "library/classes/method_ptr.h"
#include "library/classes/set.h"
#include "platform/core/win_api.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
KAVRO_ENUM_NAMES(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient")

// How a control places its text: shared by labels, edits, panels and the pack.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
KAVRO_ENUM_NAMES(TAlignment, "taLeftJustify", "taRightJustify", "taCenter")

enum TMouseButton { mbLeft, mbRight, mbMiddle };
KAVRO_ENUM_NAMES(TMouseButton, "mbLeft", "mbRight", "mbMiddle")

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
KAVRO_ENUM_NAMES(TShiftStateItem, "ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble")
using TShiftState = TSet<TShiftStateItem>;

enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
};
KAVRO_ENUM_NAMES(TControlStyleItem, "csAcceptsControls", "csCaptureMouse", "csDesignInteractive", "csClickEvents",
                 "csFramed", "csSetCaption", "csOpaque", "csDoubleClicks", "csFixedWidth", "csFixedHeight",
                 "csNoDesignVisible", "csReplicatable", "csNoStdEvents", "csDisplayDragImage", "csReflector",
                 "csActionClient", "csMenuEvents")
using TControlStyle = TSet<TControlStyleItem>;

enum TControlStateItem {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
};
KAVRO_ENUM_NAMES(TControlStateItem, "csLButtonDown", "csClicked", "csPalette", "csReadingState", "csAlignmentNeeded",
                 "csFocusing", "csCreating", "csPaintCopy", "csCustomPaint", "csDestroyingHandle", "csDocking")
using TControlState = TSet<TControlStateItem>;

enum TDragMode { dmManual, dmAutomatic };
KAVRO_ENUM_NAMES(TDragMode, "dmManual", "dmAutomatic")

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
KAVRO_ENUM_NAMES(TDragState, "dsDragEnter", "dsDragLeave", "dsDragMove")

// Forms take all of them; the frames of controls (edits, panels, list boxes) only bsNone and
// bsSingle, which is why TBorderStyle names the same type.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
KAVRO_ENUM_NAMES(TFormBorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin")
using TBorderStyle = TFormBorderStyle;

using TCaption = std::string;

// What CreateWnd hands to CreateWindowEx; CreateParams fills it, classes adjust it.
struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  // lpszClassName is filled from WinClassName when the class is registered.
  WNDCLASS WindowClass;
  std::string WinClassName;
};

class TDragObject;  // the drag machinery's (library/controls/drag_link.h)

using TMouseEvent = TMethodPtr<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TMethodPtr<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TMethodPtr<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TMethodPtr<void(TObject* Sender, char32_t& Key)>;
using TStartDragEvent = TMethodPtr<void(TObject* Sender, TDragObject*& DragObject)>;
using TDragOverEvent = TMethodPtr<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TMethodPtr<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = TMethodPtr<void(TObject* Sender, TObject* Target, int X, int Y)>;

// The shift state of a mouse message's key flags (MK_...), with Alt from the keyboard.
TShiftState KeysToShiftState(WORD keys);
// The shift state of a key message: Shift and Ctrl from the keyboard, Alt from the message.
TShiftState KeyDataToShiftState(LPARAM keyData);
