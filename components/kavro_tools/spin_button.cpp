/*
 * Turns a held mouse button into a run of spin events. The press fires FOnSpinClick once and
 * starts a timer whose ticks fire it again; moving off the button halts the timer, moving back
 * restarts it, and the release deletes it. FPressed spans the whole press while FInside follows
 * the pointer, and both together give the pressed look. Along the way the handlers set the flags
 * that the edit's WMPaint reads when it decides whether to narrow a repaint to the text area.
 */
#include "components/kavro_tools/spin_button.h"

#include "components/kavro_tools/drop_edit.h"
#include "library/controls/control_guard.h"
#include "library/extctrls/timer.h"
#include "library/graphics/canvas.h"

KAVRO_IMPLEMENT_CLASS(TSpinButton)

namespace {

constexpr unsigned kFirstRepeatMs = 500;
constexpr unsigned kRepeatMs = 100;

}  // namespace

void TSpinButton::MessageMap(TMessageMap<TSpinButton>& m) {
  m.Handle(WM_LBUTTONDOWN, &TSpinButton::WMLButtonDown);
  // A double click's second press is a press like any other.
  m.Handle(WM_LBUTTONDBLCLK, &TSpinButton::WMLButtonDown);
  m.Handle(WM_LBUTTONUP, &TSpinButton::WMLButtonUp);
  m.Handle(WM_MOUSEMOVE, &TSpinButton::WMMouseMove);
}

TSpinButton::TSpinButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle.Include(csOpaque);
}

// Null when the owner is not a drop edit, so callers test the result before they touch any flags.
TKavroCustomDropEdit* TSpinButton::Edit() const {
  return dynamic_cast<TKavroCustomDropEdit*>(Owner());
}

void TSpinButton::WMLButtonDown(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  FPressed = true;
  FInside = true;
  Invalidate();
  if (!FOnSpinClick) return;
  TKavroCustomDropEdit* edit = Edit();
  TControlGuard editGuard(edit);
  if (edit) {
    // Set before the event, because a repaint during the handler already reads them: WMPaint turns
    // FSpinPending into FSpinRepaint, and FSpinPressed trims the text area.
    edit->FSpinPending = true;
    edit->FSpinPressed = true;
  }
  FOnSpinClick(this);
  // The handler may destroy the button or the edit, so each has its own guard.
  if (!guard.Alive()) return;
  if (edit && editGuard.Alive()) edit->FTextRepaint = false;
  if (!FRepeatTimer) FRepeatTimer = new TTimer(this);
  FRepeatTimer->SetOnTimer(TNotifyEvent(this, &TSpinButton::RepeatTimerTick));
  FRepeatTimer->SetInterval(kFirstRepeatMs);
  FRepeatTimer->SetEnabled(true);
}

void TSpinButton::RepeatTimerTick(TObject*) {
  FRepeatTimer->SetInterval(kRepeatMs);
  if (FPressed && FOnSpinClick) FOnSpinClick(this);
}

void TSpinButton::WMMouseMove(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive() || !FPressed) return;
  TWMMouse mouse(Message);
  const bool inside = ClientRect().Contains(TPoint(mouse.XPos(), mouse.YPos()));
  TKavroCustomDropEdit* edit = Edit();
  if (inside) {
    if (FInside) return;
    FInside = true;
    if (FRepeatTimer) FRepeatTimer->SetEnabled(true);
    if (edit) edit->FSpinPending = true;
    Invalidate();
  } else if (FInside) {
    FInside = false;
    // Only stopped, not deleted, so coming back goes on at the interval already reached.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    if (edit) {
      edit->FSpinRepaint = false;
      edit->Invalidate();
    }
  }
}

void TSpinButton::WMLButtonUp(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  FPressed = false;
  if (TKavroCustomDropEdit* edit = Edit()) {
    edit->FSpinRepaint = false;
    edit->FSpinPressed = false;
    edit->FTextRepaint = false;
    edit->Invalidate();
  }
  delete FRepeatTimer;
  FRepeatTimer = nullptr;
}

void TSpinButton::Paint() {
  UINT state = FUp ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  if (!Enabled()) state |= DFCS_INACTIVE;
  if (FPressed && FInside) state |= DFCS_FLAT | DFCS_PUSHED;
  RECT client = ClientRect();
  DrawFrameControl(Canvas()->Handle(), &client, DFC_SCROLL, state);
}
