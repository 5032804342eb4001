// Window rectangles, coordinate mapping and finding windows by position.
#include "platform/core/windows/hit_test.h"

namespace platform::core {
namespace {

// `w` is visible and holds the point; null when the point goes through it.
Window* Search(Window* w, POINT screen, LRESULT* hit) {
  // Kept because the procedures called below may destroy `w`; the handle is resolved again before
  // `w` is next used.
  const HWND self = w->handle;
  const RECT client = ClientRectOnScreen(w);
  // A disabled top-level window answers for its whole area: no child is searched and no
  // WM_NCHITTEST is sent.
  if (IsTopLevel(w) && (w->style & WS_DISABLED)) {
    *hit = HTCLIENT;
    return w;
  }
  if (PtInRect(&client, screen)) {
    // Handles are copied because a WM_NCHITTEST handler may create, destroy or reorder children
    // while the loop runs.
    std::vector<HWND> children;
    for (const Window* c : w->children) children.push_back(c->handle);
    for (HWND h : children) {
      Window* c = FromHandle(h);
      if (!c || !(c->style & WS_VISIBLE)) continue;
      const RECT r = WindowRectOnScreen(c);
      if (!PtInRect(&r, screen)) continue;
      // Ends the search instead of skipping: siblings beneath a disabled child are not tried, and
      // the parent is asked next.
      if (c->style & WS_DISABLED) break;
      if (Window* found = Search(c, screen, hit)) return found;
      if (!FromHandle(self)) return nullptr;
    }
  }
  *hit = SendMessage(self, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  w = FromHandle(self);
  // Null sends the caller on to the next window below. `hit` has been written by then, so it means
  // something only when a window is returned.
  if (!w || *hit == HTTRANSPARENT) return nullptr;
  return w;
}

}  // namespace

// Tries the top-level windows topmost first and stops at the first whose tree accepts the point.
// The desktop itself is never the answer.
Window* WindowAtPoint(POINT screen, LRESULT* hit) {
  LRESULT ignored = HTNOWHERE;
  if (!hit) hit = &ignored;
  *hit = HTNOWHERE;
  std::vector<HWND> tops;
  for (const Window* t : Desktop()->children) tops.push_back(t->handle);
  for (HWND h : tops) {
    Window* t = FromHandle(h);
    if (!t || !(t->style & WS_VISIBLE)) continue;
    const RECT r = WindowRectOnScreen(t);
    if (!PtInRect(&r, screen)) continue;
    if (Window* found = Search(t, screen, hit)) return found;
  }
  return nullptr;
}

}  // namespace platform::core

using platform::core::FromHandle;
using platform::core::Window;

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  const Window* w = FromHandle(hwnd);
  if (!w || !rect) return FALSE;
  *rect = platform::core::WindowRectOnScreen(w);
  return TRUE;
}

// `client` is stored in the parent's coordinates, so only its size is used: {10,30,110,80} gives
// {0,0,100,50}.
BOOL GetClientRect(HWND hwnd, RECT* rect) {
  const Window* w = FromHandle(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, platform::core::Width(w->client), platform::core::Height(w->client)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  const Window* w = FromHandle(hwnd);
  if (!w || !pt) return FALSE;
  const POINT o = platform::core::ClientOrigin(w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  const Window* w = FromHandle(hwnd);
  if (!w || !pt) return FALSE;
  const POINT o = platform::core::ClientOrigin(w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

// A null handle stands for the screen, with offset zero; a non-null handle that does not resolve
// fails with 0. From client origin (100,50) to (30,70) each point moves by (70,-20).
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  const Window* a = from ? FromHandle(from) : nullptr;
  const Window* b = to ? FromHandle(to) : nullptr;
  if ((from && !a) || (to && !b)) return 0;
  const POINT oa = a ? platform::core::ClientOrigin(a) : POINT{};
  const POINT ob = b ? platform::core::ClientOrigin(b) : POINT{};
  const int dx = oa.x - ob.x;
  const int dy = oa.y - ob.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The offset is returned even when `points` is null. Each half keeps 16 bits, so 0 can also mean
  // that both origins coincide.
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

HWND WindowFromPoint(POINT screenPt) {
  return platform::core::HandleOf(platform::core::WindowAtPoint(screenPt, nullptr));
}

// The child (direct, hidden and disabled ones included) holding the point, else the parent itself
// when the point is inside it, else null.
HWND ChildWindowFromPoint(HWND parent, POINT clientPt) {
  const Window* p = FromHandle(parent);
  if (!p) return nullptr;
  const POINT o = platform::core::ClientOrigin(p);
  const POINT screen{clientPt.x + o.x, clientPt.y + o.y};
  // Topmost child first, so the first match is the uppermost. Only rectangles are compared; no
  // message is sent.
  for (const Window* c : p->children) {
    const RECT r = platform::core::WindowRectOnScreen(c);
    if (PtInRect(&r, screen)) return c->handle;
  }
  // The whole window counts here, frame included, not just the client area.
  const RECT whole = platform::core::WindowRectOnScreen(p);
  return PtInRect(&whole, screen) ? parent : nullptr;
}
