// Notifications a child window sends its parent (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR..., ...) go
// back to the child control as CN_ messages; their result is the answer. The parent's own default
// handling runs only when the child is not a library control.
#include "library/controls/win_control.h"

TWinControl* TWinControl::ReflectionTarget(const TMessage& Message) {
  HWND child = nullptr;
  switch (Message.Msg) {
    case WM_NOTIFY:
      if (const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam)) child = header->hwndFrom;
      break;
    case WM_DRAWITEM:
      if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
          item && item->CtlType != ODT_MENU) {
        child = item->hwndItem;
      }
      break;
    case WM_MEASUREITEM:
      if (const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(Message.LParam);
          item && item->CtlType != ODT_MENU && FHandle) {
        child = GetDlgItem(FHandle, static_cast<int>(item->CtlID));
      }
      break;
    case WM_DELETEITEM:
      if (const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(Message.LParam)) child = item->hwndItem;
      break;
    case WM_COMPAREITEM:
      if (FHandle) child = GetDlgItem(FHandle, static_cast<int>(Message.WParam));
      break;
    default:
      // WM_COMMAND, WM_HSCROLL, WM_VSCROLL, WM_CHARTOITEM, WM_VKEYTOITEM, WM_CTLCOLOR...
      child = reinterpret_cast<HWND>(Message.LParam);
      break;
  }
  TWinControl* control = FindControl(child);
  return control != this ? control : nullptr;
}

void TWinControl::WMReflect(TMessage& Message) {
  if (TWinControl* child = ReflectionTarget(Message)) {
    Message.Result = child->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  Inherited(Message);
}
