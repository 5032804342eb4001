/*
 * One handler serves the three buttons: it takes the caption from Sender, writes it to the edit
 * that dropped the form last and has that edit close the drop.
 */
#include "demo/KavroDropDemo4.h"

#include "library/classes/class_definition.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmDropPick)

TfrmDropPick* frmDropPick = nullptr;

TfrmDropPick::TfrmDropPick(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
}

void TfrmDropPick::PickClick(TObject* Sender) {
  // Null until an edit has dropped the form for the first time.
  if (Target == nullptr) return;
  Target->SetText(static_cast<TButton*>(Sender)->Caption());
  Target->CloseForm();
}

void TfrmDropPick::DefineClass(TClassDefinition<TfrmDropPick>& c) {
  c.Field("Panel1", &TfrmDropPick::Panel1);
  c.Field("btnOne", &TfrmDropPick::btnOne);
  c.Field("btnTwo", &TfrmDropPick::btnTwo);
  c.Field("btnThree", &TfrmDropPick::btnThree);
  c.Method("PickClick", &TfrmDropPick::PickClick);
}
