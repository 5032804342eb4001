/*
 * Keeps the checked state of a radio button in step with its window, its tab stop and its
 * siblings. Clicks, accelerator keys and program code all end in SetChecked, which does nothing
 * when the state is unchanged. Checking a button unchecks the others first and fires Click last,
 * so a handler already sees the group settled.
 */
#include "library/stdctrls/radio_button.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "platform/controls/button/button.h"

KAVRO_IMPLEMENT_CLASS(TRadioButton)

namespace {

constexpr int kDefaultWidth = 113;
constexpr int kDefaultHeight = 17;

}  // namespace

void TRadioButton::MessageMap(TMessageMap<TRadioButton>& m) {
  m.Handle(CM_DIALOGCHAR, &TRadioButton::CMDialogChar);
  m.Handle(CN_COMMAND, &TRadioButton::CNCommand);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TCaptionedButton(AOwner) {
  // This assigns the whole set, so style flags put there by the base constructors do not survive.
  FControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
}

void TRadioButton::SetChecked(bool value) {
  if (value == FChecked) return;
  // Stored before anything else runs, so a nested call with the same value returns at the test
  // above.
  FChecked = value;
  SetTabStop(value);
  if (HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  // Unchecking ends here, which stops the recursion: if B is checked while A was, B calls
  // A.SetChecked(false), and A neither touches its siblings nor clicks.
  if (!value) return;
  TControlGuard guard(this);
  TurnSiblingsOff();
  // No Click while a form is loading, since a stored Checked value is not a user action.
  if (guard.Alive() && !ClicksDisabled() && !ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  // A copy: an OnClick of a sibling could change the parent's controls.
  const std::vector<TControl*> siblings = Parent()->ControlList();
  for (TControl* control : siblings) {
    auto* sibling = dynamic_cast<TRadioButton*>(control);
    if (sibling != nullptr && sibling != this) sibling->SetChecked(false);
  }
}

void TRadioButton::CreateParams(TCreateParams& Params) {
  TCaptionedButton::CreateParams(Params);
  // This style does not check itself on a click, unlike BS_AUTORADIOBUTTON; CNCommand has to do
  // it.
  Params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  TControlGuard guard(this);
  TCaptionedButton::CreateWnd();
  if (guard.Alive() && HandleAllocated()) {
    // SetChecked sends the state only to an existing window, so a new one must be told here.
    SendMessage(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void TRadioButton::CMDialogChar(TMessage& Message) {
  if (!IsAccel(Message) || !CanFocus()) {
    Inherited(Message);
    return;
  }
  Message.Result = 1;
  TControlGuard guard(this);
  SetFocus();
  // Moving the focus can run handlers that destroy the button or send the focus elsewhere; in
  // either case it is not checked.
  if (guard.Alive() && Focused()) SetChecked(true);
}

void TRadioButton::CNCommand(TMessage& Message) {
  switch (TWMCommand(Message).NotifyCode()) {
    case BN_CLICKED:
      SetChecked(true);
      break;
    case BN_DOUBLECLICKED:
      DblClick();
      break;
    default:
      break;
  }
}

void TRadioButton::DefineClass(TClassDefinition<TRadioButton>& c) {
  c.Property("Alignment", &TCaptionedButton::Alignment, &TCaptionedButton::SetAlignment).Default(taRightJustify);
  publish::Caption(c);
  c.Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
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
  publish::TabOrder(c);
  publish::TabStop(c);
  publish::Visible(c);
  publish::OnClick(c);
  publish::OnDblClick(c);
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
