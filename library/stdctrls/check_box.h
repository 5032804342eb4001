// Check boxes over a BS_3STATE "Button": the platform does the input and says BN_CLICKED, the
// class keeps the state (unchecked, checked, greyed when AllowGrayed) and fires OnClick whenever
// the state changes, by the user or the program.
#pragma once

#include "library/stdctrls/button_control.h"

class TCheckBox : public TCaptionedButton {
  KAVRO_CLASS(TCheckBox, TCaptionedButton)
  KAVRO_MESSAGES(TCheckBox)

 public:
  explicit TCheckBox(TComponent* AOwner);

  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState value);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  // The next state: unchecked, (greyed,) checked, unchecked.
  virtual void Toggle();

 private:
  static void DefineClass(TClassDefinition<TCheckBox>& c);

  void CMDialogChar(TMessage& Message);
  void CNCommand(TMessage& Message);

  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};
