// The form the application and the pack derive their forms from: TCustomForm with its properties
// published, as form descriptions store them (the client size rather than the window's).
#pragma once

#include "library/forms/custom_form.h"

class TForm : public TCustomForm {
  KAVRO_CLASS(TForm, TCustomForm)

 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  TForm(TComponent* AOwner, TCreateNew) : TCustomForm(AOwner) {}

 private:
  static void DefineClass(TClassDefinition<TForm>& c);
};
