// Erasing and painting without flicker of the buttons, and the messages that lay the edit out
// again (size, font, text) or change its dialog code.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/spin_button.h"
#include "library/controls/control_guard.h"

namespace {

// What a held spin button keeps out of a text-only repaint at the right of the text area.
constexpr int kSpinPressedCut = 15;

}  // namespace

void TKavroCustomDropEdit::WMSize(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) UpdateLayout();
}

void TKavroCustomDropEdit::CMFontChanged(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) UpdateLayout();
}

void TKavroCustomDropEdit::WMSetText(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  // Wrapped text may have changed its number of lines, and so its vertical place.
  if (guard.Alive() && FWordWrap) UpdateLayout();
}

void TKavroCustomDropEdit::WMGetDlgCode(TMessage& Message) {
  Inherited(Message);
  // The window is multi-line only for its formatting rectangle: Tab and Return stay the form's.
  Message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
}

void TKavroCustomDropEdit::WMEraseBkgnd(TMessage& Message) {
  const TRect client = ClientRect();
  TRect e = client;
  if (FDropButton && FDropButton->Visible()) {
    if (FButtonAlign == btnRight) {
      e.Right -= FDropButton->Width();
    } else {
      e.Left += FDropButton->Width();
    }
  }
  if (FSpinUpButton) e.Right -= FSpinUpButton->Width();
  if (e != client) {
    // The strips under the buttons are left alone: the buttons paint them.
    const RECT fill = e;
    FillRect(reinterpret_cast<HDC>(Message.WParam), &fill, Brush()->Handle());
    Message.Result = 1;
  } else {
    Inherited(Message);
  }
  FLastEraseRect = e;
}

void TKavroCustomDropEdit::WMPaint(TMessage& Message) {
  const TRect client = ClientRect();
  if (FLastEraseRect != client && (FTextRepaint || FSpinRepaint) && HandleAllocated()) {
    ValidateRect(Handle(), nullptr);
    if (FSpinPressed) FLastEraseRect.Right -= kSpinPressedCut;
    const RECT text = FLastEraseRect;
    InvalidateRect(Handle(), &text, TRUE);
  }
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  if (FSpinPending) {
    FSpinRepaint = true;
    FSpinPending = false;
  }
  FTextRepaint = false;
}
