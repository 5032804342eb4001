// The pick form that the drop edit cases drop: three buttons; a click puts the button's caption
// into the edit that dropped the form and closes the drop.
#pragma once

#include "components/kavro_tools/kavro_tools.h"
#include "library/extctrls/panel.h"
#include "library/forms/form.h"
#include "library/stdctrls/button.h"

class TfrmDropPick : public TForm {
  KAVRO_CLASS(TfrmDropPick, TForm)

 public:
  explicit TfrmDropPick(TComponent* AOwner);

  TPanel* Panel1 = nullptr;
  TButton* btnOne = nullptr;
  TButton* btnTwo = nullptr;
  TButton* btnThree = nullptr;

  // The edit that dropped the form last.
  TKavroDropEdit* Target = nullptr;

  void PickClick(TObject* Sender);

 private:
  static void DefineClass(TClassDefinition<TfrmDropPick>& c);
};

// Set when the application creates the pick form, with the drop edit cases.
extern TfrmDropPick* frmDropPick;
