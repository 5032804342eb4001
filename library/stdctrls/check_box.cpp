/*
 * Keeps a check box's state in FState and copies it to the window, never the other way. BN_CLICKED
 * and the caption's mnemonic call Toggle, which picks the next state and hands it to SetState;
 * that method stores it, updates the window and fires the click. CreateWnd sends the state again
 * to each new window.
 */
#include "library/stdctrls/check_box.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "platform/controls/button/button.h"

KAVRO_IMPLEMENT_CLASS(TCheckBox)

namespace {

constexpr int kDefaultWidth = 97;
constexpr int kDefaultHeight = 17;

}  // namespace

void TCheckBox::MessageMap(TMessageMap<TCheckBox>& m) {
  m.Handle(CM_DIALOGCHAR, &TCheckBox::CMDialogChar);
  m.Handle(CN_COMMAND, &TCheckBox::CNCommand);
}

TCheckBox::TCheckBox(TComponent* AOwner) : TCaptionedButton(AOwner) {
  FControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
}

void TCheckBox::SetState(TCheckBoxState value) {
  // Setting the present state again does nothing, so it fires no click.
  if (value == FState) return;
  FState = value;
  // The enum value is sent as it is, so its numbers must match the platform's check states: 0
  // unchecked, 1 checked, 2 indeterminate.
  if (HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
  // Click comes last because its handler may destroy the control. Loading a form sets the state
  // without firing it.
  if (!ClicksDisabled() && !ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked:
      SetState(FAllowGrayed ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    // Does not ask FAllowGrayed, so a box left greyed after the setting is turned off can still
    // move on.
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

void TCheckBox::CreateParams(TCreateParams& Params) {
  TCaptionedButton::CreateParams(Params);
  // BS_3STATE, unlike BS_AUTO3STATE, does not change its own mark on a click; an automatic style
  // would change it a second time besides Toggle.
  Params.Style |= BS_3STATE;
}

void TCheckBox::CreateWnd() {
  TControlGuard guard(this);
  TCaptionedButton::CreateWnd();
  // Sent directly and not through SetState, which would return early because FState has not
  // changed.
  if (guard.Alive() && HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

void TCheckBox::CMDialogChar(TMessage& Message) {
  if (!IsAccel(Message) || !CanFocus()) {
    Inherited(Message);
    return;
  }
  Message.Result = 1;
  TControlGuard guard(this);
  SetFocus();
  // Moving the focus runs handlers that may destroy the box or send the focus elsewhere; it
  // toggles only if it is alive and focused.
  if (guard.Alive() && Focused()) Toggle();
}

void TCheckBox::CNCommand(TMessage& Message) {
  if (TWMCommand(Message).NotifyCode() == BN_CLICKED) Toggle();
}

void TCheckBox::DefineClass(TClassDefinition<TCheckBox>& c) {
  c.Property("Alignment", &TCaptionedButton::Alignment, &TCaptionedButton::SetAlignment).Default(taRightJustify);
  c.Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
  publish::Caption(c);
  // Checked and State share FState; a greyed box reads as not checked.
  c.Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Default(false);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::ParentColor(c);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  c.Property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Visible(c);
  publish::OnClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
