// The keys of the drop edit: Up and Down as spin steps, Alt+Down or F4 to drop or close, Escape to
// close.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"

void TKavroCustomDropEdit::KeyDown(WORD& Key, TShiftState Shift) {
  TControlGuard guard(this);
  TCustomEdit::KeyDown(Key, Shift);
  if (!guard.Alive()) return;
  switch (Key) {
    case VK_UP:
      if (FSpinOnArrowKeys) {
        FTextRepaint = false;
        FSpinPending = true;
        SpinUpClick(nullptr);
        Key = 0;
      }
      break;
    case VK_DOWN:
      if (Shift.Contains(ssAlt) && DropsByKey()) {
        Key = 0;
        ToggleDropByKey();
      } else if (FSpinOnArrowKeys) {
        FTextRepaint = false;
        FSpinPending = true;
        SpinDnClick(nullptr);
        Key = 0;
      }
      break;
    case VK_F4:
      // The other desktop key for a drop, wherever Alt+Down drops; Alt+F4 stays the window's.
      if (!Shift.Contains(ssAlt) && DropsByKey()) {
        Key = 0;
        ToggleDropByKey();
      }
      break;
    case VK_ESCAPE:
      CloseForm();
      break;
    default:
      break;
  }
}

bool TKavroCustomDropEdit::DropsByKey() const {
  return FDropDownOn.Contains(DropOnAltArrow) && (!FDropButton || FDropButton->Enabled());
}

void TKavroCustomDropEdit::ToggleDropByKey() {
  if (IsDropped()) {
    CloseForm();
  } else {
    DropDown(nullptr);
  }
}

void TKavroCustomDropEdit::KeyUp(WORD& Key, TShiftState Shift) {
  TControlGuard guard(this);
  TCustomEdit::KeyUp(Key, Shift);
  if (guard.Alive()) FSpinRepaint = false;
}

void TKavroCustomDropEdit::KeyPress(char32_t& Key) {
  TCustomEdit::KeyPress(Key);
  // A single line: Return and Tab never become text.
  if (Key == U'\r' || Key == U'\n' || Key == U'\t') Key = 0;
}
