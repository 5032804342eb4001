// What a system control remembers between messages, owned by its window: attached when the window
// is created, found on every message, freed with the window's last message (WM_NCDESTROY). Every
// control finds its state through here, so the look-up is cheap in one place.
#pragma once

#include <memory>

#include "platform/core/system/platform_extensions.h"
#include "platform/core/win_api.h"

namespace controls {

// The state lives in the window's control-state slot, tagged with this object's address, so one
// object per control class tells the classes apart.
template <typename State>
class ControlState {
 public:
  // The window takes `state` over; it is reachable through Find before this returns.
  State& Attach(HWND hwnd, std::unique_ptr<State> state) const {
    State& attached = *state;
    platform::SetControlState(hwnd, this, state.release());
    return attached;
  }

  // Null before Attach, after Free and for windows of other classes.
  State* Find(HWND hwnd) const { return static_cast<State*>(platform::FindControlState(hwnd, this)); }

  // The body of a control's window procedure once the state is attached: messages that come
  // before it, or to a window of another class, go to DefWindowProc; the window's last message
  // frees the state; every other message goes to `handle(state)`.
  template <typename Handle>
  LRESULT Route(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Handle&& handle) const {
    State* state = Find(hwnd);
    if (state == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
    if (msg != WM_NCDESTROY) return handle(*state);
    Free(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }

  void Free(HWND hwnd) const {
    State* state = Find(hwnd);
    platform::SetControlState(hwnd, this, nullptr);
    delete state;
  }
};

}  // namespace controls
