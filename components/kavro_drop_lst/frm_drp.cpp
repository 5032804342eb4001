#include "components/kavro_drop_lst/frm_drp.h"

#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_drop_lst/drop_list_lb.h"
#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/controls/control_guard.h"
#include "library/streaming/form_resources.h"

KAVRO_IMPLEMENT_CLASS(TfrmDrp)

TfrmDrp::TfrmDrp(TDropListLB* AListBox) : TForm(AListBox->Owner()), FListBox(AListBox) {
  if (!ReadComponentFromResource(this)) throw EReadError("The form description of TfrmDrp is not in the program");
  // The list box sizes its host when it shows.
  SetWidth(0);
  SetHeight(0);
}

TfrmDrp::~TfrmDrp() {
  // The list box lives on with its drop list; only its window goes, and only from this host: a
  // host freed late must not take it from the one a later drop made.
  if (FListBox && FListBox->Parent() == this) FListBox->SetParent(nullptr);
}

void TfrmDrp::DefineClass(TClassDefinition<TfrmDrp>& c) {
  c.Method("FormShow", &TfrmDrp::FormShow);
  c.Method("FormKeyDown", &TfrmDrp::FormKeyDown);
  c.Method("FormClose", &TfrmDrp::FormClose);
}

void TfrmDrp::CreateWnd() {
  TControlGuard guard(this);
  TForm::CreateWnd();
  if (!guard.Alive() || !HandleAllocated()) return;
  SetColor(FListBox->Color());
  // A bare popup: no caption, no system menu, nothing clipped.
  SetWindowLongPtr(Handle(), GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP));
  FListBox->SetParent(this);
}

void TfrmDrp::WndProc(TMessage& Message) {
  if (Message.Msg == WM_MOUSEACTIVATE) {
    // A click in the list never activates it: the drop list's form stays active.
    Message.Result = MA_NOACTIVATE;
    if (ComponentState().Contains(csDesigning)) {
      if (auto* list = dynamic_cast<TKavroDropList*>(Owner())) list->CloseForm();
    }
    return;
  }
  TForm::WndProc(Message);
}

void TfrmDrp::FormShow(TObject*) {}

void TfrmDrp::FormKeyDown(TObject*, WORD&, TShiftState) {}

void TfrmDrp::FormClose(TObject*, TCloseAction& Action) {
  Action = caFree;
}
