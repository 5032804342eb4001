// The window object behind an HWND, and the lookups every part of the core uses.
// Windows live in a handle table; a destroyed window leaves the table at once (its handle never
// resolves again) while code still running on it keeps the object alive through a shared pointer.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace platform::core {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  int windows = 0;  // live windows of this class: such a class cannot be unregistered
};

struct ScrollBarState {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = 0;
};

// What a frame the platform draws showed when it was last handed to the backend.
struct FrameLook {
  backend::SurfaceId surface = backend::kNoSurface;
  int width = 0;
  int height = 0;
  std::string title;
  bool active = false;
  std::vector<COLORREF> colors;
  friend bool operator==(const FrameLook&, const FrameLook&) = default;
};

// What a top-level window has of its own: the framebuffer it and its descendants are painted into,
// and the backend surface that shows it.
struct TopLevelSurface {
  std::shared_ptr<gdi::PixelBuffer> frame = std::make_shared<gdi::PixelBuffer>();
  backend::SurfaceId id = backend::kNoSurface;
  unsigned flags = 0;
  bool shown = false;
  RECT dirty{};     // framebuffer coordinates not yet presented
  int openDcs = 0;  // contexts drawing into the framebuffer: the caret stays off meanwhile
  FrameLook presentedFrame;
  gdi::PixelBuffer framePixels;  // where that frame was drawn, kept for the next one
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  Window* parent = nullptr;       // the desktop for top-level windows
  Window* owner = nullptr;        // top-level windows only
  std::vector<Window*> children;  // z-order, topmost first
  RECT window{};                  // the parent's client coordinates (screen coordinates for top-level windows)
  RECT client{};                  // same coordinates as `window`
  std::string text;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  std::vector<std::pair<std::string, void*>> props;
  // The state of a system control, kept by its class's procedure; `controlStateOwner` tells whose.
  void* controlState = nullptr;
  const void* controlStateOwner = nullptr;
  ScrollBarState scroll[3];  // SB_HORZ, SB_VERT, SB_CTL

  bool destroying = false;
  bool dead = false;

  gdi::Region update;  // client coordinates
  bool erase = false;
  bool frameDirty = false;
  bool internalPaint = false;
  bool redrawOff = false;    // WM_SETREDRAW(FALSE)
  unsigned validations = 0;  // lets DispatchMessage tell whether a WM_PAINT handler validated

  bool noActivate = false;   // shown or created as a no-activate popup: never becomes active
  HWND lastFocus = nullptr;  // top-level windows: where the focus was when it lost the activation

  std::unique_ptr<TopLevelSurface> top;  // top-level windows only
};

using WindowRef = std::shared_ptr<Window>;

// Null for null, stale and foreign handles.
Window* FromHandle(HWND h);
WindowRef RefFromHandle(HWND h);
inline HWND HandleOf(const Window* w) {
  return w ? w->handle : nullptr;
}
bool IsAlive(const WindowRef& w);

// Allocates a handle and enters the window into the table.
WindowRef NewWindow();
// Takes the window out of the table: its handle is invalid from now on.
void RetireWindow(Window* w);
// Every live window, top-level windows first in z-order, each followed by its descendants.
std::vector<HWND> AllWindows();

Window* Desktop();
void ResetWindowTable();

bool IsTopLevel(const Window* w);
Window* RootOf(Window* w);
bool IsDescendantOf(const Window* w, const Window* ancestor);  // true for w == ancestor
// This window and all its ancestors have WS_VISIBLE.
bool IsShown(const Window* w);
// Visible, and neither it nor an ancestor has painting switched off.
bool IsDrawable(const Window* w);
bool IsEnabledChain(const Window* w);

// Geometry in screen coordinates.
POINT ClientOrigin(const Window* w);
POINT WindowOrigin(const Window* w);
RECT WindowRectOnScreen(const Window* w);
RECT ClientRectOnScreen(const Window* w);
inline int Width(const RECT& r) {
  return r.right - r.left;
}
inline int Height(const RECT& r) {
  return r.bottom - r.top;
}

}  // namespace platform::core
