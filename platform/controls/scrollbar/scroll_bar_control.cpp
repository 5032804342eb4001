// The scroll bar control, window class "ScrollBar": painting, presses and keys. Its values live in
// the core's SB_CTL slot of its window, so that SBM_ messages and Set/GetScrollInfo(SB_CTL) agree.
// It tells its parent with WM_VSCROLL / WM_HSCROLL, lParam the control.
#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/scrollbar/scroll_bar_access.h"
#include "platform/controls/scrollbar/scroll_paint.h"
#include "platform/controls/scrollbar/scroll_tracker.h"
#include "platform/controls/scrollbar/window_scroll_bars.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"

namespace scrollbar {
namespace {

constexpr char kClassName[] = "ScrollBar";

// SBS_HORZ is 0 and cannot be tested for, so a bar without SBS_VERT is horizontal.
bool IsVertical(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
}

// Thickness fitted to the system's, keeping the side the style names.
void AlignToSide(HWND hwnd, const CREATESTRUCT& cs) {
  DWORD style = static_cast<DWORD>(cs.style);
  // The top and left styles share one bit, the bottom and right styles another, so one test serves
  // both directions. With neither bit the given size stands.
  if ((style & (SBS_TOPALIGN | SBS_BOTTOMALIGN)) == 0) return;
  bool keepStart = (style & SBS_TOPALIGN) != 0;
  int x = cs.x, y = cs.y, w = cs.cx, h = cs.cy;
  if ((style & SBS_VERT) != 0) {
    int thickness = GetSystemMetrics(SM_CXVSCROLL);
    // Moving the start keeps the far edge in place: x 100 and width 40 with a thickness of 17 give
    // x 123, and the right edge stays at 140. If both side bits are set, the start wins.
    if (!keepStart) x += w - thickness;
    w = thickness;
  } else {
    int thickness = GetSystemMetrics(SM_CYHSCROLL);
    if (!keepStart) y += h - thickness;
    h = thickness;
  }
  MoveWindow(hwnd, x, y, w, h, FALSE);
}

SCROLLINFO ReadInfo(HWND hwnd) {
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(hwnd, SB_CTL, &si);
  return si;
}

LRESULT SetPos(HWND hwnd, int pos, BOOL redraw) {
  // Read before the write, because the message answers with the position the bar had until now.
  int old = ReadInfo(hwnd).nPos;
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = pos;
  // Asking for the position the bar already has causes no redraw, even when the caller wants one.
  SetScrollInfo(hwnd, SB_CTL, &si, redraw && pos != old);
  return old;
}

LRESULT SetRange(HWND hwnd, int min, int max, BOOL redraw) {
  int old = ReadInfo(hwnd).nPos;
  SCROLLINFO si;
  // With only the range in the mask, the page and position fields of si are not taken as new
  // values.
  si.fMask = SIF_RANGE;
  si.nMin = min;
  si.nMax = max;
  SetScrollInfo(hwnd, SB_CTL, &si, redraw);
  return old;
}

LRESULT EnableArrows(HWND hwnd, UINT arrows) {
  return EnableScrollBar(hwnd, SB_CTL, arrows & ESB_DISABLE_BOTH);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  std::optional<BarFrame> frame = ControlFrame(hwnd);
  // Without a DC or a frame nothing is drawn, but EndPaint still has to match BeginPaint.
  if (dc != nullptr && frame) PaintBarOf(dc, BarRef{hwnd, SB_CTL}, *frame);
  EndPaint(hwnd, &ps);
}

// Keys scroll as the arrows and the page areas do; the release ends the scroll.
bool KeyCode(WPARAM vk, WORD* code) {
  // Keys of both axes work whatever the bar's direction. An unknown key leaves *code alone and
  // returns false, which sends the message on to DefWindowProc.
  switch (vk) {
    case VK_UP:
    case VK_LEFT:
      *code = SB_LINEUP;
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      *code = SB_LINEDOWN;
      return true;
    case VK_PRIOR:
      *code = SB_PAGEUP;
      return true;
    case VK_NEXT:
      *code = SB_PAGEDOWN;
      return true;
    case VK_HOME:
      *code = SB_TOP;
      return true;
    case VK_END:
      *code = SB_BOTTOM;
      return true;
    default:
      return false;
  }
}

POINT PointOf(LPARAM lParam) {
  // The macros keep the sign: while the mouse is captured, a pointer left of or above the control
  // gives negative coordinates, and a drag needs them as such.
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT OnButtonDown(HWND hwnd, LPARAM lParam) {
  // Only a control that is a tab stop takes the focus on a press; others scroll and leave it where
  // it was.
  if ((GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP) != 0 && GetFocus() != hwnd) {
    SetFocus(hwnd);
    // SetFocus runs focus handlers before it returns, and one of them may destroy the control.
    if (IsWindow(hwnd) == FALSE) return 0;
  }
  BeginTracking(BarRef{hwnd, SB_CTL}, PointOf(lParam));
  return 0;
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      AlignToSide(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam));
      return 0;
    case WM_DESTROY:
      // A control being destroyed ends its press silently: no SB_ENDSCROLL goes to the parent.
      CancelTracking(hwnd, false);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    // CS_DBLCLKS turns the second of two quick presses into this message; treating it as a press
    // lets every click of a fast series scroll.
    case WM_LBUTTONDBLCLK:
      return OnButtonDown(hwnd, lParam);
    case WM_MOUSEMOVE:
      TrackMouseMove(hwnd, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      TrackRelease(hwnd, PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // lParam is the window gaining the capture. When the tracker itself releases the capture,
      // its state is already clear, so this call finds no press and sends no second SB_ENDSCROLL.
      if (reinterpret_cast<HWND>(lParam) != hwnd) CancelTracking(hwnd, true);
      return 0;
    case WM_CANCELMODE:
      CancelTracking(hwnd, true);
      return 0;
    case WM_ENABLE:
      // The press ends first, so the repaint below no longer shows a held part.
      if (wParam == FALSE) CancelTracking(hwnd, true);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      WORD code = 0;
      if (!KeyCode(wParam, &code)) return DefWindowProc(hwnd, msg, wParam, lParam);
      // Any mapped key's release sends SB_ENDSCROLL; its own code counts only on the way down. The
      // parent may destroy the control during the call, so hwnd is not used afterwards.
      SendScroll(BarRef{hwnd, SB_CTL}, msg == WM_KEYDOWN ? code : SB_ENDSCROLL, 0);
      return 0;
    }
    case WM_GETDLGCODE:
      // Without this a dialog would take the arrow keys to move the focus between its controls.
      return DLGC_WANTARROWS;
    case SBM_SETPOS:
      return SetPos(hwnd, static_cast<int>(wParam), lParam != 0 ? TRUE : FALSE);
    case SBM_GETPOS:
      return ReadInfo(hwnd).nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      return SetRange(hwnd, static_cast<int>(wParam), static_cast<int>(lParam), msg == SBM_SETRANGEREDRAW);
    case SBM_GETRANGE: {
      SCROLLINFO si = ReadInfo(hwnd);
      // Either pointer may be null; that bound is then left out.
      if (wParam != 0) *reinterpret_cast<int*>(wParam) = si.nMin;
      if (lParam != 0) *reinterpret_cast<int*>(lParam) = si.nMax;
      return 0;
    }
    case SBM_ENABLE_ARROWS:
      return EnableArrows(hwnd, static_cast<UINT>(wParam));
    case SBM_SETSCROLLINFO:
      // A null pointer changes nothing and returns the current position.
      if (lParam == 0) return ReadInfo(hwnd).nPos;
      return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0 ? TRUE : FALSE);
    case SBM_GETSCROLLINFO:
      return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<SCROLLINFO*>(lParam));
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

std::optional<BarFrame> ControlFrame(HWND hwnd) {
  // A window of another class has no frame, so the tracker refuses a press on it and Paint draws
  // nothing.
  if (GetClassNameOf(hwnd) != kClassName) return std::nullopt;
  BarFrame frame;
  // The client rectangle starts at 0,0, which matches the client coordinates that mouse messages
  // carry.
  GetClientRect(hwnd, &frame.rect);
  frame.vertical = IsVertical(hwnd);
  frame.enabled = IsWindowEnabled(hwnd) != FALSE;
  frame.disabledArrows = platform::ScrollBarDisabledArrows(hwnd, SB_CTL);
  return frame;
}

void RedrawControl(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace scrollbar

void RegisterScrollBarClass() {
  // The window bars' hooks go in again each time: a platform shutdown may forget them with the classes.
  scrollbar::InstallWindowScrollBars();
  WNDCLASS existing;
  // Registering a name twice fails, so a class that is already there is left as it is.
  if (GetClassInfo(nullptr, scrollbar::kClassName, &existing)) return;
  WNDCLASS wc;
  // A new size moves the far arrow and the thumb, so the redraw styles invalidate the whole
  // control rather than just the uncovered strip.
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = scrollbar::ScrollBarProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = scrollbar::kClassName;
  RegisterClass(&wc);
}
