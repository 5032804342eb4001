// Which messages a GetMessage or PeekMessage call asks for.
#pragma once

#include "platform/api/win_types.h"

namespace platform::core {

struct MessageFilter {
  HWND hwnd = nullptr;  // null: any; (HWND)-1: thread messages only; else exactly that window
  UINT min = 0;
  UINT max = 0;  // min = max = 0: every message

  bool Passes(HWND target, UINT message) const {
    if (hwnd == reinterpret_cast<HWND>(-1)) {
      if (target) return false;
    } else if (hwnd && target != hwnd) {
      return false;
    }
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
  }
};

}  // namespace platform::core
