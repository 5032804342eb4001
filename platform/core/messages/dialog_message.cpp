// IsDialogMessage: keyboard navigation among a dialog's controls (Tab, arrows, Enter, Escape),
// asking each control through WM_GETDLGCODE which keys it keeps for itself.
#include <algorithm>
#include <vector>

#include "platform/core/windows/window.h"

namespace {

using platform::core::FromHandle;
using platform::core::Window;

// The dialog's controls that Tab stops at, in z-order, nested ones included.
void CollectTabStops(const Window* w, std::vector<HWND>& out) {
  for (const Window* c : w->children) {
    if (!(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
    if (c->style & WS_TABSTOP) out.push_back(c->handle);
    CollectTabStops(c, out);
  }
}

HWND NextTabStop(HWND dialog, HWND from, bool backward) {
  std::vector<HWND> stops;
  CollectTabStops(FromHandle(dialog), stops);
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), from);
  if (it == stops.end()) return backward ? stops.back() : stops.front();
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  const std::ptrdiff_t i = it - stops.begin();
  return stops[static_cast<std::size_t>((i + (backward ? n - 1 : 1)) % n)];
}

// Arrows move within the group: siblings from the WS_GROUP window up to the next one.
HWND NextInGroup(HWND from, bool backward) {
  const Window* w = FromHandle(from);
  if (!w || !w->parent) return nullptr;
  const auto& list = w->parent->children;
  const auto at = std::find(list.begin(), list.end(), w);
  auto start = at;
  while (start != list.begin() && !((*start)->style & WS_GROUP)) --start;
  auto end = at + 1;
  while (end != list.end() && !((*end)->style & WS_GROUP)) ++end;
  std::vector<HWND> group;
  for (auto i = start; i != end; ++i) {
    if (((*i)->style & WS_VISIBLE) && !((*i)->style & WS_DISABLED)) group.push_back((*i)->handle);
  }
  auto it = std::find(group.begin(), group.end(), from);
  if (group.size() < 2 || it == group.end()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  return group[static_cast<std::size_t>(((it - group.begin()) + (backward ? n - 1 : 1)) % n)];
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !FromHandle(dialog) || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    const LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg->wParam) {
      case VK_TAB:
        if (wantsAll || (code & DLGC_WANTTAB)) break;
        if (HWND next = NextTabStop(dialog, msg->hwnd, shift)) SetFocus(next);
        return TRUE;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (wantsAll || (code & DLGC_WANTARROWS)) break;
        if (HWND next = NextInGroup(msg->hwnd, msg->wParam == VK_LEFT || msg->wParam == VK_UP)) SetFocus(next);
        return TRUE;
      case VK_RETURN:
        if (wantsAll) break;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
        return TRUE;
      case VK_ESCAPE:
        if (wantsAll) break;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return TRUE;
      default:
        break;
    }
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}
