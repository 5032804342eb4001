/*
 * Measures, places and paints a hint in a bare popup window. A caller first gets the size from
 * CalcHintRect, then passes a rectangle of that size to ActivateHint, which creates the window or
 * reuses the one there. Painting comes later through WindowProc, which finds the object by the
 * pointer kept in the window's user data. Measuring and painting share font, text format and
 * margins, and must keep doing so or the text will not fit.
 */
#include "library/hints/hint_window.h"

#include <algorithm>

namespace {

constexpr char kHintWindowClass[] = "KavroHintWindow";
constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
// DT_NOPREFIX draws an '&' in the hint as it stands instead of underlining the next letter.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
// Between the border and the text.
constexpr int kMarginX = 2;
constexpr int kMarginY = 1;

// A stock object, which needs no deleting.
HFONT HintFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, HintFont());
  // Unwrapped first: a hint narrower than the limit keeps its own width.
  RECT r{0, 0, 0, 0};
  DrawText(dc, hint.c_str(), static_cast<int>(hint.size()), &r, (kTextFormat & ~DT_WORDBREAK) | DT_CALCRECT);
  if (r.right > maxWidth) {
    // DT_CALCRECT wraps at the width passed in, so the limit goes in as the right edge, at least
    // 1.
    r = RECT{0, 0, std::max(maxWidth, 1), 0};
    DrawText(dc, hint.c_str(), static_cast<int>(hint.size()), &r, kTextFormat | DT_CALCRECT);
  }
  // The old font goes back before the shared screen context is released.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A text of 100 by 13 needs a client area of 104 by 15; the window border is added to that.
  RECT outer{0, 0, r.right + 2 * kMarginX, r.bottom + 2 * kMarginY};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  return TRect(0, 0, outer.right - outer.left, outer.bottom - outer.top);
}

void THintWindow::ActivateHint(TRect rect, const std::string& hint) {
  FCaption = hint;
  const int width = rect.Width();
  const int height = rect.Height();
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // On a screen 1920 wide, a hint 300 wide at 1800 moves to 1620. The outer max wins for a hint
  // wider than the screen, so its start stays visible.
  const int x = std::max(0, std::min(rect.Left, screenWidth - width));
  const int y = std::max(0, std::min(rect.Top, screenHeight - height));
  if (FHandle == nullptr) {
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, kHintWindowClass, &existing)) {
      WNDCLASS wc;
      wc.style = CS_SAVEBITS;
      wc.lpfnWndProc = &THintWindow::WindowProc;
      wc.lpszClassName = kHintWindowClass;
      RegisterClass(&wc);
    }
    FHandle =
        CreateWindowEx(kExStyle, kHintWindowClass, "", kStyle, x, y, width, height, nullptr, nullptr, nullptr, nullptr);
    if (FHandle == nullptr) return;
    // Set only after creation, so WindowProc sees a null object for the messages sent while the
    // window is being made.
    SetWindowLongPtr(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  SetWindowPos(FHandle, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A reused window may keep its size and place while its text changes, and would then not repaint
  // by itself.
  InvalidateRect(FHandle, nullptr, TRUE);
}

// The field and the window's pointer are cleared before DestroyWindow, so the WM_DESTROY it sends
// no longer reaches the object. Calling this with no window does nothing.
void THintWindow::ReleaseHandle() {
  HWND hwnd = FHandle;
  FHandle = nullptr;
  if (hwnd == nullptr || !IsWindow(hwnd)) return;
  SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
  DestroyWindow(hwnd);
}

TRect THintWindow::BoundsRect() const {
  RECT r{};
  if (FHandle == nullptr || !GetWindowRect(FHandle, &r)) return TRect();
  return TRect(r.left, r.top, r.right, r.bottom);
}

// Fills the whole client area itself, because WM_ERASEBKGND is answered without erasing.
void THintWindow::Paint(HDC dc) {
  RECT r;
  GetClientRect(FHandle, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
  InflateRect(&r, -kMarginX, -kMarginY);
  HGDIOBJ old = SelectObject(dc, HintFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  DrawText(dc, FCaption.c_str(), static_cast<int>(FCaption.size()), &r, kTextFormat);
  SelectObject(dc, old);
}

LRESULT THintWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<THintWindow*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    // Hit tests pass to the window below in the same thread, so the hint does not take the mouse
    // from the control it covers.
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Done even without an object: BeginPaint validates the area, and without it WM_PAINT would
      // keep coming.
      HDC dc = BeginPaint(hwnd, &ps);
      if (self != nullptr) self->Paint(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      // Destroyed from outside: the object must not use the handle any more.
      if (self != nullptr) self->FHandle = nullptr;
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}
