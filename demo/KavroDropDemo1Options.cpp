// The option controls of the main window's panel. Each changes KavroDropList1 only; the controls
// keep their own state and nothing flows back from the drop list to them.
#include <iterator>

#include "demo/KavroDropDemo1.h"

void TfrmDropDemo::rgOnSelectClick(TObject* Sender) {
  TDropLBValues* list = KavroDropList1->List();
  const TDropDoOn modes[] = {doTakeValue, doDefault, doGoAway};
  const int index = rgOnSelect->ItemIndex();
  if (index >= 0 && index < static_cast<int>(std::size(modes))) {
    list->SetDoOnClick(modes[index]);
    list->SetDoOnReturnKey(modes[index]);
  }
  // Dropped at once, whatever the choice, so that the mode can be tried.
  KavroDropList1->DropDown(Sender);
}

void TfrmDropDemo::cbStyleClick(TObject*) {
  KavroDropList1->SetStyle(cbStyle->Checked() ? dlsDropDownList : dlsDropDown);
  KavroDropList1->SetFocus();
}

namespace {

void SetDropDownOnItem(TKavroDropList* list, TDEDropDownOnItem item, bool on) {
  TDEDropDownOn value = list->DropDownOn();
  if (on) {
    value.Include(item);
  } else {
    value.Exclude(item);
  }
  list->SetDropDownOn(value);
}

}  // namespace

// The focus that follows drops the list at once when DropOnGetFocus was just added.
void TfrmDropDemo::cbDropFocusClick(TObject*) {
  SetDropDownOnItem(KavroDropList1, DropOnGetFocus, cbDropFocus->Checked());
  KavroDropList1->SetFocus();
}

void TfrmDropDemo::cbDropAltDnClick(TObject*) {
  SetDropDownOnItem(KavroDropList1, DropOnAltArrow, cbDropAltDn->Checked());
  KavroDropList1->SetFocus();
}

void TfrmDropDemo::cbCaretClick(TObject*) {
  KavroDropList1->SetCaretAtEnd(cbCaret->Checked());
  KavroDropList1->SetFocus();
}

void TfrmDropDemo::rgBorderStyleClick(TObject*) {
  switch (rgBorderStyle->ItemIndex()) {
    case 0:
      KavroDropList1->SetParentColor(true);
      KavroDropList1->SetBorderStyle(bsNone);
      break;
    case 1:
      KavroDropList1->SetColor(clWindow);
      KavroDropList1->SetBorderStyle(bsSingle);
      KavroDropList1->SetCtl3D(false);
      break;
    case 2:
      KavroDropList1->SetColor(clWindow);
      KavroDropList1->SetBorderStyle(bsSingle);
      KavroDropList1->SetCtl3D(true);
      break;
    default:
      break;
  }
}

void TfrmDropDemo::rgShowButtonClick(TObject*) {
  const TDEBtnShow shows[] = {btnShowYes, btnShowNo, btnShowFocus};
  const int index = rgShowButton->ItemIndex();
  if (index >= 0 && index < static_cast<int>(std::size(shows))) KavroDropList1->SetButtonShow(shows[index]);
}

void TfrmDropDemo::rgButtonPosClick(TObject*) {
  switch (rgButtonPos->ItemIndex()) {
    case 0:
      KavroDropList1->SetButtonAlign(btnRight);
      break;
    case 1:
      KavroDropList1->SetButtonAlign(btnLeft);
      break;
    default:
      break;
  }
}

void TfrmDropDemo::cbStayDownClick(TObject*) {
  KavroDropList1->SetButtonStayDown(cbStayDown->Checked());
}
