// CreateWindowEx: WM_GETMINMAXINFO (top-level), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
// WM_MOVE, then showing when WS_VISIBLE was asked for.
#include <algorithm>

#include "platform/core/paint/top_level_surface.h"
#include "platform/core/system/platform_init.h"
#include "platform/core/windows/window_class.h"
#include "platform/core/windows/window_lifetime.h"
#include "platform/core/windows/z_order.h"

namespace platform::core {
namespace {

// Where and how large top-level windows created with CW_USEDEFAULT appear: cascaded.
RECT DefaultPlacement(int x, int y, int cx, int cy) {
  static int cascade = 0;
  const backend::Rect screen = CurrentBackend().ScreenBounds();
  if (x == CW_USEDEFAULT) {
    // Eight positions 26 apart, offsets 0 to 182, then back to 0. The counter is shared by all
    // top-level windows, and a default x replaces y too.
    const int step = 26 * (cascade++ % 8);
    x = screen.x + 40 + step;
    y = screen.y + 40 + step;
  }
  // A default width replaces the height as well: a 1920x1080 screen gives 1440x810.
  if (cx == CW_USEDEFAULT) {
    cx = screen.w * 3 / 4;
    cy = screen.h * 3 / 4;
  }
  return RECT{x, y, x + cx, y + cy};
}

// The sizes a resizable or overlapped window may take, as WM_GETMINMAXINFO lets it choose.
void ClampToTrackSize(HWND hwnd, DWORD style, RECT& r) {
  const backend::Rect screen = CurrentBackend().ScreenBounds();
  const backend::Insets frame = BackendFrame(style, 0);
  MINMAXINFO info;
  // The maximum size exceeds the screen by the frame, and the position is shifted by the same
  // insets, so that the client area fills the screen.
  info.ptMaxSize = POINT{screen.w + frame.left + frame.right, screen.h + frame.top + frame.bottom};
  info.ptMaxPosition = POINT{-frame.left, -frame.top};
  info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
  info.ptMaxTrackSize =
      POINT{info.ptMaxSize.x + 2 * GetSystemMetrics(SM_CXFRAME), info.ptMaxSize.y + 2 * GetSystemMetrics(SM_CYFRAME)};
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The message has been sent by now even to popups without a sizing frame; only the clamping is
  // skipped for them.
  if (!(style & WS_THICKFRAME) && (style & (WS_POPUP | WS_CHILD))) return;
  // The handler may leave the maximum below the minimum, which std::clamp does not allow, so the
  // upper bound is raised and the minimum wins: minimum 200, maximum 100 gives 200.
  const int cx =
      std::clamp<int>(Width(r), info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  const int cy =
      std::clamp<int>(Height(r), info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
  r.right = r.left + cx;
  r.bottom = r.top + cy;
}

}  // namespace
}  // namespace platform::core

// Each message sent here may run code that destroys the window. `ref` keeps the object readable,
// and IsAlive is checked after each message before `w` is used again; null is returned if the
// window is gone.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, void* menuOrId, HINSTANCE instance, void* param) {
  using namespace platform::core;
  auto cls = FindClass(className);
  if (!cls) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  Window* parentWindow = Desktop();
  Window* owner = nullptr;
  if (child) {
    parentWindow = FromHandle(parent);
    if (!parentWindow) return nullptr;
  } else {
    if (parent) {
      Window* o = FromHandle(parent);
      if (!o) return nullptr;
      // An owner is always a top-level window: a child passed as `parent` is replaced by its root,
      // and the desktop means no owner.
      owner = o == Desktop() ? nullptr : RootOf(o);
    }
    if (!(style & WS_POPUP)) style |= WS_CAPTION | WS_CLIPSIBLINGS;  // overlapped windows have a caption
  }

  RECT rect;
  // Sizes and positions fit in the 16 bits that mouse messages and WM_SIZE carry.
  static constexpr int kMaxCoordinate = 32767;
  // CW_USEDEFAULT passes unclamped so that the placement code below still recognises it.
  const auto fit = [](int v) { return v == CW_USEDEFAULT ? v : std::clamp(v, -kMaxCoordinate, kMaxCoordinate); };
  x = fit(x);
  y = fit(y);
  width = fit(width);
  height = fit(height);
  if (child) {
    // Children have no default placement: CW_USEDEFAULT becomes 0, and a negative size becomes 0
    // too.
    const auto def = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
    rect = RECT{def(x), def(y), def(x) + std::max(def(width), 0), def(y) + std::max(def(height), 0)};
  } else {
    rect = DefaultPlacement(x, y, width, height);
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
  }

  WindowRef ref = NewWindow();
  Window* w = ref.get();
  const HWND hwnd = w->handle;
  w->cls = cls;
  // Keeps UnregisterClass from removing the class; FinishWindow takes the count back, so each
  // failure path after this point must end there.
  ++cls->windows;
  w->proc = cls->proc;
  // The window stays hidden while it is being created; ShowWindow at the end makes the change.
  // CREATESTRUCT still carries the requested bit.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->parent = parentWindow;
  w->owner = owner;
  w->instance = instance;
  w->id = child ? reinterpret_cast<LONG_PTR>(menuOrId) : 0;
  w->window = rect;
  // Provisional: until WM_NCCALCSIZE is answered the client area equals the whole window.
  w->client = rect;
  if (!child) {
    w->top = std::make_unique<TopLevelSurface>();
    if (exStyle & WS_EX_NOACTIVATE) w->noActivate = true;
  }
  LinkWindow(w, LinkAt::Bottom);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = Width(rect);
  cs.cy = Height(rect);
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;

  if (!child) {
    // This sends WM_GETMINMAXINFO before WM_NCCREATE, so a window procedure must cope with it
    // before its own per-window data exists.
    ClampToTrackSize(hwnd, style, rect);
    if (!IsAlive(ref)) return nullptr;
    w->window = rect;
    w->client = rect;
    cs.cx = Width(rect);
    cs.cy = Height(rect);
  }
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    // Refusing WM_NCCREATE skips DestroyWindow: the procedure gets WM_NCDESTROY but no WM_DESTROY.
    if (IsAlive(ref)) FinishWindow(w);
    return nullptr;
  }
  if (!IsAlive(ref)) return nullptr;
  // Read from the window, not from `rect`, since a handler may have moved or resized it meanwhile.
  RECT client = w->window;
  SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!IsAlive(ref)) return nullptr;
  w->client = client;
  if (w->top) SyncSurfaceGeometry(w);
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    // From WM_CREATE on, failure takes the full path, so WM_DESTROY is sent as well.
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsAlive(ref)) return nullptr;
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->client), Height(w->client)));
  if (!IsAlive(ref)) return nullptr;
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
  if (!IsAlive(ref)) return nullptr;
  // Tests the argument, because the bit was removed from `w->style` above.
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsAlive(ref) ? hwnd : nullptr;
}
