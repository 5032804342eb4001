// The focus bookkeeping of a form: the active control, CM_EXIT and CM_ENTER as the focus moves
// between the form's controls, Tab and arrow navigation, WM_NEXTDLGCTL.
#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/forms/custom_form.h"
#include "library/forms/screen.h"

namespace {

constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

// Counts the moves of the focus, so that one started from a CM_EXIT or CM_ENTER handler (a control
// that refuses to be left, say) ends the move that sent it.
int& FocusCount() {
  static int count = 0;
  return count;
}

}  // namespace

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (FActiveControl == Control) return;
  const bool loading = ComponentState().Contains(csLoading);
  if (Control && (Control == this || GetParentForm(Control) != this || (!loading && !Control->CanFocus()))) {
    throw EInvalidOperation(kCannotFocus);
  }
  FActiveControl = Control;
  if (!loading && FActive) SetWindowFocus();
}

void TCustomForm::SetWindowFocus() {
  TWinControl* target = FActiveControl && FActiveControl->CanFocus() ? FActiveControl : this;
  if (HWND hwnd = target->Handle()) ::SetFocus(hwnd);
}

void TCustomForm::SetFocus() {
  if (FActive) return;
  if (!Visible() || !Enabled()) throw EInvalidOperation(kCannotFocus);
  SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* Control) {
  const bool wasActive = FActive;
  SetActiveControl(Control);
  if (!wasActive) SetFocus();
}

bool TCustomForm::SendFocusMessage(TWinControl* Control, UINT Msg) {
  const int count = FocusCount();
  TControlGuard self(this);
  Control->Perform(Msg, 0, 0);
  return self.Alive() && FocusCount() == count;
}

bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  if (ComponentState().Contains(csDestroying)) return true;
  ++FocusCount();
  FActiveControl = Control != this ? Control : nullptr;
  Screen->SetFocused(this, Control);
  if (Control->ControlState().Contains(csFocusing)) return false;
  TControlGuard focused(Control);
  TControlGuard self(this);
  Control->SetControlState(Control->ControlState() + TControlState{csFocusing});
  const auto done = [&](bool result) {
    if (focused.Alive()) Control->SetControlState(Control->ControlState() - TControlState{csFocusing});
    return result;
  };
  if (!FFocusedControl) FFocusedControl = this;
  if (FFocusedControl != Control) {
    // Left: from the control that had the focus up to, not including, the one containing both.
    while (FFocusedControl && !FFocusedControl->ContainsControl(Control)) {
      TWinControl* leaving = FFocusedControl;
      FFocusedControl = leaving->Parent();
      if (!SendFocusMessage(leaving, CM_EXIT)) return done(false);
    }
    // Entered: from below that one down to the control.
    while (FFocusedControl != Control) {
      TWinControl* entering = Control;
      while (entering->Parent() != FFocusedControl) entering = entering->Parent();
      FFocusedControl = entering;
      if (!SendFocusMessage(entering, CM_ENTER)) return done(false);
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
    if (!self.Alive()) return false;
  }
  return done(true);
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
  if (Removing && FFocusedControl && Control->ContainsControl(FFocusedControl)) {
    FFocusedControl = Control->Parent();
  }
  Screen->ControlRemoved(Control);
  if (FActiveControl && Control->ContainsControl(FActiveControl)) {
    FActiveControl = nullptr;
    if (FActive && !ComponentState().Contains(csDestroying) && HandleAllocated()) SetWindowFocus();
  }
}

void TCustomForm::SendCancelMode(TControl* Sender) {
  if (FActive && FActiveControl && FActiveControl != Sender) {
    FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender));
  }
}

void TCustomForm::CMDialogKey(TMessage& Message) {
  if (GetKeyState(VK_MENU) >= 0) {
    const WORD key = TWMKey(Message).CharCode();
    switch (key) {
      case VK_TAB:
        if (GetKeyState(VK_CONTROL) >= 0) {
          SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
          Message.Result = 1;
          return;
        }
        break;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        // Among the active control's siblings, tab stop or not.
        if (FActiveControl && FActiveControl->Parent()) {
          FActiveControl->Parent()->SelectNext(FActiveControl, key == VK_RIGHT || key == VK_DOWN, false);
          Message.Result = 1;
        }
        return;
      default:
        break;
    }
  }
  Inherited(Message);
}

void TCustomForm::WMNextDlgCtl(TMessage& Message) {
  if (Message.LParam) {
    if (TWinControl* control = FindControl(reinterpret_cast<HWND>(Message.WParam)); control && control->CanFocus()) {
      control->SetFocus();
    }
    return;
  }
  SelectNext(FActiveControl, Message.WParam == 0, true);
}
