// The single-line edit with TCustomEdit's properties published.
#pragma once

#include "library/stdctrls/custom_edit.h"

class TEdit : public TCustomEdit {
  KAVRO_CLASS(TEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;

 private:
  static void DefineClass(TClassDefinition<TEdit>& c);
};
