/*
 * Keeps ActiveControl as the one record of the focus: SetFocusedControl moves it and tells both
 * controls, DefocusControl clears it without a message, and CMDialogKey starts its Tab moves from
 * it.
 */
#include "tests/support/stand_in_form.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TStandInForm)

void TStandInForm::MessageMap(TMessageMap<TStandInForm>& m) {
  m.Handle(CM_DIALOGKEY, &TStandInForm::CMDialogKey);
}

TStandInForm::TStandInForm(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetColor(clBtnFace);
}

void TStandInForm::DefineClass(TClassDefinition<TStandInForm>& c) {
  c.Method("Clicked", &TStandInForm::Clicked);
  c.Method("EditChange", &TStandInForm::EditChange);
}

void TStandInForm::Clicked(TObject*) {
  ++Clicks;
}

void TStandInForm::EditChange(TObject*) {
  ++Changes;
}

bool TStandInForm::SetFocusedControl(TWinControl* Control) {
  if (Control == ActiveControl || Control == this) return true;
  TWinControl* previous = ActiveControl;
  // Set before either message goes out, so a CM_EXIT or CM_ENTER handler that reads ActiveControl
  // already sees the new control.
  ActiveControl = Control;
  if (previous != nullptr) previous->Perform(CM_EXIT, 0, 0);
  Control->Perform(CM_ENTER, 0, 0);
  return true;
}

void TStandInForm::DefocusControl(TWinControl* Control, bool) {
  if (Control == ActiveControl) ActiveControl = nullptr;
}

void TStandInForm::CMDialogKey(TMessage& Message) {
  // GetKeyState is negative while a key is down, so Ctrl+Tab falls through to Inherited.
  if (Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
    SelectNext(ActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
    Message.Result = 1;
    return;
  }
  Inherited(Message);
}
