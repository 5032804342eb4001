// SetParent: a window moves to another parent (or becomes a top-level window) keeping its
// coordinates relative to the parent.
#include <memory>

#include "platform/core/paint/top_level_surface.h"
#include "platform/core/windows/z_order.h"

HWND SetParent(HWND hwnd, HWND newParent) {
  using namespace platform::core;
  // These checks reject a handle with no window, the desktop, and a target inside w's own subtree.
  // IsDescendantOf counts a window as its own descendant, so w cannot become its own parent
  // either.
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  Window* target = newParent ? FromHandle(newParent) : Desktop();
  if (!target || IsDescendantOf(target, w)) return nullptr;
  const HWND old = HandleOf(w->parent);
  if (target == w->parent) return old;
  const bool visible = (w->style & WS_VISIBLE) != 0;
  if (visible) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Hiding sends messages whose handlers may destroy either window, so both pointers are looked
    // up again from their handles.
    w = FromHandle(hwnd);
    target = newParent ? FromHandle(newParent) : Desktop();
    if (!w || !target) return nullptr;
  }
  // This must come before the parent changes, because UnlinkWindow searches the child list of the
  // current w->parent.
  UnlinkWindow(w);
  if (w->top && target != Desktop()) {
    DestroyTopLevelSurface(w);
    w->top.reset();
  }
  w->parent = target;
  w->owner = nullptr;
  if (target == Desktop() && !w->top) w->top = std::make_unique<TopLevelSurface>();
  LinkWindow(w);
  if (w->top) SyncSurfaceGeometry(w);
  if (visible) {
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return old;
}
