// DestroyWindow: owned windows first, then hide (capture, focus and activation leave), WM_DESTROY
// parent first, WM_NCDESTROY children first. Safe from inside the window's own procedure: the
// object outlives the handle until no procedure of it is running.
#include "platform/core/focus/caret.h"
#include "platform/core/focus/focus_activation.h"
#include "platform/core/messages/message_queue.h"
#include "platform/core/messages/timers.h"
#include "platform/core/paint/dc_registry.h"
#include "platform/core/paint/top_level_surface.h"
#include "platform/core/windows/window_lifetime.h"
#include "platform/core/windows/z_order.h"

namespace platform::core {
namespace {

void MarkDestroying(Window* w) {
  w->destroying = true;
  for (Window* c : w->children) MarkDestroying(c);
}

std::vector<HWND> ChildHandles(const Window* w) {
  std::vector<HWND> out;
  for (const Window* c : w->children) out.push_back(c->handle);
  return out;
}

void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  Window* w = FromHandle(hwnd);
  if (!w) return;
  for (HWND c : ChildHandles(w)) SendDestroy(c);
}

void FinishTree(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  if (!w) return;
  for (HWND c : ChildHandles(w)) FinishTree(c);
  if ((w = FromHandle(hwnd))) FinishWindow(w);
}

}  // namespace

void FinishWindow(Window* w) {
  WindowRef keep = RefFromHandle(w->handle);
  const HWND hwnd = w->handle;
  w->destroying = true;
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  if (!IsAlive(keep)) return;
  // Children its WM_NCDESTROY handler may have created go with it.
  for (HWND c : ChildHandles(w)) FinishTree(c);
  KillWindowTimers(hwnd);
  CaretOwnerDestroyed(hwnd);
  DropMessagesFor(hwnd);
  w->props.clear();
  if (w->top) {
    DetachDCs(w);
    DestroyTopLevelSurface(w);
  }
  UnlinkWindow(w);
  w->parent = nullptr;
  w->owner = nullptr;
  if (w->cls) --w->cls->windows;
  RetireWindow(w);
}

}  // namespace platform::core

BOOL DestroyWindow(HWND hwnd) {
  using namespace platform::core;
  WindowRef w = RefFromHandle(hwnd);
  if (!w || w.get() == Desktop() || w->destroying) return FALSE;
  if (IsTopLevel(w.get())) {
    std::vector<HWND> owned;
    for (const Window* t : Desktop()->children) {
      if (t->owner == w.get()) owned.push_back(t->handle);
    }
    for (HWND h : owned) DestroyWindow(h);
    if (!IsAlive(w) || w->destroying) return FALSE;
  }
  MarkDestroying(w.get());
  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (IsAlive(w)) LeaveWindow(w.get());
  if (IsAlive(w)) SendDestroy(hwnd);
  if (IsAlive(w)) FinishTree(hwnd);
  return TRUE;
}
