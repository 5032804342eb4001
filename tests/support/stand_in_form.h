// A root control that stands in for a form where a test runs controls below the forms layer: it
// keeps the focus bookkeeping as a form does for its direct use (CM_EXIT to the control it leaves,
// then CM_ENTER to the one it enters) and moves the focus with Tab and Shift+Tab. Arrow keys and
// the rest go to the controls themselves, so their own key handling is what a test sees.
#pragma once

#include "library/controls/custom_control.h"

// Named as a class in descriptions, so outside any namespace.
class TStandInForm : public TCustomControl {
  KAVRO_CLASS(TStandInForm, TCustomControl)
  KAVRO_MESSAGES(TStandInForm)

 public:
  explicit TStandInForm(TComponent* AOwner);
  bool SetFocusedControl(TWinControl* Control) override;
  void DefocusControl(TWinControl* Control, bool Removing) override;
  TWinControl* ActiveControl = nullptr;

  // Handlers form descriptions may name; each counts its calls.
  void Clicked(TObject* Sender);
  void EditChange(TObject* Sender);
  int Clicks = 0;
  int Changes = 0;

 private:
  static void DefineClass(TClassDefinition<TStandInForm>& c);
  void CMDialogKey(TMessage& Message);
};
