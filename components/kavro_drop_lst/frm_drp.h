// The host form of the drop list's list: borderless, stay on top, a bare popup window that never
// activates, so the form holding the drop list stays active. Made from its stored description at
// each drop, with the drop list as owner, and freed when the drop ends.
#pragma once

#include "library/forms/form.h"

class TDropListLB;

class TfrmDrp : public TForm {
  KAVRO_CLASS(TfrmDrp, TForm)

 public:
  explicit TfrmDrp(TDropListLB* AListBox);
  ~TfrmDrp() override;

  TDropListLB* ListBox() const { return FListBox; }

  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void FormClose(TObject* Sender, TCloseAction& Action);

 protected:
  void WndProc(TMessage& Message) override;
  void CreateWnd() override;

 private:
  static void DefineClass(TClassDefinition<TfrmDrp>& c);

  TDropListLB* FListBox;
};
