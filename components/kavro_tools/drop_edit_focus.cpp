// The drop edit's focus: dropping on entry where asked, the buttons shown only while focused, and
// where the caret and selection go when the edit takes the focus.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"
#include "platform/text/utf8.h"

void TKavroCustomDropEdit::CMEnter(TMessage& Message) {
  TControlGuard guard(this);
  if (FDropDownOn.Contains(DropOnGetFocus) && (!FDropButton || FDropButton->Enabled()) && !IsDropped()) {
    DropDown(nullptr);
    if (!guard.Alive()) return;
  }
  Inherited(Message);
}

void TKavroCustomDropEdit::CMExit(TMessage& Message) {
  if (FButtonShow == btnShowFocus) {
    UpdateLayout();
    FTextRepaint = false;
  }
  Inherited(Message);
}

void TKavroCustomDropEdit::WMSetFocus(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  FSpinRepaint = false;
  FSpinPending = false;
  if (FButtonShow == btnShowFocus) UpdateLayout();
  PlaceCaretAsOnFocus();
}

void TKavroCustomDropEdit::PlaceCaretAsOnFocus() {
  const int length = static_cast<int>(text::CodePointCount(Text()));
  if (AutoSelect() && FCaretAtEnd) {
    SelectAll();
  } else if (AutoSelect()) {
    SetSelStart(length);
    SetSelLength(-length);
  } else if (FCaretAtEnd) {
    SetSelStart(length);
  }
}
