/*
 * Loads a form from its built-in description and composes a greeting from a name, a salute and a
 * shout check box. RegisterSampleFormClasses has to run before the form is constructed, since the
 * constructor creates the controls from the description. DefineClass supplies the fields the load
 * fills and the handlers the description may name.
 */
#include "examples/form_example/sample_form.h"

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/classes/string_utils.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmSample)

TfrmSample::TfrmSample(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
  // Has to follow the load, because edName is null until then.
  edName->SetOnChange(TNotifyEvent(this, &TfrmSample::NameChange));
}

void TfrmSample::UpdateGreeting(TObject*) {
  const int index = rgGreeting->ItemIndex();
  // With no salute chosen, the name Ann gives "Hello, Ann!", or "HELLO, ANN!" when cbShout is
  // checked.
  const std::string salute = index >= 0 ? rgGreeting->Items()->Strings(index) : std::string("Hello");
  std::string text = salute + ", " + edName->Text() + "!";
  if (cbShout->Checked()) text = AnsiUpperCase(text);
  lblGreeting->SetCaption(text);
}

void TfrmSample::btnCloseClick(TObject*) { Close(); }

void TfrmSample::DefineClass(TClassDefinition<TfrmSample>& c) {
  c.Field("Panel1", &TfrmSample::Panel1);
  c.Field("Label1", &TfrmSample::Label1);
  c.Field("edName", &TfrmSample::edName);
  c.Field("cbShout", &TfrmSample::cbShout);
  c.Field("rgGreeting", &TfrmSample::rgGreeting);
  c.Field("lblGreeting", &TfrmSample::lblGreeting);
  c.Field("PageControl1", &TfrmSample::PageControl1);
  c.Field("Memo1", &TfrmSample::Memo1);
  c.Field("ListBox1", &TfrmSample::ListBox1);
  c.Field("ComboBox1", &TfrmSample::ComboBox1);
  c.Field("btnClose", &TfrmSample::btnClose);
  c.Method("UpdateGreeting", &TfrmSample::UpdateGreeting);
  c.Method("btnCloseClick", &TfrmSample::btnCloseClick);
}

void RegisterSampleFormClasses() {
  RegisterExtCtrlsClasses();
  RegisterComCtrlsClasses();
  RegisterClasses({TLabel::StaticClass(), TEdit::StaticClass(), TCheckBox::StaticClass(), TButton::StaticClass(),
                   TMemo::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass()});
}
