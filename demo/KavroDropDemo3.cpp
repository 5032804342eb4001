/*
 * Runs the window of drop edit cases with handlers that several edits share. The edit that raised
 * the event arrives as Sender, and it is noted in the single pick form before that form is handed
 * over, so that the choice goes back to the right edit. The spinning edit drops no form; its two
 * click handlers move the number in its text by one.
 */
#include "demo/KavroDropDemo3.h"

#include <charconv>

#include "demo/KavroDropDemo4.h"
#include "library/classes/class_definition.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmDropEditCases)

TfrmDropEditCases* frmDropEditCases = nullptr;

namespace {

// The edit's number moved by `step`; a text that is no number counts as 0.
void Spin(TKavroDropEdit* edit, int step) {
  const std::string text = edit->Text();
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "12a" stops the parse early and counts as 0,
  // not 12, as does an empty text. So a step of 1 turns "7" into "8" and "12a" into "1".
  if (ec != std::errc() || end != text.data() + text.size()) value = 0;
  edit->SetText(std::to_string(value + step));
}

}  // namespace

TfrmDropEditCases::TfrmDropEditCases(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
}

// The pick form stays the application's, like the colour form of the main window.
void TfrmDropEditCases::DropEditWantForm(TObject* Sender, TForm*& SubForm, bool&) {
  // Set anew on each drop, since the edits share one form. The cast requires that only a
  // TKavroDropEdit is bound to this handler.
  frmDropPick->Target = static_cast<TKavroDropEdit*>(Sender);
  SubForm = frmDropPick;
}

void TfrmDropEditCases::DropEditExit(TObject* Sender) {
  static_cast<TKavroDropEdit*>(Sender)->CloseForm();
}

void TfrmDropEditCases::deSpinSpinUpClick(TObject*) {
  Spin(deSpin, 1);
}

void TfrmDropEditCases::deSpinSpinDnClick(TObject*) {
  Spin(deSpin, -1);
}

void TfrmDropEditCases::DefineClass(TClassDefinition<TfrmDropEditCases>& c) {
  c.Field("Label1", &TfrmDropEditCases::Label1);
  c.Field("deModal", &TfrmDropEditCases::deModal);
  c.Field("Label2", &TfrmDropEditCases::Label2);
  c.Field("deFixed", &TfrmDropEditCases::deFixed);
  c.Field("Label3", &TfrmDropEditCases::Label3);
  c.Field("deSpin", &TfrmDropEditCases::deSpin);
  c.Field("Label4", &TfrmDropEditCases::Label4);
  c.Field("deFocusButton", &TfrmDropEditCases::deFocusButton);
  c.Field("Label5", &TfrmDropEditCases::Label5);
  c.Field("deDropOnFocus", &TfrmDropEditCases::deDropOnFocus);
  c.Field("Edit1", &TfrmDropEditCases::Edit1);
  c.Method("DropEditWantForm", &TfrmDropEditCases::DropEditWantForm);
  c.Method("DropEditExit", &TfrmDropEditCases::DropEditExit);
  c.Method("deSpinSpinUpClick", &TfrmDropEditCases::deSpinSpinUpClick);
  c.Method("deSpinSpinDnClick", &TfrmDropEditCases::deSpinSpinDnClick);
}
