// The demo's main window: drop lists beside a standard combo box and edit, the option controls
// that change the first drop list while the program runs, two read-only text pages, and a drop
// edit that drops the colour form.
#pragma once

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "components/kavro_tools/kavro_tools.h"
#include "library/comctrls/page_control.h"
#include "library/comctrls/tab_sheet.h"
#include "library/extctrls/panel.h"
#include "library/extctrls/radio_group.h"
#include "library/forms/form.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/combo_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/memo.h"

class TfrmDropDemo : public TForm {
  KAVRO_CLASS(TfrmDropDemo, TForm)

 public:
  explicit TfrmDropDemo(TComponent* AOwner);

  TKavroDropList* KavroDropList2 = nullptr;
  TKavroDropList* KavroDropList3 = nullptr;
  TPanel* Panel1 = nullptr;
  TKavroDropList* KavroDropList1 = nullptr;
  TEdit* Edit2 = nullptr;
  TRadioGroup* rgOnSelect = nullptr;
  TCheckBox* cbStyle = nullptr;
  TCheckBox* cbDropFocus = nullptr;
  TCheckBox* cbDropAltDn = nullptr;
  TRadioGroup* rgBorderStyle = nullptr;
  TRadioGroup* rgShowButton = nullptr;
  TRadioGroup* rgButtonPos = nullptr;
  TKavroDropList* KavroDropList4 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TMemo* Memo1 = nullptr;
  TMemo* Memo2 = nullptr;
  TCheckBox* cbCaret = nullptr;
  TCheckBox* cbStayDown = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TKavroDropList* KavroDropList5 = nullptr;
  TLabel* Label4 = nullptr;
  TKavroDropEdit* KavroDropEdit1 = nullptr;
  TLabel* Label5 = nullptr;

  // The option controls: each changes KavroDropList1 only (KavroDropDemo1Options.cpp).
  void rgOnSelectClick(TObject* Sender);
  void cbStyleClick(TObject* Sender);
  void cbDropFocusClick(TObject* Sender);
  void cbDropAltDnClick(TObject* Sender);
  void cbCaretClick(TObject* Sender);
  void rgBorderStyleClick(TObject* Sender);
  void rgShowButtonClick(TObject* Sender);
  void rgButtonPosClick(TObject* Sender);
  void cbStayDownClick(TObject* Sender);
  // The right-hand column's drop lists (KavroDropDemo1Lists.cpp).
  void KavroDropList5DrawListItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void KavroDropList4AutoExpand(TObject* Sender, bool Hit, bool& Revert, std::string& NewText);
  void KavroDropList2Click(TObject* Sender);
  void KavroDropEdit1WantForm(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose);
  void KavroDropEdit1Exit(TObject* Sender);

 private:
  static void DefineClass(TClassDefinition<TfrmDropDemo>& c);
};

// Set when the application creates the main window; the colour form reaches the drop edit here.
extern TfrmDropDemo* frmDropDemo;

// Registers the classes the forms' descriptions name.
void RegisterDemoClasses();
