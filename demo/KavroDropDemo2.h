// The colour picker that the main window's drop edit drops: six colours in a radio group; a
// choice recolours and retitles the edit and closes the drop.
#pragma once

#include "library/extctrls/panel.h"
#include "library/extctrls/radio_group.h"
#include "library/forms/form.h"
#include "library/stdctrls/label.h"

class TfrmDropEdit : public TForm {
  KAVRO_CLASS(TfrmDropEdit, TForm)

 public:
  explicit TfrmDropEdit(TComponent* AOwner);

  TPanel* Panel1 = nullptr;
  TRadioGroup* rgColor = nullptr;
  TLabel* Label1 = nullptr;

  void rgColorClick(TObject* Sender);

 private:
  static void DefineClass(TClassDefinition<TfrmDropEdit>& c);
};

// Set when the application creates the colour form; the main window hands it out from there.
extern TfrmDropEdit* frmDropEdit;
