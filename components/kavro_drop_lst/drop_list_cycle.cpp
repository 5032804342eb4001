// The drop list's side of the drop cycle: each drop makes a host form for the list box, shows it
// without activation and installs a message hook that closes the list on a left press outside the
// drop list and its list, or when the application loses the activation. A second drop request
// closes the list.
#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_drop_lst/frm_drp.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"
#include "library/forms/screen.h"

void TKavroDropList::WantForm() {
  TControlGuard guard(this);
  if (FSubForm) {
    CloseForm();
    return;
  }
  FSubForm = new TfrmDrp(FListBox.get());
  if (FDropButton && FButtonStayDown) FDropButton->SetDown(true);
  if (FStyle == dlsDropDownList) {
    PaintHighlight(false);
    FSkipHighlight = true;
  }
  if (Enabled() && Visible()) {
    SetFocus();
    if (!guard.Alive()) return;
  }
  if (!FSubForm) return;  // the focus change closed it again
  RemoveHook();
  FHook = SetWindowsHookEx(WH_GETMESSAGE, &TKavroDropList::ListMessageHook, nullptr, GetCurrentThreadId());
}

void TKavroDropList::ShowForm() {
  if (!FSubForm) return;
  TControlGuard guard(this);
  TForm* host = FSubForm;
  ShowWindow(host->Handle(), SW_SHOWNA);
  if (!guard.Alive() || FSubForm != host) return;
  host->SetVisible(true);
  if (!guard.Alive() || FSubForm != host) return;
  if (ComponentState().Contains(csDesigning)) {
    host->SetWidth(FListBox->Width());
    host->SetHeight(FListBox->Height());
  }
}

void TKavroDropList::CloseForm() {
  if (FDropButton && FButtonStayDown) FDropButton->SetDown(false);
  // The whole list again, the taken item still the selected one.
  if (FListBox) FListBox->ClearRowFilter();
  if (FSubForm) {
    // Freed, not closed: neither OnClose nor OnFormClose runs.
    TForm* host = FSubForm;
    FSubForm = nullptr;
    delete host;
  }
  RemoveHook();
  if (FStyle == dlsDropDownList && !ComponentState().Contains(csDestroying) && Focused()) PaintHighlight(true);
}

void TKavroDropList::RemoveHook() {
  if (!FHook) return;
  UnhookWindowsHookEx(FHook);
  FHook = nullptr;
}

LRESULT TKavroDropList::ListMessageHook(int Code, WPARAM WParam, LPARAM LParam) {
  const LRESULT result = CallNextHookEx(nullptr, Code, WParam, LParam);
  const auto* msg = reinterpret_cast<const MSG*>(LParam);
  if (Code < 0 || !msg || (msg->message != WM_LBUTTONDOWN && msg->message != CM_DEACTIVATE)) return result;
  auto* list = Screen ? dynamic_cast<TKavroDropList*>(Screen->ActiveControl()) : nullptr;
  if (!list) return result;
  const HWND at = WindowFromPoint(msg->pt);
  const HWND listBox = list->FListBox->HandleAllocated() ? list->FListBox->Handle() : nullptr;
  const HWND edit = list->HandleAllocated() ? list->Handle() : nullptr;
  if (at != edit && at != listBox) list->CloseForm();
  return result;
}
