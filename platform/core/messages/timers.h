// Window and thread timers on the backend's clock. A due timer becomes one WM_TIMER when the queue
// has nothing else; it never piles up.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/win_types.h"

namespace platform::core {

struct MessageFilter;

// The earliest due timer that passes the filter, as a WM_TIMER message. With `remove` its next due
// time counts from now.
bool TakeDueTimer(const MessageFilter& filter, bool remove, MSG* out);
std::optional<std::uint64_t> NextTimerDue();
// Whether (hwnd, id) is a live timer with this procedure (DispatchMessage calls only those).
bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc);
void KillWindowTimers(HWND hwnd);
void ResetTimers();
// The window and thread timers set and not yet killed.
int LiveTimerCount();

}  // namespace platform::core
