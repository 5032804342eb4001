// The window class "Edit": its registration and the window procedure that gives each window its
// EditControl.
#include <memory>
#include <new>

#include "platform/controls/control_state.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"

namespace edit {
namespace {

// Shared, so that a message can hold its control while a notification destroys the window.
using SharedControl = std::shared_ptr<EditControl>;
constexpr controls::ControlState<SharedControl> kState("kavro.edit.state");

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    kState.Attach(hwnd,
                  std::make_unique<SharedControl>(std::make_shared<EditControl>(hwnd, cs ? *cs : CREATESTRUCT{})));
    return 0;
  }
  SharedControl* attached = kState.Find(hwnd);
  if (attached == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    (*attached)->Detach();
    kState.Free(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  // Held for the message: a notification may destroy the window while its handler runs.
  const SharedControl control = *attached;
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
