/*
 * Connects a window's own scroll bars to the shared painter and tracker through two callbacks
 * given to the core. A press starts in OnMouse, which hands it to the tracker and then hooks the
 * thread's message queue. From there HeldBarHook feeds moves and the release to the tracker until
 * the press is over, then removes itself. g_held records the hook and the window it serves, one at
 * a time.
 */
#include "platform/controls/scrollbar/window_scroll_bars.h"

#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/scrollbar/scroll_bar_access.h"
#include "platform/controls/scrollbar/scroll_paint.h"
#include "platform/controls/scrollbar/scroll_tracker.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/core/win_api.h"

namespace scrollbar {
namespace {

// While a window bar is held, its window's mouse messages go to the tracker, not to the window:
// the window's procedure belongs to the application.
struct HeldBar {
  HHOOK hook = nullptr;
  HWND hwnd = nullptr;
};

HeldBar g_held;

// Window coordinates count from the window's top-left corner, frame included: with the window at
// 100,50, screen point 480,90 becomes 380,40.
POINT ToWindowCoords(HWND hwnd, POINT screen) {
  RECT window{};
  GetWindowRect(hwnd, &window);
  return POINT{screen.x - window.left, screen.y - window.top};
}

void Unhook() {
  if (g_held.hook != nullptr) UnhookWindowsHookEx(g_held.hook);
  g_held = HeldBar{};
}

bool IsMouseMessage(UINT msg) {
  return msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP || msg == WM_NCMOUSEMOVE || msg == WM_NCLBUTTONUP;
}

LRESULT HeldBarHook(int code, WPARAM wParam, LPARAM lParam) {
  // Unhook clears g_held, so the handle is saved for the CallNextHookEx at the end.
  HHOOK self = g_held.hook;
  auto* msg = reinterpret_cast<MSG*>(lParam);
  // A message that is only peeked at stays in the queue and comes by again; acting on removal
  // alone handles it once.
  if (code == HC_ACTION && wParam == PM_REMOVE && msg != nullptr && g_held.hwnd != nullptr) {
    HWND hwnd = g_held.hwnd;
    if (IsWindow(hwnd) == FALSE) {
      CancelTracking(hwnd, false);
    } else if (GetCapture() != hwnd) {
      // Another window has taken the capture or it was released, so no button release can be
      // relied on to end the press.
      CancelTracking(hwnd, true);
    } else if (msg->hwnd == hwnd && IsMouseMessage(msg->message)) {
      POINT pt{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
      bool client = msg->message == WM_MOUSEMOVE || msg->message == WM_LBUTTONUP;
      // Client messages carry client coordinates, non-client ones screen coordinates; after this
      // both are on the screen.
      if (client) ClientToScreen(hwnd, &pt);
      POINT at = ToWindowCoords(hwnd, pt);
      bool release = msg->message == WM_LBUTTONUP || msg->message == WM_NCLBUTTONUP;
      // The window's procedure receives WM_NULL in place of the message. The point and the kind
      // were read above, before this overwrites them.
      msg->message = WM_NULL;
      if (release) {
        TrackRelease(hwnd, at);
      } else {
        TrackMouseMove(hwnd, at);
      }
    }
    // Asked afresh each time, since a press may also end outside this hook, for instance in a
    // scroll handler.
    if (!IsTracking(hwnd)) Unhook();
  }
  return CallNextHookEx(self, code, wParam, lParam);
}

void Paint(HWND hwnd, HDC dc, int bar, const RECT& rect) {
  std::optional<BarFrame> frame = WindowBarFrame(hwnd, bar);
  if (!frame) return;
  // The caller's rectangle replaces the frame's, because it is the one that fits dc.
  frame->rect = rect;
  PaintBarOf(dc, BarRef{hwnd, bar}, *frame);
}

bool OnMouse(HWND hwnd, UINT msg, WPARAM hit, POINT screen) {
  // Any hit code other than HTVSCROLL is taken as the horizontal bar.
  int bar = hit == static_cast<WPARAM>(HTVSCROLL) ? SB_VERT : SB_HORZ;
  if (msg != WM_NCLBUTTONDOWN && msg != WM_NCLBUTTONDBLCLK) return IsTracking(hwnd);
  if (!BeginTracking(BarRef{hwnd, bar}, ToWindowCoords(hwnd, screen))) return true;
  // BeginTracking sends the first line or page step before it returns, and the handler may already
  // have ended the press; a hook would then have nothing to serve.
  if (!IsTracking(hwnd)) return true;
  // A hook still in place from an earlier press is reused rather than doubled.
  if (g_held.hook == nullptr) g_held.hook = SetWindowsHookEx(WH_GETMESSAGE, HeldBarHook, nullptr, GetCurrentThreadId());
  g_held.hwnd = hwnd;
  return true;
}

}  // namespace

std::optional<BarFrame> WindowBarFrame(HWND hwnd, int bar) {
  BarFrame frame;
  if (!platform::GetScrollBarRect(hwnd, bar, &frame.rect)) return std::nullopt;
  frame.vertical = bar == SB_VERT;
  frame.disabledArrows = platform::ScrollBarDisabledArrows(hwnd, bar);
  // Both arrows off is how SIF_DISABLENOSCROLL shows a bar with nothing to scroll.
  frame.enabled = IsWindowEnabled(hwnd) != FALSE && frame.disabledArrows != ESB_DISABLE_BOTH;
  return frame;
}

void RedrawWindowBar(HWND hwnd, int bar) {
  RECT rect{};
  // A bar that is not shown has no rectangle and needs no redraw.
  if (!platform::GetScrollBarRect(hwnd, bar, &rect)) return;
  HDC dc = GetWindowDC(hwnd);
  if (dc == nullptr) return;
  Paint(hwnd, dc, bar, rect);
  ReleaseDC(hwnd, dc);
}

void InstallWindowScrollBars() {
  // A platform shutdown drops every hook, ours included, with the window it served.
  if (g_held.hwnd != nullptr && IsWindow(g_held.hwnd) == FALSE) g_held = HeldBar{};
  platform::SetScrollBarPainter(Paint);
  platform::SetScrollBarMouseHandler(OnMouse);
}

}  // namespace scrollbar
