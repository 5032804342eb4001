/*
 * Hands the clicked fruit to the edit that dropped the list, then closes the drop through that
 * edit.
 */
#include "fruit_pick_form.h"

#include "library/classes/class_definition.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmFruitPick)

TfrmFruitPick::TfrmFruitPick(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
}

void TfrmFruitPick::lbFruitClick(TObject*) {
  if (!Target) return;
  const int index = lbFruit->ItemIndex();
  // With no item selected the edit keeps its text, but the drop still closes.
  if (index >= 0) Target->SetText(lbFruit->Items()->Strings(index));
  Target->CloseForm();
}

void TfrmFruitPick::DefineClass(TClassDefinition<TfrmFruitPick>& c) {
  c.Field("lbFruit", &TfrmFruitPick::lbFruit);
  c.Method("lbFruitClick", &TfrmFruitPick::lbFruitClick);
}
