/*
 * Connects the main window to its form description and serves the events of its drop edit. The
 * constructor loads the description, and the names bound in DefineClass tie its components and
 * handlers to the members here. When the edit wants a form it is handed the colour form, which the
 * application created separately. RegisterDemoClasses has to run before the first form is created,
 * because loading a description needs the classes it names.
 */
#include "demo/KavroDropDemo1.h"

#include "demo/KavroDropDemo2.h"
#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/stdctrls/button.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmDropDemo)

TfrmDropDemo* frmDropDemo = nullptr;

TfrmDropDemo::TfrmDropDemo(TComponent* AOwner) : TForm(AOwner) {
  // The component fields are null until this call, so code that uses them belongs after it.
  ReadComponentFromResource(this);
}

// The colour form stays the application's: the edit hides it on close and drops it again later.
void TfrmDropDemo::KavroDropEdit1WantForm(TObject*, TForm*& SubForm, bool&) {
  // Read at the time of the drop: main creates the colour form after this window, so the pointer
  // is still null while the constructor runs.
  SubForm = frmDropEdit;
}

// Goes through the edit instead of hiding frmDropEdit directly, so that the edit's own dropped
// state stays in step.
void TfrmDropDemo::KavroDropEdit1Exit(TObject*) {
  KavroDropEdit1->CloseForm();
}

// The compiler checks the member pointers but not the strings: after a rename, the string must
// still agree with the form description.
void TfrmDropDemo::DefineClass(TClassDefinition<TfrmDropDemo>& c) {
  c.Field("KavroDropList2", &TfrmDropDemo::KavroDropList2);
  c.Field("KavroDropList3", &TfrmDropDemo::KavroDropList3);
  c.Field("Panel1", &TfrmDropDemo::Panel1);
  c.Field("KavroDropList1", &TfrmDropDemo::KavroDropList1);
  c.Field("Edit2", &TfrmDropDemo::Edit2);
  c.Field("rgOnSelect", &TfrmDropDemo::rgOnSelect);
  c.Field("cbStyle", &TfrmDropDemo::cbStyle);
  c.Field("cbDropFocus", &TfrmDropDemo::cbDropFocus);
  c.Field("cbDropAltDn", &TfrmDropDemo::cbDropAltDn);
  c.Field("rgBorderStyle", &TfrmDropDemo::rgBorderStyle);
  c.Field("rgShowButton", &TfrmDropDemo::rgShowButton);
  c.Field("rgButtonPos", &TfrmDropDemo::rgButtonPos);
  c.Field("KavroDropList4", &TfrmDropDemo::KavroDropList4);
  c.Field("PageControl1", &TfrmDropDemo::PageControl1);
  c.Field("TabSheet1", &TfrmDropDemo::TabSheet1);
  c.Field("TabSheet2", &TfrmDropDemo::TabSheet2);
  c.Field("Memo1", &TfrmDropDemo::Memo1);
  c.Field("Memo2", &TfrmDropDemo::Memo2);
  c.Field("cbCaret", &TfrmDropDemo::cbCaret);
  c.Field("cbStayDown", &TfrmDropDemo::cbStayDown);
  c.Field("ComboBox1", &TfrmDropDemo::ComboBox1);
  c.Field("Label1", &TfrmDropDemo::Label1);
  c.Field("Label2", &TfrmDropDemo::Label2);
  c.Field("Label3", &TfrmDropDemo::Label3);
  c.Field("KavroDropList5", &TfrmDropDemo::KavroDropList5);
  c.Field("Label4", &TfrmDropDemo::Label4);
  c.Field("KavroDropEdit1", &TfrmDropDemo::KavroDropEdit1);
  c.Field("Label5", &TfrmDropDemo::Label5);
  c.Method("rgOnSelectClick", &TfrmDropDemo::rgOnSelectClick);
  c.Method("cbStyleClick", &TfrmDropDemo::cbStyleClick);
  c.Method("cbDropFocusClick", &TfrmDropDemo::cbDropFocusClick);
  c.Method("cbDropAltDnClick", &TfrmDropDemo::cbDropAltDnClick);
  c.Method("cbCaretClick", &TfrmDropDemo::cbCaretClick);
  c.Method("rgBorderStyleClick", &TfrmDropDemo::rgBorderStyleClick);
  c.Method("rgShowButtonClick", &TfrmDropDemo::rgShowButtonClick);
  c.Method("rgButtonPosClick", &TfrmDropDemo::rgButtonPosClick);
  c.Method("cbStayDownClick", &TfrmDropDemo::cbStayDownClick);
  c.Method("KavroDropList5DrawListItem", &TfrmDropDemo::KavroDropList5DrawListItem);
  c.Method("KavroDropEdit1WantForm", &TfrmDropDemo::KavroDropEdit1WantForm);
  c.Method("KavroDropEdit1Exit", &TfrmDropDemo::KavroDropEdit1Exit);
  c.Method("KavroDropList4AutoExpand", &TfrmDropDemo::KavroDropList4AutoExpand);
  c.Method("KavroDropList2Click", &TfrmDropDemo::KavroDropList2Click);
}

void RegisterDemoClasses() {
  RegisterExtCtrlsClasses();
  RegisterComCtrlsClasses();
  RegisterKavroToolsClasses();
  RegisterKavroDropLstClasses();
  // TButton is there for the pick form, which exists only with --drop-edit-cases; it is registered
  // either way.
  RegisterClasses({TLabel::StaticClass(), TEdit::StaticClass(), TCheckBox::StaticClass(), TComboBox::StaticClass(),
                   TMemo::StaticClass(), TButton::StaticClass()});
}
