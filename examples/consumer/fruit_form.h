// The consumer's window: a drop edit that drops the fruit list (fruit_pick_form.h) and a drop list
// of colours.
#pragma once

#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_tools/drop_edit.h"
#include "library/forms/form.h"
#include "library/stdctrls/label.h"

class TfrmFruitPick;

class TfrmFruit : public TForm {
  KAVRO_CLASS(TfrmFruit, TForm)

 public:
  explicit TfrmFruit(TComponent* AOwner);

  TLabel* Label1 = nullptr;
  TKavroDropEdit* deFruit = nullptr;
  TLabel* Label2 = nullptr;
  TKavroDropList* dlColour = nullptr;

  void deFruitWantForm(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose);

 private:
  TfrmFruitPick* FPick = nullptr;  // owned by the form, dropped again each time
  static void DefineClass(TClassDefinition<TfrmFruit>& c);
};

// Registers the classes that the consumer's form descriptions name.
void RegisterFruitClasses();
