// Erasing and painting without flicker of the buttons, the focus handlers, and the design-time
// preview of the drop.
#include <string>

#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/spin_button.h"
#include "library/controls/control_guard.h"

namespace {

constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewMs = 1500;
// What a held spin button keeps out of a text-only repaint at the right of the text area.
constexpr int kSpinPressedCut = 15;

int CodePointCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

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

// --- Focus -------------------------------------------------------------------------------------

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
  const int length = CodePointCount(Text());
  if (AutoSelect() && FCaretAtEnd) {
    SelectAll();
  } else if (AutoSelect()) {
    SetSelStart(length);
    SetSelLength(-length);
  } else if (FCaretAtEnd) {
    SetSelStart(length);
  }
}

// --- Design-time preview -----------------------------------------------------------------------

void TKavroCustomDropEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == kPreviewTimer) {
    TControlGuard guard(this);
    const auto cleanUp = [&] {
      if (!guard.Alive()) return;
      if (FDropButton) FDropButton->SetDown(false);
      if (HandleAllocated() && KillTimer(Handle(), kPreviewTimer)) FPreviewTimer = false;
    };
    try {
      if (IsDropped()) CloseForm();
    } catch (...) {
      cleanUp();
      throw;
    }
    cleanUp();
    if (!guard.Alive()) return;
  } else if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && Message.WParam == MK_LBUTTON &&
             Designing()) {
    // Only the designer has a strip: at run time the buttons take their own presses.
    const int strip = FButtonWidth > 0 ? FButtonWidth : GetSystemMetrics(SM_CXVSCROLL);
    const int x = LOWORD(static_cast<std::uintptr_t>(Message.LParam));
    const bool inStrip = FButtonAlign == btnRight ? x >= ClientWidth() - strip : x < strip;
    if (inStrip) {
      if (!IsDropped()) FPreviewTimer = false;
      if (!FPreviewTimer && HandleAllocated() && SetTimer(Handle(), kPreviewTimer, kPreviewMs, nullptr) != 0) {
        FPreviewTimer = true;
        FTextRepaint = false;
        DropDown(nullptr);
      }
      return;
    }
  }
  TCustomEdit::WndProc(Message);
}
