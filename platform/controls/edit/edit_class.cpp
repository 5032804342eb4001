// The window class "Edit": its registration and the window procedure that gives each window its
// EditControl.
#include <memory>
#include <new>
#include <unordered_map>

#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"

namespace edit {
namespace {

using Instances = std::unordered_map<HWND, std::shared_ptr<EditControl>>;

Instances& Table() {
  static Instances table;
  return table;
}

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Instances& table = Table();
  if (msg == WM_CREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    table[hwnd] = std::make_shared<EditControl>(hwnd, cs ? *cs : CREATESTRUCT{});
    return 0;
  }
  const auto it = table.find(hwnd);
  if (it == table.end()) return DefWindowProc(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    it->second->Detach();
    table.erase(it);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  // Held for the message: a notification may destroy the window while its handler runs.
  const std::shared_ptr<EditControl> control = it->second;
  try {
    return control->Handle(msg, wParam, lParam);
  } catch (const std::bad_alloc&) {
    // The model put its text back; the parent learns that the change did not fit.
    control->OutOfMemory();
    return 0;
  }
}

}  // namespace
}  // namespace edit

void RegisterEditClass() {
  WNDCLASS existing;
  if (GetClassInfo(nullptr, "Edit", &existing)) return;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &edit::EditWndProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_IBEAM));
  wc.hbrBackground = nullptr;
  wc.lpszClassName = "Edit";
  RegisterClass(&wc);
}
