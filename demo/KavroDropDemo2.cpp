/*
 * Turns a click in a radio group into a colour, a font colour and a text for the drop edit on
 * another form, then closes that edit's drop. The constructor loads the form from its resource,
 * which sets the members under the names bound in DefineClass. The radio index picks a row of a
 * fixed table.
 */
#include "demo/KavroDropDemo2.h"

#include <array>

#include "demo/KavroDropDemo1.h"
#include "library/classes/class_definition.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmDropEdit)

TfrmDropEdit* frmDropEdit = nullptr;

namespace {

struct ColourChoice {
  TColor color;
  TColor fontColor;
  const char* text;
};

// In the order of rgColor's items; "Purple" shows as magenta, which reads better behind black text.
constexpr std::array<ColourChoice, 6> kChoices = {{
    {clRed, clWhite, "Red"},
    {clGreen, clWhite, "Green"},
    {clBlue, clWhite, "Blue"},
    {clFuchsia, clBlack, "Purple"},
    {clYellow, clBlack, "Yellow"},
    {TColor(33023), clBlack, "Orange"},
}};

}  // namespace

TfrmDropEdit::TfrmDropEdit(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromResource(this);
}

void TfrmDropEdit::rgColorClick(TObject*) {
  TKavroDropEdit* edit = frmDropDemo->KavroDropEdit1;
  const int index = rgColor->ItemIndex();
  // An index outside the table, such as a negative one, leaves the edit as it was but still
  // reaches CloseForm.
  if (index >= 0 && index < static_cast<int>(kChoices.size())) {
    const ColourChoice& choice = kChoices[static_cast<std::size_t>(index)];
    edit->SetColor(choice.color);
    edit->Font()->SetColor(choice.fontColor);
    edit->SetText(choice.text);
  }
  edit->CloseForm();
}

void TfrmDropEdit::DefineClass(TClassDefinition<TfrmDropEdit>& c) {
  c.Field("Panel1", &TfrmDropEdit::Panel1);
  c.Field("rgColor", &TfrmDropEdit::rgColor);
  c.Field("Label1", &TfrmDropEdit::Label1);
  c.Method("rgColorClick", &TfrmDropEdit::rgColorClick);
}
