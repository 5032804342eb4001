// What a system control remembers between messages, owned by its window: attached when the window
// is created, found on every message, freed with the window's last message (WM_NCDESTROY). Every
// control finds its state through here, so the look-up is cheap in one place.
#pragma once

#include <memory>

#include "platform/core/win_api.h"

namespace controls {

template <typename State>
class ControlState {
 public:
  // `property` names the window property that holds the state: one per control class.
  explicit constexpr ControlState(const char* property) : property_(property) {}

  // The window takes `state` over; it is reachable through Find before this returns.
  State& Attach(HWND hwnd, std::unique_ptr<State> state) const {
    State& attached = *state;
    SetProp(hwnd, property_, state.release());
    return attached;
  }

  // Null before Attach, after Free and for windows of other classes.
  State* Find(HWND hwnd) const { return static_cast<State*>(GetProp(hwnd, property_)); }

  void Free(HWND hwnd) const { delete static_cast<State*>(RemoveProp(hwnd, property_)); }

 private:
  const char* property_;
};

}  // namespace controls
