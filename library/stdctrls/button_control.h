// The base of the controls over the platform's "Button" window: push buttons, check boxes and
// radio buttons. Clicks reach the control as BN_CLICKED through CN_COMMAND; a click that only
// moves the focus to the button (ClicksDisabled) is not one.
#pragma once

#include "library/controls/win_control.h"
#include "library/stdctrls/stdctrls_types.h"

class TButtonControl : public TWinControl {
  KAVRO_CLASS(TButtonControl, TWinControl)

 public:
  explicit TButtonControl(TComponent* AOwner);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void WndProc(TMessage& Message) override;
  bool ClicksDisabled() const { return FClicksDisabled; }
  void SetClicksDisabled(bool value) { FClicksDisabled = value; }
  // The mnemonic of the caption is the typed character of a CM_DIALOGCHAR.
  bool IsAccel(const TMessage& Message) const;

 private:
  bool FClicksDisabled = false;
};

// A check box or radio button: the box beside the caption (left of it with taRightJustify).
class TCaptionedButton : public TButtonControl {
  KAVRO_CLASS(TCaptionedButton, TButtonControl)

 public:
  using TButtonControl::TButtonControl;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  TAlignment FAlignment = taRightJustify;
};
