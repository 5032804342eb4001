// The window class "Edit": its registration and the window procedure that gives each window its
// EditControl.
#include <memory>
#include <new>

#include "platform/controls/control_state.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"

namespace edit {
namespace {

// The window's hold on its control. The control is shared, so that a message can hold it while a
// notification destroys the window; the window's last message detaches it.
struct Attached {
  std::shared_ptr<EditControl> control;
  ~Attached() { control->Detach(); }
};
constexpr controls::ControlState<Attached> kState;

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    kState.Attach(hwnd, std::unique_ptr<Attached>(new Attached{std::make_shared<EditControl>(hwnd, cs ? *cs : CREATESTRUCT{})}));
    return 0;
  }
  return kState.Route(hwnd, msg, wParam, lParam, [&](Attached& attached) -> LRESULT {
    // Held for the message: a notification may destroy the window while its handler runs.
    const std::shared_ptr<EditControl> control = attached.control;
    try {
      return control->Handle(msg, wParam, lParam);
    } catch (const std::bad_alloc&) {
      // The model put its text back; the parent learns that the change did not fit.
      control->OutOfMemory();
      return 0;
    }
  });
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
