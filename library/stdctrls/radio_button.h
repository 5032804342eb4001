// Radio buttons over a BS_RADIOBUTTON "Button": checking one unchecks the other radio buttons of
// the same parent. OnClick fires when the button becomes checked; only the checked one of a group
// is a tab stop, and the arrow keys are left to the dialog navigation.
#pragma once

#include "library/stdctrls/button_control.h"

class TRadioButton : public TCaptionedButton {
  KAVRO_CLASS(TRadioButton, TCaptionedButton)
  KAVRO_MESSAGES(TRadioButton)

 public:
  explicit TRadioButton(TComponent* AOwner);

  bool Checked() const { return FChecked; }
  void SetChecked(bool value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  static void DefineClass(TClassDefinition<TRadioButton>& c);
  void TurnSiblingsOff();

  void CMDialogChar(TMessage& Message);
  void CNCommand(TMessage& Message);

  bool FChecked = false;
};
