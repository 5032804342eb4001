// The thread's caret: a rectangle XOR-ed into its owner's framebuffer, blinking on an internal
// clock (no WM_TIMER reaches the application).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/windows/window.h"

namespace platform::core {

// Blinks when due and follows visibility changes of the owner.
void CaretTick();
std::optional<std::uint64_t> CaretNextBlink();
// Drawing into `top`'s framebuffer is about to start: the caret's pixels come off it until the
// matching CaretResume.
void CaretSuspend(Window* top);
void CaretResume(Window* top);
void CaretOwnerDestroyed(HWND hwnd);
void ResetCaret();

}  // namespace platform::core
