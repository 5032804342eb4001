// The example's form: its controls come from sample_form.form, built into the program.
#pragma once

#include "library/comctrls/page_control.h"
#include "library/extctrls/panel.h"
#include "library/extctrls/radio_group.h"
#include "library/forms/form.h"
#include "library/stdctrls/button.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/combo_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/list_box.h"
#include "library/stdctrls/memo.h"

// The load matches each control to a member by the name given in DefineClass, not by the C++ name,
// so that name and the one in the description must stay equal.
class TfrmSample : public TForm {
  KAVRO_CLASS(TfrmSample, TForm)

 public:
  explicit TfrmSample(TComponent* AOwner);

  // Null until the constructor's load. They point to components the form owns, so nothing here
  // deletes them.
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* edName = nullptr;
  TCheckBox* cbShout = nullptr;
  TRadioGroup* rgGreeting = nullptr;
  TLabel* lblGreeting = nullptr;
  TPageControl* PageControl1 = nullptr;
  TMemo* Memo1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TButton* btnClose = nullptr;

  void UpdateGreeting(TObject* Sender);
  void btnCloseClick(TObject* Sender);

 private:
  // Attached in code and therefore not published in DefineClass.
  void NameChange(TObject* Sender) { UpdateGreeting(Sender); }
  static void DefineClass(TClassDefinition<TfrmSample>& c);
};

// Registers the control classes the description names.
void RegisterSampleFormClasses();
