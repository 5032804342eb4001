// Showing, placing and activating forms.
#include "library/controls/control_guard.h"
#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "library/forms/screen.h"

void TCustomForm::Show() {
  SetVisible(true);
  if (!HandleAllocated()) return;
  // A form shown without activation (ShowWindow with SW_SHOWNA, say) stays so.
  if (Showing() && GetActiveWindow() != Handle()) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomForm::CMShowingChanged(TMessage& Message) {
  if (Parent() || ParentWindow()) {
    Inherited(Message);
    return;
  }
  TControlGuard guard(this);
  if (Showing()) {
    DoShow();
    // The OnShow handler may have freed or hidden the form again.
    if (!guard.Alive() || !Showing()) return;
    // Placed after OnShow, so a size set by the handler is the one centred, and before ShowWindow,
    // so the window does not appear and then jump.
    ApplyPosition();
    // Showing activates the form; one already on the screen (shown without activation) stays as it is.
    if (!IsWindowVisible(Handle())) ShowWindow(Handle(), SW_SHOWNORMAL);
  } else {
    DoHide();
    if (!guard.Alive() || Showing() || !HandleAllocated()) return;
    ShowWindow(Handle(), SW_HIDE);
  }
}

void TCustomForm::ApplyPosition() {
  // Only the first showing places the form; later ones keep it where it was moved to.
  if (FPositioned) return;
  FPositioned = true;
  const TRect screen = Rect(0, 0, Screen->Width(), Screen->Height());
  switch (FPosition) {
    case poScreenCenter:
      CenterOver(screen);
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      const TCustomForm* over = FPosition == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
      if (!over && Application) over = Application->MainForm();
      // A form that is hidden, or is this form itself, gives nothing to centre over, so the screen
      // serves instead.
      CenterOver(over && over != this && over->Showing() ? over->BoundsRect() : screen);
      break;
    }
    default:
      break;
  }
}

void TCustomForm::CenterOver(const TRect& area) {
  // Half the spare width goes to the left: a form 300 wide over an area at 100 that is 800 wide
  // lands at 100 + 500 / 2 = 350. A form wider than the area gets a negative share and sticks out
  // on both sides.
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::WMActivate(TMessage& Message) {
  SetActive(TWMActivate(Message).Active() != WA_INACTIVE);
}

void TCustomForm::SetActive(bool value) {
  if (ComponentState().Contains(csDestroying)) return;
  // Set before the messages go out, so their handlers already see the new state.
  FActive = value;
  TControlGuard guard(this);
  // Losing the activation leaves FActiveControl alone, so the focus can return to it next time.
  if (!value) {
    Perform(CM_DEACTIVATE, 0, 0);
    return;
  }
  FFormState.Include(fsActivated);
  Perform(CM_ACTIVATE, 0, 0);
  // A handler may have freed the form or moved the activation elsewhere, and taking the focus now
  // would steal it back.
  if (!guard.Alive() || !FActive) return;
  if (!FActiveControl && !ComponentState().Contains(csDesigning)) {
    // May find nothing; SetWindowFocus then focuses the form itself.
    FActiveControl = FindNextControl(nullptr, true, true, false);
  }
  SetWindowFocus();
}

void TCustomForm::WMActivateApp(TMessage& Message) {
  Inherited(Message);
  if (Application && !ComponentState().Contains(csDestroying)) Application->ActivateAppChanged(Message.WParam != 0);
}
