// The focus look of dlsDropDownList (the text in the highlight colours with a focus rectangle,
// no caret), the focus handlers, the check of the text when the focus leaves, and the mouse.
#include "components/kavro_drop_lst/drop_list.h"
#include "library/controls/control_guard.h"
#include "library/forms/application.h"

void TKavroDropList::PaintHighlight(bool On) {
  if (!On) {
    if (FSavedColor != clHighlight || FSavedFontColor != clHighlightText) {
      SetColor(FSavedColor);
      Font()->SetColor(FSavedFontColor);
    }
    return;
  }
  if (!HandleAllocated()) return;
  TControlGuard guard(this);
  const HWND window = Handle();
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  try {
    if (Color() != clHighlight) {
      FSavedColor = Color();
      SetColor(clHighlight);
    }
    if (Font()->Color() != clHighlightText) {
      FSavedFontColor = Font()->Color();
      Font()->SetColor(clHighlightText);
    }
    Invalidate();
    Perform(WM_PAINT, 0, 0);
    if (guard.Alive() && BorderStyle() == bsSingle) {
      const TRect e = FLastEraseRect;
      RECT f = Ctl3D() ? RECT{e.Left + 3, e.Top + 3, e.Right + 1, e.Bottom + 1}
                       : RECT{e.Left + 2, e.Top + 2, e.Right - 1, e.Bottom - 2};
      DrawFocusRect(dc, &f);
      ExcludeClipRect(dc, f.left, f.top, f.right, f.bottom);
      // F itself is excluded: only the ring round the focus rectangle takes the old colour.
      RECT ring = f;
      InflateRect(&ring, 1, 1);
      HBRUSH brush = CreateSolidBrush(ColorToRGB(FSavedColor));
      FillRect(dc, &ring, brush);
      DeleteObject(brush);
    }
  } catch (...) {
    ReleaseDC(window, dc);
    throw;
  }
  ReleaseDC(window, dc);
}

void TKavroDropList::WMSetFocus(TMessage& Message) {
  if (FStyle == dlsDropDown) {
    Inherited(Message);
    return;
  }
  // Not passed on: no caret, no selection.
  UpdateLayout();
  HideCaret(Handle());
  if (IsDropped() || FSkipHighlight) {
    FSkipHighlight = false;
    return;
  }
  PaintHighlight(true);
}

void TKavroDropList::WMKillFocus(TMessage& Message) {
  TControlGuard guard(this);
  if (FStyle == dlsDropDownList) {
    PaintHighlight(false);
    ShowCaret(Handle());
  }
  CloseForm();
  if (guard.Alive()) Inherited(Message);
}

// A drop that focuses the control (its button pressed while another control had the focus) must
// not drop on the focus again: that second drop request would close the list being made.
void TKavroDropList::CMEnter(TMessage& Message) {
  if (!FSubForm || !FDropDownOn.Contains(DropOnGetFocus)) {
    Inherited(Message);
    return;
  }
  TControlGuard guard(this);
  FDropDownOn.Exclude(DropOnGetFocus);
  try {
    Inherited(Message);
  } catch (...) {
    if (guard.Alive()) FDropDownOn.Include(DropOnGetFocus);
    throw;
  }
  if (guard.Alive()) FDropDownOn.Include(DropOnGetFocus);
}

void TKavroDropList::CMExit(TMessage& Message) {
  TControlGuard guard(this);
  if (FPendingChange) {
    const bool accepted = TextAccepted();
    if (!guard.Alive()) return;
    if (accepted) {
      if (FOnChange) FOnChange(this);
      if (!guard.Alive()) return;
      FPendingChange = false;
    } else if (FOnNotInList) {
      FOnNotInList(this);
      if (!guard.Alive()) return;
      FPendingChange = false;
    } else {
      const std::string title = Application ? Application->Title() : std::string();
      MessageBox(Handle(), "Invalid Entry !", title.c_str(), MB_OK | MB_ICONERROR);
      if (guard.Alive()) SetFocus();
      return;
    }
  }
  Inherited(Message);
  if (guard.Alive() && FOnExit) FOnExit(this);
}

void TKavroDropList::WMLButtonDown(TMessage& Message) {
  TControlGuard guard(this);
  if (FStyle == dlsDropDownList && FDropDownOn.Contains(DropOnGetFocus) && IsDropped()) CloseForm();
  if (guard.Alive()) Inherited(Message);
}

void TKavroDropList::WMLButtonDblClk(TMessage&) {
  // Instead of the edit's own double click: no word is selected.
  if (FOnDblClick) FOnDblClick(this);
}
