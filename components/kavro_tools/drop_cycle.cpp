// The drop cycle: WantForm supplies the form, DropDown places it, ShowForm shows it, and the
// form's OnClose (taken over by SubFormClose) or CloseForm ends it.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"
#include "library/forms/dialogs.h"
#include "library/forms/screen.h"

namespace {

// One pixel row of the edit stays covered, and the form starts a little right of its edge.
constexpr int kDropOffsetX = 3;
constexpr int kDropOffsetY = -1;

// A dropped form belongs to the window of the control that dropped it until it closes, so that it
// stays above that window (natively: transient for it) however the user activates it.
void SetFormOwner(TForm* form, HWND owner) {
  if (form->Parent() || (!owner && !form->HandleAllocated())) return;
  if (reinterpret_cast<HWND>(GetWindowLongPtr(form->Handle(), GWLP_HWNDPARENT)) == owner) return;
  SetWindowLongPtr(form->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

}  // namespace

bool TKavroCustomDropEdit::IsDropped() const {
  return FSubForm && FSubForm->Visible();
}

// Also works as a toggle: if the form is already showing, WantForm closes it, SubFormClose clears
// FSubForm, and the null test below ends the call. The event handler and the focus change can run
// application code that deletes the edit, so the guard is asked after each before a member is
// touched.
void TKavroCustomDropEdit::DropDown(TObject*) {
  TControlGuard guard(this);
  WantForm();
  if (!guard.Alive()) return;
  if (!Designing() && CanFocus()) {
    SetFocus();
    if (!guard.Alive()) return;
  }
  if (!FSubForm) return;
  TForm* form = FSubForm;
  // This replaces any OnClose handler the form had; SubFormClose must run to release the form and
  // let the button up.
  form->SetOnClose(TCloseEvent(this, &TKavroCustomDropEdit::SubFormClose));
  if (FDropPosLeft < 0 || FDropPosTop < 0) {
    TPoint p(Left(), Top());
    // Left and Top are relative to the parent, while the fitting below works in screen
    // coordinates.
    if (Parent()) p = Parent()->ClientToScreen(p);
    p.Y += Height();
    if (p.X < 0) p.X = 0;
    const int screenWidth = Screen ? Screen->Width() : GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = Screen ? Screen->Height() : GetSystemMetrics(SM_CYSCREEN);
    if (p.X + form->Width() > screenWidth) p.X = screenWidth - form->Width();
    // With a screen 768 high, an edit at 700 that is 24 high and a form of 200, p.Y is 724; 924 is
    // past the bottom, so p.Y becomes 724 - 24 - 200 = 500, above the edit.
    if (p.Y + form->Height() > screenHeight) p.Y = p.Y - Height() - form->Height();
    // A form with a parent takes its bounds in that parent's coordinates.
    if (form->Parent()) p = form->Parent()->ScreenToClient(p);
    form->SetBounds(p.X + kDropOffsetX, p.Y + kDropOffsetY, form->Width(), form->Height());
  } else {
    form->SetLeft(FDropPosLeft);
    form->SetTop(FDropPosTop);
  }
  ShowForm();
}

void TKavroCustomDropEdit::WantForm() {
  TControlGuard guard(this);
  // Closing first, so that a form the edit owns is freed by this close.
  if (IsDropped()) {
    CloseForm();
    return;
  }
  FDestroyOnClose = false;
  if (FOnWantForm) {
    // The handler gets local copies by reference, so it can delete the edit without writing into
    // freed members. They are stored only after the guard check, through SetSubForm so that the
    // free notification moves to the new form.
    TForm* form = FSubForm;
    bool destroyOnClose = FDestroyOnClose;
    FOnWantForm(this, form, destroyOnClose);
    if (!guard.Alive()) return;
    SetSubForm(form);
    FDestroyOnClose = destroyOnClose;
  }
  if (Designing()) {
    MessageBeep(1);
    ShowMessage(
        "You can view your form in design mode when you\r"
        "derive a new component from TKavroCustomDropEdit\r"
        "and override the WantForm Procedure.");
    if (!guard.Alive()) return;
  }
  if (!FSubForm) FButtonStayDown = false;
}

void TKavroCustomDropEdit::ShowForm() {
  if (!FSubForm) {
    FButtonStayDown = false;
    return;
  }
  if (FDropButton && FButtonStayDown) {
    FDropButton->SetDown(true);
    FTextRepaint = false;
  }
  if (HandleAllocated()) SetFormOwner(FSubForm, GetAncestor(Handle(), GA_ROOT));
  TControlGuard guard(this);
  if (FDropModal) {
    const TCursor saved = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crArrow);
    try {
      FSubForm->ShowModal();
    } catch (...) {
      if (Screen) Screen->SetCursor(saved);
      throw;
    }
    if (Screen) Screen->SetCursor(saved);
  } else {
    FSubForm->Show();
  }
  if (!guard.Alive()) return;
  if (FOnFormShow) FOnFormShow(this);
}

void TKavroCustomDropEdit::SubFormClose(TObject*, TCloseAction& Action) {
  if (FDropButton && FButtonStayDown) {
    FDropButton->SetDown(false);
    FTextRepaint = false;
  }
  if (FSubForm && FDestroyOnClose) Action = caFree;
  if (FSubForm) SetFormOwner(FSubForm, nullptr);
  SetSubForm(nullptr);
  if (FOnFormClose) FOnFormClose(this);
}

void TKavroCustomDropEdit::CloseForm() {
  if (FSubForm) FSubForm->Close();
}

void TKavroCustomDropEdit::ButtonClick(TObject*) {
  if (FOnButtonClick) {
    FOnButtonClick(this);
  } else {
    DropDown(nullptr);
  }
}

void TKavroCustomDropEdit::ButtonRClick(TObject*) {
  if (FOnButtonRClick) FOnButtonRClick(this);
}

void TKavroCustomDropEdit::SpinUpClick(TObject*) {
  if (FOnSpinUpClick) FOnSpinUpClick(this);
}

void TKavroCustomDropEdit::SpinDnClick(TObject*) {
  if (FOnSpinDnClick) FOnSpinDnClick(this);
}
