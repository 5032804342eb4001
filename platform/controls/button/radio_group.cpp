#include "platform/controls/button/radio_group.h"

#include <vector>

#include "platform/controls/button/button.h"
#include "platform/core/win_api.h"

namespace button {
namespace {

bool HasGroupStyle(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & WS_GROUP) != 0;
}

// Asking for the dialog code keeps windows of other classes whose style bits happen to match out,
// while buttons subclassed by the layers above still count.
bool IsAutoRadio(HWND hwnd) {
  if ((GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK) != BS_AUTORADIOBUTTON) return false;
  return (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

std::vector<HWND> GroupOf(HWND hwnd) {
  HWND first = hwnd;
  while (!HasGroupStyle(first)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (prev == nullptr) break;
    first = prev;
  }
  std::vector<HWND> members;
  for (HWND w = first; w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w != first && HasGroupStyle(w)) break;
    members.push_back(w);
  }
  return members;
}

}  // namespace

void UncheckOtherAutoRadios(HWND hwnd) {
  if ((GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) == 0) return;
  // The group is listed first: a parent answering the messages below may reorder or destroy siblings.
  for (HWND w : GroupOf(hwnd)) {
    if (w != hwnd && IsWindow(w) && IsAutoRadio(w)) SendMessage(w, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

}  // namespace button
