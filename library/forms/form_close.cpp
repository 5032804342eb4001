// Closing, releasing and modal showing of forms.
#include <vector>

#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/forms/application.h"
#include "library/forms/custom_form.h"

namespace {

struct TWindowList {
  HWND Except;
  std::vector<HWND> Windows;
};

BOOL CollectEnabledWindow(HWND hwnd, LPARAM lParam) {
  auto* list = reinterpret_cast<TWindowList*>(lParam);
  // Windows already disabled are left out, so nested modal forms undo only their own work: a
  // second dialog disables the first but does not list the main window, which therefore stays
  // disabled when the second one ends.
  if (hwnd != list->Except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) list->Windows.push_back(hwnd);
  return TRUE;
}

// The visible, enabled top-level windows of the thread other than `except`, disabled; given back
// to be enabled again.
std::vector<HWND> DisableTaskWindows(HWND except) {
  TWindowList list{except, {}};
  EnumThreadWindows(GetCurrentThreadId(), &CollectEnabledWindow, reinterpret_cast<LPARAM>(&list));
  for (HWND hwnd : list.Windows) EnableWindow(hwnd, FALSE);
  return list.Windows;
}

void EnableTaskWindows(const std::vector<HWND>& windows) {
  for (HWND hwnd : windows) {
    // A listed window may have been destroyed while the modal loop ran.
    if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
  }
}

}  // namespace

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  // With no handler, or once the form is being destroyed, the answer stays true.
  if (FOnCloseQuery && Firing()) FOnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (FFormState.Contains(fsModal)) {
    FModalResult = mrCancel;
    return;
  }
  // Either handler may free the form, so the guard is asked after each one before a member is
  // touched.
  TControlGuard guard(this);
  if (!CloseQuery() || !guard.Alive()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (!guard.Alive() || action == caNone) return;
  // For the main form the action matters only as caNone or not: even caMinimize ends the
  // application.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      if (HandleAllocated()) ShowWindow(Handle(), SW_MINIMIZE);
      break;
    case caFree:
      Release();
      break;
    case caNone:
      break;
  }
}

void TCustomForm::Release() {
  // Posted rather than sent, so the handler that asked for the release returns before CMRelease
  // deletes the form.
  if (HWND hwnd = Handle()) PostMessage(hwnd, CM_RELEASE, 0, 0);
}

void TCustomForm::CMRelease(TMessage&) {
  // Runs OnDestroy before the destructor starts; after the delete no member may be used.
  BeforeDestruction();
  delete this;
}

void TCustomForm::WMClose(TMessage&) {
  Close();
}

void TCustomForm::CloseModal() {
  TControlGuard guard(this);
  try {
    // Stays caNone when CloseQuery refuses, which clears the result below and keeps the modal loop
    // going.
    TCloseAction action = caNone;
    if (CloseQuery()) {
      if (!guard.Alive()) return;
      action = caHide;
      DoClose(action);
    }
    if (!guard.Alive()) return;
    if (action == caNone) {
      FModalResult = mrNone;
    } else if (action == caFree) {
      Release();
    }
  } catch (...) {
    // A handler that raises counts as a refusal: the exception is reported and the form stays
    // open.
    if (guard.Alive()) FModalResult = mrNone;
    if (Application) Application->HandleException(this);
  }
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || FFormState.Contains(fsModal)) {
    throw EInvalidOperation("Cannot make a visible window modal");
  }
  // Ends a mouse capture, such as a drag or an open menu, whose window is about to be disabled.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  HWND activeWindow = GetActiveWindow();
  TControlGuard guard(this);
  FFormState.Include(fsModal);
  FModalResult = mrNone;
  const std::vector<HWND> disabled = DisableTaskWindows(Handle());
  TModalResult result = mrCancel;
  // However the loop ends, the windows it disabled come back and the activation returns.
  struct TRestore {
    const std::vector<HWND>& Disabled;
    // Held by reference, so clearing activeWindow after the loop also cancels the reactivation.
    HWND& ActiveWindow;
    ~TRestore() {
      EnableTaskWindows(Disabled);
      if (ActiveWindow && IsWindow(ActiveWindow)) SetActiveWindow(ActiveWindow);
    }
  } restore{disabled, activeWindow};
  try {
    Show();
    while (guard.Alive()) {
      // Tested before waiting for a message, so a result set in OnShow closes the form at once.
      if (FModalResult != mrNone) {
        CloseModal();
        if (!guard.Alive() || FModalResult != mrNone) break;
        continue;
      }
      Application->HandleMessage();
      // A terminating application ends the loop without asking CloseQuery or OnClose.
      if (guard.Alive() && Application->Terminated()) {
        FModalResult = mrCancel;
        break;
      }
    }
  } catch (...) {
    if (guard.Alive()) {
      FFormState.Exclude(fsModal);
      Hide();
    }
    throw;
  }
  if (!guard.Alive()) return mrCancel;
  result = FModalResult;
  // Checked before Hide, which changes the active window itself: if the user has moved on to
  // another window, the activation is not pulled back.
  if (GetActiveWindow() != Handle()) activeWindow = nullptr;
  FFormState.Exclude(fsModal);
  Hide();
  return result;
}
