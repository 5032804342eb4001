// SetWindowPos: WM_WINDOWPOSCHANGING (which may change the request), WM_NCCALCSIZE, the change
// itself with what it uncovers and exposes marked for painting, activation, WM_WINDOWPOSCHANGED.
#include "platform/core/windows/window_pos.h"

#include <algorithm>

#include "platform/core/focus/caret.h"
#include "platform/core/focus/focus_activation.h"
#include "platform/core/paint/paint.h"
#include "platform/core/paint/top_level_surface.h"
#include "platform/core/windows/z_order.h"

namespace platform::core {
namespace {

constexpr int kMaxCoordinate = 32767;

// A window whose client rectangle equals its window rectangle has no frame to paint.
bool HasNonClient(const Window* w) {
  return !(w->window == w->client);
}

// Client rectangle relative to the window rectangle.
RECT ClientInWindow(const RECT& window, const RECT& client) {
  RECT r = client;
  OffsetRect(&r, -window.left, -window.top);
  return r;
}

// Marks only what a resize makes necessary. If the client origin shifts inside the window, or a
// dimension changes that the class redraws for, everything is invalidated; otherwise only newly
// exposed strips are. Growing from 100x50 to 120x50 without CS_HREDRAW exposes x 100 to 120 over
// the full height, and shrinking exposes nothing.
void InvalidateAfterResize(Window* w, const RECT& oldWindow, const RECT& oldClient) {
  if (HasNonClient(w)) w->frameDirty = true;
  const RECT before = ClientInWindow(oldWindow, oldClient);
  const RECT after = ClientInWindow(w->window, w->client);
  const bool widthChanged = Width(before) != Width(after);
  const bool heightChanged = Height(before) != Height(after);
  const UINT classStyle = w->cls ? w->cls->style : 0;
  const bool redrawAll = (before.left != after.left || before.top != after.top) ||
                         (widthChanged && (classStyle & CS_HREDRAW)) || (heightChanged && (classStyle & CS_VREDRAW));
  if (redrawAll) {
    Redraw(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    return;
  }
  gdi::Region exposed(RECT{0, 0, Width(after), Height(after)});
  exposed.Subtract(RECT{0, 0, Width(before), Height(before)});
  if (!exposed.Empty()) Redraw(w, &exposed, RDW_INVALIDATE | RDW_ERASE);
}

}  // namespace

BOOL SetWindowPosFrom(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags, bool fromBackend) {
  // The counted reference keeps the Window object readable even if a message handler destroys the
  // window. That is why IsAlive(w) is tested after the sends below instead of looking the handle
  // up again.
  WindowRef w = RefFromHandle(hwnd);
  if (!w || w.get() == Desktop()) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  // Sizes and positions fit in the 16 bits that mouse messages and WM_SIZE carry.
  const auto coordinate = [](int v) { return std::clamp(v, -kMaxCoordinate, kMaxCoordinate); };
  WINDOWPOS wp{hwnd,
               insertAfter,
               coordinate(x),
               coordinate(y),
               std::clamp(cx, 0, kMaxCoordinate),
               std::clamp(cy, 0, kMaxCoordinate),
               flags};
  // Coordinates the caller asked to ignore are replaced with the current ones, so the
  // WM_WINDOWPOSCHANGING handler sees the real position and size.
  if (flags & SWP_NOMOVE) {
    wp.x = w->window.left;
    wp.y = w->window.top;
  }
  if (flags & SWP_NOSIZE) {
    wp.cx = Width(w->window);
    wp.cy = Height(w->window);
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!IsAlive(w)) return FALSE;
  }
  // The handler may have edited wp, so the flags are read back from it and the caller's originals
  // no longer count. The two client bits are results worked out further down, so they are dropped
  // here.
  flags = wp.flags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
  const RECT oldWindow = w->window;
  const RECT oldClient = w->client;
  RECT newWindow = oldWindow;
  // The move comes first and shifts the whole rectangle, so the new right and bottom edges are
  // measured from the moved left and top.
  if (!(flags & SWP_NOMOVE)) OffsetRect(&newWindow, wp.x - oldWindow.left, wp.y - oldWindow.top);
  if (!(flags & SWP_NOSIZE)) {
    // The size is clamped a second time because the handler may have written values outside the
    // range.
    newWindow.right = newWindow.left + std::clamp(wp.cx, 0, kMaxCoordinate);
    newWindow.bottom = newWindow.top + std::clamp(wp.cy, 0, kMaxCoordinate);
  }
  const bool moved = newWindow.left != oldWindow.left || newWindow.top != oldWindow.top;
  const bool sized = Width(newWindow) != Width(oldWindow) || Height(newWindow) != Height(oldWindow);
  RECT newClient = oldClient;
  if (moved || sized || (flags & SWP_FRAMECHANGED)) {
    // The handler receives the new window, old window and old client rectangles, and leaves the
    // new client rectangle in rgrc[0]. Without a move, a resize or SWP_FRAMECHANGED the old client
    // rectangle is kept.
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = newWindow;
    params.rgrc[1] = oldWindow;
    params.rgrc[2] = oldClient;
    params.lppos = &wp;
    SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!IsAlive(w)) return FALSE;
    newClient = params.rgrc[0];
  }
  // Both are true only for a real change of visibility, so showing a window that is already
  // visible is not treated as a show.
  const bool showing = (flags & SWP_SHOWWINDOW) && !wasVisible;
  const bool hiding = (flags & SWP_HIDEWINDOW) && wasVisible;
  const bool topLevel = IsTopLevel(w.get());
  // A caption-less top-level window first shown without activation is a popup (a drop-down, a
  // tooltip) and stays one for life: clicks and later activating shows leave the activation and the
  // focus where they are. Popups rely on this; windows with a title bar may be activated later.
  if (showing && topLevel && (flags & SWP_NOACTIVATE) && (w->style & WS_CAPTION) != WS_CAPTION) w->noActivate = true;

  // The caret of the whole root window is suspended while geometry, order and invalidation change,
  // and resumed once they agree again. No return may be added between the two calls.
  Window* root = RootOf(w.get());
  CaretSuspend(root);
  w->window = newWindow;
  w->client = newClient;
  const bool restacked = !(flags & SWP_NOZORDER) && PlaceInZOrder(w.get(), wp.hwndInsertAfter);
  if (showing) w->style |= WS_VISIBLE;
  if (hiding) w->style &= ~WS_VISIBLE;
  if (topLevel) {
    SyncSurfaceGeometry(w.get(), fromBackend);
    SyncSurfaceFlags(w.get());  // a new frame kind or stay-on-top status needs a new surface
  }
  // The WINDOWPOS sent with WM_WINDOWPOSCHANGED tells the receiver whether the client area moved
  // or changed size, compared in the parent's coordinates.
  const bool clientMoved = newClient.left != oldClient.left || newClient.top != oldClient.top;
  const bool clientSized = Width(newClient) != Width(oldClient) || Height(newClient) != Height(oldClient);
  if (!clientMoved) wp.flags |= SWP_NOCLIENTMOVE;
  if (!clientSized) wp.flags |= SWP_NOCLIENTSIZE;

  if (!(flags & SWP_NOREDRAW)) {
    Window* parent = w->parent;
    if (showing) {
      InvalidateWhole(w.get());
    } else if (hiding) {
      InvalidateUncovered(parent, gdi::Region(oldWindow));
    } else if (wasVisible) {
      // A moved child is repainted whole at its new place, which also covers a simultaneous
      // resize. A top-level window that only moves has none of its own content invalidated.
      if (moved && !topLevel) {
        InvalidateWhole(w.get());
      } else if (sized || (flags & SWP_FRAMECHANGED)) {
        InvalidateAfterResize(w.get(), oldWindow, oldClient);
      }
      if (moved || sized) {
        // Only the part of the old rectangle that the new one leaves free goes to the parent. A
        // window spanning x 0 to 100 that moves right by 30 uncovers x 0 to 30.
        gdi::Region uncovered(oldWindow);
        uncovered.Subtract(newWindow);
        InvalidateUncovered(parent, uncovered);
      }
      // A child's new place among its siblings changes who covers whom, so its whole area is
      // invalidated through the parent.
      if (restacked && !topLevel) InvalidateUncovered(parent, gdi::Region(newWindow));
    }
  } else if (flags & SWP_FRAMECHANGED) {
    if (HasNonClient(w.get())) w->frameDirty = true;
  }
  CaretResume(root);

  if (topLevel && (showing || hiding)) {
    ShowTopLevelSurface(w.get(), showing, false);
    if (showing) SyncSurfaceStack(w.get());
  }
  if (hiding && IsAlive(w)) LeaveWindow(w.get());
  // This does not require the window to be newly shown: any call without SWP_NOACTIVATE on a
  // visible top-level window reaches ActivateWindow.
  if (topLevel && !(flags & SWP_NOACTIVATE) && !hiding && IsAlive(w) && (w->style & WS_VISIBLE)) {
    ActivateWindow(w.get(), WA_ACTIVE);
  }
  // The change has already been made, so a window that died during showing or activation still
  // counts as success, but gets no WM_WINDOWPOSCHANGED.
  if (!IsAlive(w)) return TRUE;

  const bool changed = moved || sized || restacked || showing || hiding || (flags & SWP_FRAMECHANGED);
  if (changed) SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  return TRUE;
}

}  // namespace platform::core

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return platform::core::SetWindowPosFrom(hwnd, insertAfter, x, y, cx, cy, flags, false);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // The null insert-after has no effect, since SWP_NOZORDER skips the restacking.
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  // SWP_NOACTIVATE is left out, so a visible top-level window is activated as well as raised.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
