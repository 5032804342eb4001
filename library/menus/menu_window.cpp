/*
 * Wraps a menu level in a popup window that paints it and reports outside events to the tracker.
 * The window's user data holds the level's address, and a null there means the window is detached
 * and must no longer cancel the menu. Every deliberate close therefore clears it first, so that
 * only unexpected loss of capture, activation or the window itself ends the loop.
 */
#include "library/menus/menu_window.h"

#include "library/menus/menu_paint.h"
#include "library/menus/menu_tracker.h"

namespace {

constexpr char kMenuWindowClass[] = "KavroPopupMenu";
constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;

TMenuLevel* LevelOf(HWND hwnd) {
  return reinterpret_cast<TMenuLevel*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

LRESULT MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    // Clicking the menu must leave its owner active, because the tracker cancels when the active
    // window changes.
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    // Painting covers the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (const TMenuLevel* level = LevelOf(hwnd)) PaintMenuLevel(dc, *level);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ACTIVATEAPP:
      if (wParam == FALSE && LevelOf(hwnd) != nullptr) menu_tracking::Cancel();
      return 0;
    case WM_CANCELMODE:
      if (LevelOf(hwnd) != nullptr) menu_tracking::Cancel();
      return 0;
    // lParam names the window gaining the capture and is null after a plain release, which counts
    // as a loss too while the level is attached.
    case WM_CAPTURECHANGED:
      // Someone else took the pointer: the menu cannot follow it any more.
      if (LevelOf(hwnd) != nullptr && reinterpret_cast<HWND>(lParam) != hwnd) menu_tracking::Cancel();
      return 0;
    case WM_DESTROY:
      // Destroyed from outside (with its owner, say).
      if (TMenuLevel* level = LevelOf(hwnd)) {
        level->window = nullptr;
        SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
        menu_tracking::Cancel();
      }
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

// The class is registered on first use and found again by later menus.
void RegisterMenuWindowClass() {
  WNDCLASS existing;
  if (GetClassInfo(nullptr, kMenuWindowClass, &existing)) return;
  WNDCLASS wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = MenuWindowProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = kMenuWindowClass;
  RegisterClass(&wc);
}

}  // namespace

SIZE MenuWindowSize(SIZE client) {
  RECT r{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The level must stay at the same address for as long as the window exists.
HWND CreateMenuWindow(TMenuLevel& level, POINT at, HWND owner) {
  RegisterMenuWindowClass();
  const SIZE size = MenuWindowSize(level.client);
  level.window = CreateWindowEx(kExStyle, kMenuWindowClass, "", kStyle, at.x, at.y, size.cx, size.cy, owner, nullptr,
                                nullptr, nullptr);
  // Messages sent during creation arrive before this and find no level.
  if (level.window != nullptr) SetWindowLongPtr(level.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&level));
  return level.window;
}

// Can be called when the window was never created or is already gone. Detaching first keeps
// WM_DESTROY from cancelling the menu.
void DestroyMenuWindow(TMenuLevel& level) {
  HWND hwnd = level.window;
  level.window = nullptr;
  if (hwnd == nullptr || !IsWindow(hwnd)) return;
  SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
  DestroyWindow(hwnd);
}
