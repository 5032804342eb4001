// A window of drop edits set up the ways the main window's never is: one drops modally, one at a
// fixed place on the screen, one has spin buttons that Up and Down work too, one shows its button
// on the left and only while it has the focus, and one drops when it gets the focus. All but the
// spinning one drop the pick form. The demo shows it only when asked (KavroDropDemo.cpp).
#pragma once

#include "components/kavro_tools/kavro_tools.h"
#include "library/forms/form.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"

class TfrmDropEditCases : public TForm {
  KAVRO_CLASS(TfrmDropEditCases, TForm)

 public:
  explicit TfrmDropEditCases(TComponent* AOwner);

  TLabel* Label1 = nullptr;
  TKavroDropEdit* deModal = nullptr;
  TLabel* Label2 = nullptr;
  TKavroDropEdit* deFixed = nullptr;
  TLabel* Label3 = nullptr;
  TKavroDropEdit* deSpin = nullptr;
  TLabel* Label4 = nullptr;
  TKavroDropEdit* deFocusButton = nullptr;
  TLabel* Label5 = nullptr;
  TKavroDropEdit* deDropOnFocus = nullptr;
  TEdit* Edit1 = nullptr;

  void DropEditWantForm(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose);
  void DropEditExit(TObject* Sender);
  void deSpinSpinUpClick(TObject* Sender);
  void deSpinSpinDnClick(TObject* Sender);

 private:
  static void DefineClass(TClassDefinition<TfrmDropEditCases>& c);
};

// Set when the application creates the window; null when the demo runs without it.
extern TfrmDropEditCases* frmDropEditCases;
