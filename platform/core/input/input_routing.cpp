// Mouse: hit test, activation on press (WM_MOUSEACTIVATE), WM_SETCURSOR, double clicks, client or
// non-client messages. Keys: WM_KEYDOWN / WM_SYSKEYDOWN with the classic lParam bits. Window-system
// events: closing, moving and resizing surfaces, activation, exposure.
#include "platform/core/input/input_routing.h"

#include <cstdlib>

#include "platform/core/focus/focus_activation.h"
#include "platform/core/input/cursor.h"
#include "platform/core/input/key_state.h"
#include "platform/core/input/key_text.h"
#include "platform/core/messages/message_queue.h"
#include "platform/core/paint/present.h"
#include "platform/core/paint/top_level_surface.h"
#include "platform/core/system/clock.h"
#include "platform/core/windows/hit_test.h"
#include "platform/core/windows/window_pos.h"
#include "platform/text/utf8.h"

namespace platform::core {
namespace {

using Kind = backend::Event::Kind;

// Turns each backend event into queued messages, direct calls on the focus and window code, or
// both. RouteEvent first updates the routed key state, then picks a route by kind: mouse events
// look for the capture or a hit-tested window, while wheel, key and text events go by the focus.
// Messages that ask a window something on the way are sent at once, so targets are kept as handles
// and looked up again afterwards. The last press is remembered between events to recognise a
// double click, and anything that breaks the pair clears its valid flag.
struct LastClick {
  bool valid = false;
  HWND hwnd = nullptr;
  backend::MouseButton button = backend::MouseButton::Left;
  std::uint64_t time = 0;
  POINT pt;
};

LastClick& Last() {
  static LastClick c;
  return c;
}

struct ButtonMessages {
  UINT down;
  UINT up;
  UINT dblclk;
  UINT ncDown;
  UINT ncUp;
};

ButtonMessages MessagesOf(backend::MouseButton b) {
  switch (b) {
    case backend::MouseButton::Right:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP};
    case backend::MouseButton::Middle:
      return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONUP};
    case backend::MouseButton::Left:
      break;
  }
  return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP};
}

std::uint64_t TimeOf(const backend::Event& e) {
  // A timestamp of zero counts as not given, and the clock stands in for it.
  return e.timeMs ? e.timeMs : NowMs();
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const backend::Event& e) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(TimeOf(e));
  // Taken from the stored pointer position, so mouse routes must call SetCursorPosition before
  // they build a message.
  m.pt = CursorPosition();
  return m;
}

bool IsDoubleClick(const Window* w, const backend::Event& e, POINT pt) {
  const LastClick& c = Last();
  if (!c.valid || c.hwnd != w->handle || c.button != e.button) return false;
  // The limit itself is too late: with 500 ms, a gap of 499 counts and 500 does not. The
  // subtraction is unsigned, so a press stamped earlier than the last one gives a huge gap and
  // fails too.
  if (TimeOf(e) - c.time >= GetDoubleClickTime()) return false;
  // The metrics are full widths centred on the first press: a width of 4 allows 2 pixels to either
  // side.
  return std::abs(pt.x - c.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(pt.y - c.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// Returns false when the press is swallowed.
bool ActivateOnPress(HWND hwnd, LRESULT hit, UINT downMessage) {
  Window* w = FromHandle(hwnd);
  Window* root = RootOf(w);
  if (!root || root == ActiveWindow()) return true;
  // Kept as a handle because the procedure asked below may destroy the root.
  const HWND rootHandle = root->handle;
  const LRESULT answer = SendMessage(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(rootHandle),
                                     MAKELPARAM(static_cast<int>(hit), static_cast<int>(downMessage)));
  if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) {
    if (Window* r = FromHandle(rootHandle)) ActivateWindow(r, WA_CLICKACTIVE);
  }
  // Activating and swallowing are separate answers: MA_ACTIVATEANDEAT does both, MA_NOACTIVATE
  // does neither, and MA_NOACTIVATEANDEAT only swallows.
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void RouteMouse(const backend::Event& e) {
  const POINT pt{e.x, e.y};
  // Done before any message, so that handlers and MakeMessage see the position of this event.
  SetCursorPosition(pt);
  Window* capture = FromHandle(GetCapture());
  // Stays HTCLIENT under a capture, where no hit test is made; captured input therefore arrives as
  // client messages even when the pointer is outside the window.
  LRESULT hit = HTCLIENT;
  Window* target = capture ? capture : WindowAtPoint(pt, &hit);
  if (!target) return;
  const HWND hwnd = target->handle;
  const bool press = e.kind == Kind::MouseDown;
  // A capture held by a window that was disabled meanwhile gets nothing either.
  if (!IsEnabledChain(capture ? target : RootOf(target))) {
    if (press) MessageBeep(MB_OK);
    return;
  }
  const ButtonMessages buttons = MessagesOf(e.button);
  UINT clientMessage = WM_MOUSEMOVE;
  if (e.kind == Kind::MouseDown) clientMessage = buttons.down;
  if (e.kind == Kind::MouseUp) clientMessage = buttons.up;

  if (press && !capture && !ActivateOnPress(hwnd, hit, clientMessage)) {
    // Forgotten, so that the next press cannot pair up with one from before the swallowed press.
    Last().valid = false;
    return;
  }
  if (!capture && IsWindow(hwnd)) {
    // Sent rather than queued, so the shape is settled before the mouse message is retrieved. The
    // low word carries the hit code and the high word the client form of the mouse message, even
    // outside the client area.
    SendMessage(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                MAKELPARAM(static_cast<int>(hit), static_cast<int>(clientMessage)));
  }
  // Activation and WM_SETCURSOR have run window procedures, so the old pointer may be dead.
  target = FromHandle(hwnd);
  if (!target) return;

  const KeyStates& keys = RoutedKeys();
  if (hit != HTCLIENT) {
    UINT message = WM_NCMOUSEMOVE;
    if (e.kind == Kind::MouseDown) message = buttons.ncDown;
    if (e.kind == Kind::MouseUp) message = buttons.ncUp;
    if (press) Last().valid = false;
    // Non-client messages carry the hit code and screen coordinates, unlike the client ones below.
    QueueInput(InputMessage{MakeMessage(hwnd, message, static_cast<WPARAM>(hit), MAKELPARAM(pt.x, pt.y), e), keys});
    return;
  }
  UINT message = clientMessage;
  if (press) {
    if (IsDoubleClick(target, e, pt) && target->cls && (target->cls->style & CS_DBLCLKS)) {
      message = buttons.dblclk;
      // The pair is used up, so four quick presses give down, double click, down, double click.
      Last().valid = false;
    } else {
      Last() = LastClick{true, hwnd, e.button, TimeOf(e), pt};
    }
  }
  // Client messages are relative to the client area: a pointer at (150, 90) with the origin at
  // (100, 50) gives (50, 40).
  const POINT origin = ClientOrigin(target);
  QueueInput(InputMessage{
      MakeMessage(hwnd, message, MouseKeyFlags(keys), MAKELPARAM(pt.x - origin.x, pt.y - origin.y), e), keys});
}

// The wheel turns what has the keyboard.
void RouteWheel(const backend::Event& e) {
  SetCursorPosition(POINT{e.x, e.y});
  Window* target = FocusWindow();
  if (!target) target = ActiveWindow();
  if (!target || !IsEnabledChain(target)) return;
  const KeyStates& keys = RoutedKeys();
  // Button and modifier flags go in the low word, the wheel movement in the high word; the
  // position stays in screen coordinates.
  const WPARAM wParam = MAKEWPARAM(static_cast<int>(MouseKeyFlags(keys)), e.wheel);
  QueueInput(InputMessage{MakeMessage(target->handle, WM_MOUSEWHEEL, wParam, MAKELPARAM(e.x, e.y), e), keys});
}

void RouteKey(const backend::Event& e) {
  bool noFocus = false;
  Window* target = FocusWindow();
  if (!target) {
    target = ActiveWindow();
    noFocus = true;
  }
  if (!target || !IsEnabledChain(target)) return;
  const bool down = e.kind == Kind::KeyDown;
  const UINT vk = GenericKey(e.vk);
  // Alt together with Ctrl is not a system key, which leaves AltGr combinations as ordinary
  // WM_KEYDOWN so they can type characters.
  const bool alt = (e.modifiers & backend::kModAlt) && !(e.modifiers & backend::kModCtrl);
  // Without a focus window the active window gets the keys, but as system keys.
  const bool sys = noFocus || alt || vk == VK_F10 || vk == VK_MENU;
  UINT message = down ? WM_KEYDOWN : WM_KEYUP;
  if (sys) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  // The low bits are a repeat count of 1, also for auto-repeat, which arrives as separate
  // messages. A first press adds no repeat bit, a repeated one adds KF_REPEAT_LPARAM, and a
  // release has that bit and the top one.
  LPARAM lParam = 1;
  if (e.modifiers & backend::kModAlt) lParam |= KF_ALTDOWN_LPARAM;
  if (!down) {
    lParam |= KF_REPEAT_LPARAM | static_cast<LPARAM>(0x80000000u);
  } else if (e.repeat) {
    lParam |= KF_REPEAT_LPARAM;
  }
  MSG m = MakeMessage(target->handle, message, vk, lParam, e);
  // Stored ids are never 0, and KeyText answers 0 with an empty string, so 0 can mean no text.
  if (down && !e.text.empty()) m.lPrivate = StoreKeyText(e.text);
  QueueInput(InputMessage{m, RoutedKeys()});
}

// Text typed without a key of its own (composed characters, input methods).
void RouteText(const backend::Event& e) {
  Window* target = FocusWindow();
  if (!target || !IsEnabledChain(target)) return;
  // One message per code point, not per byte: the two bytes C3 A9 give a single WM_CHAR with 0xE9.
  for (char32_t cp : text::DecodeUtf8(e.text)) {
    QueueInput(InputMessage{MakeMessage(target->handle, WM_CHAR, cp, 1, e), RoutedKeys()});
  }
}

void SurfaceMovedOrResized(const backend::Event& e) {
  Window* w = WindowOfSurface(e.surface);
  if (!w) return;
  // The surface lies inside the frame, so the insets are added back to get the window rectangle.
  // With left 4, right 4 and top 24, a surface at (100, 100) puts the window at (96, 76), and a
  // surface width of 200 makes it 208.
  const backend::Insets in = BackendFrame(w->style, w->exStyle);
  if (e.kind == Kind::SurfaceMoved) {
    SetWindowPosFrom(w->handle, nullptr, e.x - in.left, e.y - in.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                     true);
  } else {
    SetWindowPosFrom(w->handle, nullptr, 0, 0, e.w + in.left + in.right, e.h + in.top + in.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, true);
  }
}

}  // namespace

void RouteEvent(const backend::Event& e) {
  // Must come before the routing, so that the messages include this event's own effect, such as
  // MK_LBUTTON in WM_LBUTTONDOWN.
  NoteRoutedEvent(e);
  switch (e.kind) {
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
      RouteMouse(e);
      break;
    case Kind::MouseWheel:
      RouteWheel(e);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      RouteKey(e);
      break;
    case Kind::Text:
      RouteText(e);
      break;
    case Kind::CloseRequest:
      if (Window* w = WindowOfSurface(e.surface); w && IsEnabledChain(w)) {
        // Posted, so closing waits for the message loop instead of running inside event routing. A
        // disabled window, such as one under a modal dialog, ignores the request.
        PostMessage(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      break;
    case Kind::SurfaceMoved:
    case Kind::SurfaceResized:
      SurfaceMovedOrResized(e);
      break;
    case Kind::FocusGained:
      SurfaceFocusGained(WindowOfSurface(e.surface));
      break;
    case Kind::FocusLost:
      break;  // AppDeactivated says when the application as a whole lost the activation
    case Kind::AppDeactivated:
      DeactivateApp();
      break;
    case Kind::ExposeNeeded:
      if (Window* w = WindowOfSurface(e.surface)) {
        MarkAllDirty(w);
        PresentAll();
      }
      break;
    case Kind::Quit:
      PostQuitMessage(0);
      break;
  }
}

void ResetInputRouting() {
  Last() = LastClick{};
}

}  // namespace platform::core
