// SetTimer / KillTimer and the due-timer search of the message queue.
#include "platform/core/messages/timers.h"

#include <algorithm>
#include <vector>

#include "platform/core/messages/message_filter.h"
#include "platform/core/system/clock.h"
#include "platform/core/win_api.h"
#include "platform/core/windows/window.h"

namespace platform::core {
namespace {

// The shortest and longest periods a timer may have, as the classic calls clamp them.
constexpr UINT kMinElapse = 10;
constexpr UINT kMaxElapse = 0x7FFFFFFF;

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;
  std::uint64_t order = 0;  // ties on the due time go to the older timer
};

struct Timers {
  std::vector<Timer> list;
  std::uint64_t nextOrder = 0;
  UINT_PTR nextThreadId = 1;
};

Timers& State() {
  static Timers t;
  return t;
}

Timer* Find(HWND hwnd, UINT_PTR id) {
  for (auto& t : State().list) {
    if (t.hwnd == hwnd && t.id == id) return &t;
  }
  return nullptr;
}

UINT_PTR NewThreadTimerId() {
  auto& s = State();
  for (;;) {
    const UINT_PTR id = s.nextThreadId++;
    if (id != 0 && !Find(nullptr, id)) return id;
  }
}

}  // namespace

bool TakeDueTimer(const MessageFilter& filter, bool remove, MSG* out) {
  const std::uint64_t now = NowMs();
  Timer* best = nullptr;
  for (auto& t : State().list) {
    if (t.due > now || !filter.Passes(t.hwnd, WM_TIMER)) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
  }
  if (!best) return false;
  *out = MSG{};
  out->hwnd = best->hwnd;
  out->message = WM_TIMER;
  out->wParam = best->id;
  out->lParam = reinterpret_cast<LPARAM>(best->proc);
  out->time = static_cast<DWORD>(now);
  if (remove) best->due = now + best->elapse;
  return true;
}

std::optional<std::uint64_t> NextTimerDue() {
  std::optional<std::uint64_t> next;
  for (const auto& t : State().list) {
    if (!next || t.due < *next) next = t.due;
  }
  return next;
}

bool IsLiveTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  const Timer* t = Find(hwnd, id);
  return t && t->proc == proc;
}

void KillWindowTimers(HWND hwnd) {
  auto& list = State().list;
  list.erase(std::remove_if(list.begin(), list.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }), list.end());
}

void ResetTimers() {
  State() = Timers{};
}

int LiveTimerCount() {
  return static_cast<int>(State().list.size());
}

}  // namespace platform::core

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  using namespace platform::core;
  if (hwnd && !FromHandle(hwnd)) return 0;
  const UINT elapse = std::clamp(elapseMs, kMinElapse, kMaxElapse);
  if (!hwnd && (id == 0 || !Find(nullptr, id))) id = NewThreadTimerId();
  const std::uint64_t due = NowMs() + elapse;
  if (Timer* t = Find(hwnd, id)) {
    t->elapse = elapse;
    t->proc = proc;
    t->due = due;
    return hwnd ? (id ? id : 1) : id;
  }
  auto& s = State();
  s.list.push_back(Timer{hwnd, id, elapse, proc, due, s.nextOrder++});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  using namespace platform::core;
  auto& list = State().list;
  auto it = std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == list.end()) return FALSE;
  list.erase(it);
  return TRUE;
}
