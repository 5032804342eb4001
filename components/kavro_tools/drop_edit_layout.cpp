// The layout pass: which buttons exist and show, where they sit, and the formatting rectangle
// that keeps the text clear of them at the chosen vertical position.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/spin_button.h"
#include "components/kavro_tools/text_height.h"
#include "platform/controls/edit/edit.h"

// Makes, updates or removes the drop button and tells whether it should show now. btnShowNo
// deletes it; with the other settings the object stays and is merely hidden, so a non-null
// FDropButton does not mean a visible button, and UpdateLayout goes by the result instead.
bool TKavroCustomDropEdit::UpdateDropButton() {
  bool wanted = false;
  if (Designing()) {
    wanted = FButtonShow == btnShowYes || FButtonShow == btnShowFocus;
  } else {
    // With btnShowFocus the answer changes with the focus, so WMSetFocus and CMExit run the layout
    // again. HandleAllocated() comes first so that Handle() is asked for only when a window
    // exists.
    wanted = FButtonShow == btnShowYes || (FButtonShow == btnShowFocus && HandleAllocated() && GetFocus() == Handle());
  }
  if (FButtonShow == btnShowNo) {
    delete FDropButton;
    // KeyDown and CMEnter take a null pointer to mean that no disabled button stands in the way,
    // and still drop the form; a stale pointer would be followed there.
    FDropButton = nullptr;
    return false;
  }
  if (!FDropButton) {
    FDropButton = new TDropSpeedButton(this);
    FDropButton->SetParent(this);
  }
  // Assigned even when empty: Paint shows the system's arrow for an empty bitmap, while SetGlyph
  // would keep the old picture.
  FDropButton->Glyph()->Assign(FStoredGlyph.get());
  FDropButton->SetWidth(FButtonWidth == 0 ? GetSystemMetrics(SM_CXVSCROLL) : FButtonWidth);
  FDropButton->SetOnClick(TNotifyEvent(this, &TKavroCustomDropEdit::ButtonClick));
  FDropButton->SetOnRightClick(TNotifyEvent(this, &TKavroCustomDropEdit::ButtonRClick));
  FDropButton->SetCursor(crArrow);
  FDropButton->SetVisible(wanted);
  return wanted;
}

// The two spin buttons come and go together, so UpdateLayout may use both pointers whenever this
// returns true.
bool TKavroCustomDropEdit::UpdateSpinButtons() {
  if (!FSpinButtons) {
    delete FSpinUpButton;
    FSpinUpButton = nullptr;
    delete FSpinDnButton;
    FSpinDnButton = nullptr;
    return false;
  }
  if (!FSpinUpButton) {
    FSpinUpButton = new TSpinButton(this);
    FSpinUpButton->SetParent(this);
  }
  if (!FSpinDnButton) {
    FSpinDnButton = new TSpinButton(this);
    FSpinDnButton->SetParent(this);
  }
  // Bound as virtual methods, so a derived edit's own spin handlers run.
  FSpinUpButton->FUp = true;
  FSpinUpButton->SetWidth(GetSystemMetrics(SM_CXVSCROLL));
  FSpinUpButton->FOnSpinClick = TNotifyEvent(this, &TKavroCustomDropEdit::SpinUpClick);
  FSpinUpButton->SetCursor(crArrow);
  FSpinUpButton->SetVisible(true);
  FSpinDnButton->FUp = false;
  FSpinDnButton->SetWidth(FSpinUpButton->Width());
  FSpinDnButton->FOnSpinClick = TNotifyEvent(this, &TKavroCustomDropEdit::SpinDnClick);
  FSpinDnButton->SetCursor(crArrow);
  FSpinDnButton->SetVisible(true);
  return true;
}

// Settles the buttons first, as their widths decide what is left for the text, then sets the text
// rectangle twice: once at full height to have the lines counted, and again when their total
// height has fixed the top.
void TKavroCustomDropEdit::UpdateLayout() {
  if (ComponentState().Contains(csLoading)) return;
  const bool buttonVisible = UpdateDropButton();
  const bool spinOn = UpdateSpinButtons();
  // Without a window there is no client area to share yet; making the window runs the pass again.
  if (!HandleAllocated()) return;

  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  const int height = Height();
  const bool flat = !Ctl3D() && BorderStyle() == bsSingle;
  const int w = FDropButton ? FDropButton->Width() : 0;
  const int sw = FSpinUpButton ? FSpinUpButton->Width() : 0;
  const int l = FAlignment == taLeftJustify ? FTextOffset : 0;
  const int rt = FAlignment == taRightJustify ? FTextOffset : 0;

  TRect r(l, 0, clientWidth - rt, clientHeight);
  const auto placeSpinButtons = [&](int top) {
    const int sx = buttonVisible && FButtonAlign == btnRight ? clientWidth - w - sw : clientWidth - sw;
    // An odd height makes the two halves share a row instead of leaving a gap: with a height of 21
    // and a client height of 17 each button is 8 + 1 = 9 high, and the lower one starts at 9 - 1 =
    // 8 and ends at 17.
    FSpinUpButton->SetBounds(sx, top, sw, clientHeight / 2 + height % 2);
    FSpinDnButton->SetBounds(FSpinUpButton->Left(), FSpinUpButton->Height() - height % 2, FSpinUpButton->Width(),
                             FSpinUpButton->Height());
  };
  if (buttonVisible || spinOn) {
    if (buttonVisible) {
      if (FButtonAlign == btnRight) {
        // Two pixels stay free beside the button: a client width of 120, a button of 17 and no
        // text offset put the right edge at 101.
        r = TRect(l, 0, clientWidth - w - rt - 2, clientHeight);
      } else {
        r = TRect(w + l + 2, 0, clientWidth - rt, clientHeight);
      }
    }
    if (spinOn) r.Right -= sw;
    if (flat) {
      r.Top += 1;
      if (buttonVisible) {
        int x = 0;
        if (FButtonAlign == btnRight) {
          x = clientWidth - w;
          if (w < rt) r.Right -= w;
        } else {
          x = 1;
          if (w < l) r.Left -= w;
        }
        FDropButton->SetBounds(x, 1, w, clientHeight - 1);
      }
      if (spinOn) placeSpinButtons(1);
    } else {
      if (BorderStyle() == bsNone) {
        r.Top += 3;
        r.Left += 2;
      }
      if (buttonVisible) {
        int x = 0;
        if (FButtonAlign == btnRight) {
          x = clientWidth - w;
        } else if (w < FTextOffset) {
          r.Left -= w;
        }
        FDropButton->SetBounds(x, 0, w, clientHeight);
      }
      if (spinOn) placeSpinButtons(0);
    }
  } else if (flat) {
    r.Top += 1;
  } else if (BorderStyle() == bsNone) {
    r.Top += 3;
    r.Left += 2;
  }

  // The line count depends on the rectangle's width when the text wraps.
  RECT formatting = r;
  Perform(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
  const int lines = static_cast<int>(SendMessage(Handle(), EM_GETLINECOUNT, 0, 0));
  const int h = GetTextHeight(Font()->Handle()) * lines;

  switch (FAlignVertical) {
    case tvTop:
      break;
    case tvCenter:
      if (!Ctl3D()) {
        r.Top -= 1;
        if (BorderStyle() == bsSingle) r.Top -= 2;
      }
      // Half the free height, less one pixel: with a top of 0, a bottom of 21 and text 13 high,
      // the top becomes 10 - 6 - 1 = 3.
      r.Top += (r.Bottom - r.Top) / 2 - h / 2 - 1;
      break;
    case tvBottom:
      if (!Ctl3D()) r.Bottom -= 1;
      r.Top = r.Bottom - h - 3;
      break;
  }
  if (Designing() && clientHeight > h + 7) SetAutoSize(false);
  formatting = r;
  Perform(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
}
