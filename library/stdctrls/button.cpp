/*
 * Runs a push button over the platform's "Button" window. BN_CLICKED, the dialog keys and the
 * caption's mnemonic all end in Click, which sets the parent form's modal result before the
 * inherited click. FDefault is the lasting setting, while FActive says whether Return presses this
 * button now; CMFocusChanged works out FActive and the frame from the control that has the focus.
 */
#include "library/stdctrls/button.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/forms/custom_form.h"
#include "platform/controls/button/button.h"

KAVRO_IMPLEMENT_CLASS(TButton)

namespace {

constexpr int kDefaultWidth = 75;
constexpr int kDefaultHeight = 25;

}  // namespace

void TButton::MessageMap(TMessageMap<TButton>& m) {
  m.Handle(CM_DIALOGKEY, &TButton::CMDialogKey);
  m.Handle(CM_DIALOGCHAR, &TButton::CMDialogChar);
  m.Handle(CM_FOCUSCHANGED, &TButton::CMFocusChanged);
  m.Handle(CN_COMMAND, &TButton::CNCommand);
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  FControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
}

void TButton::SetDefault(bool value) {
  if (value == FDefault) return;
  FDefault = value;
  // Without a window there is no frame to change; CreateWnd copies FDefault into FActive later.
  if (!HandleAllocated()) return;
  if (TCustomForm* form = GetParentForm(this)) {
    // Repeats the focus change for the current active control, so that CMFocusChanged decides: a
    // new default stays unframed while another button has the focus.
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
  } else {
    FActive = value;
    SetButtonStyle(value);
  }
}

void TButton::Click() {
  TControlGuard guard(this);
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  // Setting the modal result may destroy the button, and then the inherited click must not run.
  if (guard.Alive()) TButtonControl::Click();
}

void TButton::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  Params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CreateWnd() {
  TButtonControl::CreateWnd();
  // CreateParams framed the new window by FDefault, so FActive starts out equal to it.
  FActive = FDefault;
}

void TButton::SetButtonStyle(bool ADefault) {
  if (!HandleAllocated()) return;
  const DWORD style = ADefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  // The mask leaves only the button type, so the message, which also repaints, is sent just when
  // the type differs.
  if ((static_cast<DWORD>(GetWindowLong(Handle(), GWL_STYLE)) & BS_TYPEMASK) != style) {
    SendMessage(Handle(), BM_SETSTYLE, style, TRUE);
  }
}

void TButton::CMDialogKey(TMessage& Message) {
  const WPARAM key = Message.WParam;
  // A held modifier passes the key on, so Ctrl+Return does not click. The result is set before
  // Click, and the button is not touched after it, as a handler may destroy it.
  if (((key == VK_RETURN && FActive) || (key == VK_ESCAPE && FCancel)) && KeyDataToShiftState(Message.LParam).Empty() &&
      CanFocus()) {
    Message.Result = 1;
    Click();
    return;
  }
  Inherited(Message);
}

void TButton::CMDialogChar(TMessage& Message) {
  if (IsAccel(Message) && CanFocus()) {
    Message.Result = 1;
    Click();
    return;
  }
  Inherited(Message);
}

void TButton::CMFocusChanged(TMessage& Message) {
  auto* sender = reinterpret_cast<TWinControl*>(Message.LParam);
  // A focused button takes FActive from the others; an edit field, or no control at all, gives it
  // back to the default button.
  if (sender != nullptr && dynamic_cast<TButton*>(sender) != nullptr) {
    FActive = sender == this;
  } else {
    FActive = FDefault;
  }
  SetButtonStyle(FActive);
  Inherited(Message);
}

void TButton::CNCommand(TMessage& Message) {
  if (TWMCommand(Message).NotifyCode() == BN_CLICKED) Click();
}

void TButton::DefineClass(TClassDefinition<TButton>& c) {
  c.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  publish::Caption(c);
  c.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  c.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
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
