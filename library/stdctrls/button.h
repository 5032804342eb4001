// Push buttons. The form's Default button is clicked by Return and shows the default frame while
// no other button has the focus; the Cancel button is clicked by Escape. A click sets the parent
// form's ModalResult to the button's, which ends a ShowModal.
#pragma once

#include "library/forms/form_types.h"
#include "library/stdctrls/button_control.h"

class TButton : public TButtonControl {
  KAVRO_CLASS(TButton, TButtonControl)
  KAVRO_MESSAGES(TButton)

 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }

  void Click() override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  // Shows or drops the default frame (BS_DEFPUSHBUTTON).
  void SetButtonStyle(bool ADefault);

 private:
  static void DefineClass(TClassDefinition<TButton>& c);

  void CMDialogKey(TMessage& Message);
  void CMDialogChar(TMessage& Message);
  void CMFocusChanged(TMessage& Message);
  void CNCommand(TMessage& Message);

  bool FDefault = false;
  bool FCancel = false;
  // Whether Return clicks the button now: it has the focus, or it is the default and no other
  // button has it.
  bool FActive = false;
  TModalResult FModalResult = mrNone;
};
