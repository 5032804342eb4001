// SetFocus, SetActiveWindow and their messages. The window system's own activation (backend
// focus events) and ours are kept in step: activating tells the backend, backend focus activates.
#include "platform/core/focus/focus_activation.h"

#include "platform/core/paint/top_level_surface.h"
#include "platform/core/windows/z_order.h"

namespace platform::core {
namespace {

// Keeps one record of the focus, active and capture windows and sends the messages that go with
// each change. SetFocus and ActivateWindow call each other: focusing a window under an inactive
// root activates that root first, and the default handling of WM_ACTIVATE puts the focus inside
// through FocusOnActivate. The record holds handles rather than pointers, because a message can
// run a procedure that destroys windows, and a handle that no longer resolves reads as none. The
// record is changed before the messages go out, so nested calls see the new state.
struct FocusState {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  bool appActive = false;
};

FocusState& State() {
  static FocusState s;
  return s;
}

// Used to choose a window on the application's behalf. ActivateWindow itself is less strict and
// also takes a hidden or disabled window.
bool CanActivate(const Window* w) {
  return w && IsTopLevel(w) && !w->noActivate && !w->destroying && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

void SendToTopLevels(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The handles are collected first because a procedure may create, destroy or reorder top-level
  // windows, which would upset a walk over the live child list.
  std::vector<HWND> tops;
  for (const Window* t : Desktop()->children) tops.push_back(t->handle);
  for (HWND h : tops) SendMessage(h, msg, wParam, lParam);
}

// Where activation goes when the active window leaves: its owner first, else the topmost window
// that may be activated.
Window* Successor(const Window* leaving) {
  for (Window* o = leaving->owner; o; o = o->owner) {
    if (CanActivate(o)) return o;
  }
  for (Window* t : Desktop()->children) {
    if (t != leaving && CanActivate(t) && !IsDescendantOf(t, leaving)) {
      bool ownedByLeaving = false;
      // The whole owner chain counts: if A leaves, B is owned by A and C by B, then C is passed
      // over as well as B.
      for (const Window* o = t->owner; o; o = o->owner) ownedByLeaving = ownedByLeaving || o == leaving;
      if (!ownedByLeaving) return t;
    }
  }
  return nullptr;
}

// Must run while the focus is still inside `top`; FocusOnActivate later restores the focus from
// lastFocus.
void RememberFocus(Window* top) {
  Window* f = FocusWindow();
  if (top && f && IsDescendantOf(f, top)) top->lastFocus = f->handle;
}

}  // namespace

Window* FocusWindow() {
  return FromHandle(State().focus);
}
Window* ActiveWindow() {
  return FromHandle(State().active);
}

HWND ActivateWindow(Window* w, WORD how) {
  auto& s = State();
  const HWND old = FromHandle(s.active) ? s.active : nullptr;
  if (w && (!IsTopLevel(w) || w->noActivate || w->destroying)) return old;
  const HWND target = HandleOf(w);
  // Nothing changes, so no messages are sent. This also covers deactivating when nothing is
  // active.
  if (target == old && (s.appActive || !w)) return old;
  s.active = target;
  // The old window hears of its deactivation before the new one is activated, and its focus is
  // noted before its procedure can move it.
  if (Window* o = FromHandle(old); o && old != target) {
    RememberFocus(o);
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(target));
  }
  if (target && !s.appActive) {
    // Set before the broadcast, so an activation made by a handler does not announce the
    // application a second time.
    s.appActive = true;
    SendToTopLevels(WM_ACTIVATEAPP, TRUE, static_cast<LPARAM>(GetCurrentThreadId()));
  }
  // The messages above may have destroyed the target or activated another window; in that case the
  // remaining steps are skipped.
  w = FromHandle(target);
  if (w && s.active == target) {
    PlaceInZOrder(w, HWND_TOP);
    ActivateTopLevelSurface(w);
    SendMessage(target, WM_NCACTIVATE, TRUE, 0);
    SendMessage(target, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
    // A procedure that does not take the focus leaves it nowhere rather than in another window.
    Window* f = FocusWindow();
    if (f && s.active == target && !IsDescendantOf(f, FromHandle(target))) SetFocus(nullptr);
  } else if (!target) {
    SetFocus(nullptr);
  }
  return old;
}

void LeaveWindow(Window* w) {
  auto& s = State();
  const HWND self = w->handle;
  if (Window* c = FromHandle(s.capture); c && IsDescendantOf(c, w)) ReleaseCapture();
  if (Window* f = FromHandle(s.focus); f && IsDescendantOf(f, w)) {
    Window* me = FromHandle(self);
    // The focus of a hidden or dying child falls to its parent if that stays visible; a top-level
    // window has no such heir, so the focus is cleared.
    Window* parent = me && !IsTopLevel(me) ? me->parent : nullptr;
    const bool parentStays = parent && !parent->destroying && (parent->style & WS_VISIBLE);
    SetFocus(parentStays ? parent->handle : nullptr);
  }
  // Looked up again, since the focus and capture messages may have destroyed the window.
  Window* me = FromHandle(self);
  // With no successor this passes null, which leaves no window active and clears the focus.
  if (me && s.active == self) ActivateWindow(Successor(me), WA_ACTIVE);
}

void SurfaceFocusGained(Window* w) {
  if (!w || w->noActivate) return;
  // A window under a modal one hands the activation to the enabled window it owns.
  if (w->style & WS_DISABLED) {
    for (Window* t : Desktop()->children) {
      if (t->owner == w && CanActivate(t)) {
        ActivateWindow(t, WA_ACTIVE);
        return;
      }
    }
    // No window it owns can take the activation, so the current one stays as it is.
    return;
  }
  ActivateWindow(w, WA_ACTIVE);
}

void DeactivateApp() {
  auto& s = State();
  if (!s.appActive) return;
  const HWND active = s.active;
  // Saved before anything is cleared, so that coming back can restore the same control.
  if (Window* a = FromHandle(active)) RememberFocus(a);
  s.active = nullptr;
  s.appActive = false;
  if (IsWindow(active)) {
    SendMessage(active, WM_NCACTIVATE, FALSE, 0);
    SendMessage(active, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  }
  SendToTopLevels(WM_ACTIVATEAPP, FALSE, static_cast<LPARAM>(GetCurrentThreadId()));
  // Comes last, so WM_KILLFOCUS follows the deactivation messages.
  SetFocus(nullptr);
}

void FocusOnActivate(Window* w) {
  if (!w || !IsTopLevel(w)) return;
  Window* f = FocusWindow();
  if (f && IsDescendantOf(f, w)) return;
  Window* last = FromHandle(w->lastFocus);
  // The remembered control may have been destroyed, moved elsewhere, hidden or disabled since;
  // then the top-level window itself takes the focus.
  const bool restore = last && IsDescendantOf(last, w) && IsShown(last) && IsEnabledChain(last);
  SetFocus(restore ? last->handle : w->handle);
}

void ResetFocusState() {
  State() = FocusState{};
}

}  // namespace platform::core

using platform::core::FromHandle;
using platform::core::State;
using platform::core::Window;

HWND SetFocus(HWND hwnd) {
  using namespace platform::core;
  auto& s = State();
  const HWND old = FromHandle(s.focus) ? s.focus : nullptr;
  if (!hwnd) {
    s.focus = nullptr;
    if (old) SendMessage(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  Window* root = RootOf(w);
  if (root->noActivate) return nullptr;  // no-activate popups never hold the focus
  if (s.active != root->handle || !s.appActive) {
    ActivateWindow(root, WA_ACTIVE);
    // Activation runs window procedures, which may destroy the window or activate a different one;
    // the request then fails.
    if (!IsWindow(hwnd) || s.active != root->handle) return nullptr;
  }
  // Read again because activation may have set a focus itself. If A had it at entry and activation
  // gave it to C, then C gets WM_KILLFOCUS while the caller is told A.
  const HWND previous = FromHandle(s.focus) ? s.focus : nullptr;
  if (previous == hwnd) return old;
  s.focus = hwnd;
  root->lastFocus = hwnd;
  if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // A WM_KILLFOCUS handler may have moved the focus on, and then this window never gained it.
  if (s.focus == hwnd && IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return old;
}

HWND GetFocus() {
  return FromHandle(State().focus) ? State().focus : nullptr;
}
HWND GetActiveWindow() {
  return FromHandle(State().active) ? State().active : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  using namespace platform::core;
  if (!hwnd) return ActivateWindow(nullptr, WA_INACTIVE);
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  return ActivateWindow(RootOf(w), WA_ACTIVE);
}

HWND GetForegroundWindow() {
  return GetActiveWindow();
}

BOOL SetForegroundWindow(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  SetActiveWindow(hwnd);
  return GetActiveWindow() == platform::core::HandleOf(platform::core::RootOf(w)) ? TRUE : FALSE;
}

HWND SetCapture(HWND hwnd) {
  auto& s = State();
  const HWND old = FromHandle(s.capture) ? s.capture : nullptr;
  // A null or unknown handle leaves the capture where it is; ReleaseCapture is the way to give it
  // up.
  if (!FromHandle(hwnd)) return old;
  s.capture = hwnd;
  if (old && old != hwnd) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  auto& s = State();
  const HWND old = FromHandle(s.capture) ? s.capture : nullptr;
  // Cleared before the message, so a handler that calls GetCapture already sees none.
  s.capture = nullptr;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  return FromHandle(State().capture) ? State().capture : nullptr;
}
