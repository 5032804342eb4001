// The list the fruit edit drops: a click on a fruit puts it into the edit and closes the drop.
#pragma once

#include "components/kavro_tools/drop_edit.h"
#include "library/forms/form.h"
#include "library/stdctrls/list_box.h"

class TfrmFruitPick : public TForm {
  KAVRO_CLASS(TfrmFruitPick, TForm)

 public:
  explicit TfrmFruitPick(TComponent* AOwner);

  TListBox* lbFruit = nullptr;
  TKavroDropEdit* Target = nullptr;  // the edit that dropped the list

  void lbFruitClick(TObject* Sender);

 private:
  static void DefineClass(TClassDefinition<TfrmFruitPick>& c);
};
