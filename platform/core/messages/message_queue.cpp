// GetMessage / PeekMessage and posting. Retrieval order: posted messages, WM_QUIT, input, WM_PAINT,
// WM_TIMER. Every retrieved message passes the WH_GETMESSAGE hooks before the caller sees it.
#include "platform/core/messages/message_queue.h"

#include <algorithm>
#include <deque>

#include "platform/core/focus/caret.h"
#include "platform/core/input/cursor.h"
#include "platform/core/input/input_routing.h"
#include "platform/core/messages/hooks.h"
#include "platform/core/messages/message_filter.h"
#include "platform/core/messages/timers.h"
#include "platform/core/paint/paint.h"
#include "platform/core/paint/present.h"
#include "platform/core/system/clock.h"
#include "platform/core/system/platform_init.h"
#include "platform/core/windows/window.h"

namespace platform::core {
namespace {

struct Queue {
  std::deque<MSG> posted;
  std::deque<InputMessage> input;
  std::deque<backend::Event> events;
  bool quit = false;
  int quitCode = 0;
  DWORD lastTime = 0;
  POINT lastPos;
};

Queue& State() {
  static Queue q;
  return q;
}

MSG Stamped(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(NowMs());
  m.pt = CursorPosition();
  return m;
}

template <class Container, class Get>
auto FindPassing(Container& c, const MessageFilter& f, Get get) {
  return std::find_if(c.begin(), c.end(), [&](const auto& item) {
    const MSG& m = get(item);
    return f.Passes(m.hwnd, m.message);
  });
}

bool TakeQueued(MSG* out, const MessageFilter& f, bool remove) {
  auto& q = State();
  auto posted = FindPassing(q.posted, f, [](const MSG& m) -> const MSG& { return m; });
  if (posted != q.posted.end()) {
    *out = *posted;
    if (remove) q.posted.erase(posted);
    return true;
  }
  // WM_QUIT passes every filter, so that nested loops end too.
  if (q.quit) {
    *out = Stamped(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
    if (remove) q.quit = false;
    return true;
  }
  auto input = FindPassing(q.input, f, [](const InputMessage& m) -> const MSG& { return m.msg; });
  if (input != q.input.end()) {
    *out = input->msg;
    SetRetrievedKeys(input->keys);
    if (remove) q.input.erase(input);
    return true;
  }
  return false;
}

bool Retrieve(MSG* out, const MessageFilter& f, bool remove, bool runHooks = true) {
  for (;;) {
    CaretTick();
    if (TakeQueued(out, f, remove)) break;
    backend::Event e;
    if (NextBackendEvent(e)) {
      RouteEvent(e);
      continue;
    }
    if (FindPaintMessage(f, out)) break;
    if (TakeDueTimer(f, remove, out)) {
      out->pt = CursorPosition();
      break;
    }
    return false;
  }
  if (!runHooks) return true;
  RunGetMessageHooks(out, remove);
  State().lastTime = out->time;
  State().lastPos = out->pt;
  return true;
}

std::optional<std::uint64_t> NextDeadline() {
  auto timer = NextTimerDue();
  auto blink = CaretNextBlink();
  if (timer && blink) return std::min(*timer, *blink);
  return timer ? timer : blink;
}

bool ValidFilterWindow(HWND hwnd) {
  return !hwnd || hwnd == reinterpret_cast<HWND>(-1) || FromHandle(hwnd) != nullptr;
}

}  // namespace

void QueueInput(const InputMessage& m) {
  State().input.push_back(m);
}

// Everything the backend has is taken at once, so GetAsyncKeyState knows the newest state.
bool NextBackendEvent(backend::Event& out) {
  auto& q = State();
  backend::Event e;
  while (CurrentBackend().PollEvent(e)) {
    NoteArrivedEvent(e);
    q.events.push_back(std::move(e));
  }
  if (q.events.empty()) return false;
  out = std::move(q.events.front());
  q.events.pop_front();
  return true;
}

bool WaitForBackendEvent() {
  PresentAll();
  backend::Event e;
  if (!CurrentBackend().WaitEvent(e, NextDeadline())) return false;
  NoteArrivedEvent(e);
  State().events.push_back(std::move(e));
  return true;
}

bool WaitForBackendEventUntil(std::uint64_t deadlineMs) {
  backend::Event e;
  if (!CurrentBackend().WaitEvent(e, deadlineMs)) return false;
  NoteArrivedEvent(e);
  State().events.push_back(std::move(e));
  return true;
}

void DropMessagesFor(HWND hwnd) {
  auto& q = State();
  q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                 q.posted.end());
  q.input.erase(
      std::remove_if(q.input.begin(), q.input.end(), [hwnd](const InputMessage& m) { return m.msg.hwnd == hwnd; }),
      q.input.end());
}

void ResetMessageQueue() {
  State() = Queue{};
}

}  // namespace platform::core

using platform::core::MessageFilter;

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace platform::core;
  if (hwnd && !FromHandle(hwnd)) return FALSE;
  State().posted.push_back(Stamped(hwnd, msg, wParam, lParam));
  return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (threadId != GetCurrentThreadId()) return FALSE;
  return PostMessage(nullptr, msg, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  auto& q = platform::core::State();
  q.quit = true;
  q.quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  using namespace platform::core;
  if (!msg || !ValidFilterWindow(hwnd)) return FALSE;
  if (Retrieve(msg, MessageFilter{hwnd, filterMin, filterMax}, (removeFlags & PM_REMOVE) != 0)) return TRUE;
  PresentAll();
  return FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  using namespace platform::core;
  if (!msg || !ValidFilterWindow(hwnd)) return -1;
  const MessageFilter filter{hwnd, filterMin, filterMax};
  for (;;) {
    if (Retrieve(msg, filter, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    WaitForBackendEvent();
  }
}

BOOL WaitMessage() {
  using namespace platform::core;
  MSG m;
  for (;;) {
    if (Retrieve(&m, MessageFilter{}, false, false)) return TRUE;
    if (WaitForBackendEvent()) return TRUE;
  }
}

DWORD GetMessageTime() {
  return platform::core::State().lastTime;
}

DWORD GetMessagePos() {
  const POINT p = platform::core::State().lastPos;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}
