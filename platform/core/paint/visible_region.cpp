/*
 * Works out which part of a window shows in its top-level window's framebuffer. VisibleRegion
 * starts from the window's screen rectangle, cuts it by the framebuffer and by each ancestor's
 * client area, then subtracts the windows that cover it. The two helpers share its zero point, the
 * surface's screen corner: with the surface at (100, 50), screen x 130 becomes 30.
 */
#include "platform/core/paint/visible_region.h"

#include "platform/core/paint/top_level_surface.h"

namespace platform::core {

RECT ScreenToFramebuffer(const Window* top, const RECT& screen) {
  RECT r = screen;
  const RECT s = SurfaceRect(top);
  OffsetRect(&r, -s.left, -s.top);
  return r;
}

POINT FramebufferOrigin(const Window* w, bool wholeWindow) {
  const Window* top = RootOf(const_cast<Window*>(w));
  const RECT s = SurfaceRect(top);
  const POINT o = wholeWindow ? WindowOrigin(w) : ClientOrigin(w);
  return POINT{o.x - s.left, o.y - s.top};
}

gdi::Region VisibleRegion(const Window* w, bool wholeWindow, bool clipChildren) {
  if (!w || !w->parent || !IsDrawable(w)) return gdi::Region();
  const Window* top = RootOf(const_cast<Window*>(w));
  if (!top->top) return gdi::Region();
  const auto fb = [top](const RECT& screen) { return ScreenToFramebuffer(top, screen); };
  gdi::Region r(fb(wholeWindow ? WindowRectOnScreen(w) : ClientRectOnScreen(w)));
  r.Intersect(RECT{0, 0, top->top->frame->Width(), top->top->frame->Height()});
  for (const Window* c = w; c != top; c = c->parent) {
    const Window* p = c->parent;
    r.Intersect(fb(ClientRectOnScreen(p)));
    // Siblings above clip a child only when it asks for it with WS_CLIPSIBLINGS.
    if (!(c->style & WS_CLIPSIBLINGS)) continue;
    for (const Window* sibling : p->children) {
      // Siblings before c in the list lie above it, so the walk stops at c: later ones cover
      // nothing of it.
      if (sibling == c) break;
      if (sibling->style & WS_VISIBLE) r.Subtract(fb(WindowRectOnScreen(sibling)));
    }
  }
  if (clipChildren) {
    for (const Window* child : w->children) {
      if (child->style & WS_VISIBLE) r.Subtract(fb(WindowRectOnScreen(child)));
    }
  }
  return r;
}

}  // namespace platform::core
