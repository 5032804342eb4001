/*
 * Loads the consumer's window and lends its drop edit one fruit list, made once and dropped again
 * each time.
 */
#include "fruit_form.h"

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "components/kavro_tools/kavro_tools.h"
#include "fruit_pick_form.h"
#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/stdctrls/list_box.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmFruit)

TfrmFruit::TfrmFruit(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
  // Its constructor reads a description too, so RegisterFruitClasses must have run by now.
  FPick = new TfrmFruitPick(this);
}

void TfrmFruit::deFruitWantForm(TObject*, TForm*& SubForm, bool&) {
  // Set before the drop, because a click in the list does nothing while Target is null.
  FPick->Target = deFruit;
  SubForm = FPick;
}

void TfrmFruit::DefineClass(TClassDefinition<TfrmFruit>& c) {
  c.Field("Label1", &TfrmFruit::Label1);
  c.Field("deFruit", &TfrmFruit::deFruit);
  c.Field("Label2", &TfrmFruit::Label2);
  c.Field("dlColour", &TfrmFruit::dlColour);
  c.Method("deFruitWantForm", &TfrmFruit::deFruitWantForm);
}

void RegisterFruitClasses() {
  RegisterKavroToolsClasses();
  RegisterKavroDropLstClasses();
  // TListBox is needed by the pick form, not by this window.
  RegisterClasses({TLabel::StaticClass(), TListBox::StaticClass()});
}
