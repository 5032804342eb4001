// ScrollWindow: moves the pixels of the client area inside the framebuffer, marks what could not be
// moved for painting, and (without a scroll rectangle) moves the children along.
#include <algorithm>
#include <vector>

#include "platform/core/focus/caret.h"
#include "platform/core/paint/paint.h"
#include "platform/core/paint/present.h"
#include "platform/core/paint/visible_region.h"

namespace platform::core {
namespace {

// Copies the pixels of `dst` (framebuffer coordinates) from dst - (dx, dy), reading before writing.
void CopyPixels(gdi::PixelBuffer& fb, const gdi::Region& dst, int dx, int dy) {
  struct Run {
    int x, y, w;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<Run> runs;
  for (const RECT& r : dst.Rects()) {
    for (int y = r.top; y < r.bottom; ++y) {
      const std::uint32_t* src = fb.Row(y - dy) + (r.left - dx);
      runs.push_back(Run{r.left, y, Width(r), std::vector<std::uint32_t>(src, src + Width(r))});
    }
  }
  for (const Run& run : runs) std::copy(run.pixels.begin(), run.pixels.end(), fb.Row(run.y) + run.x);
}

}  // namespace
}  // namespace platform::core

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return FALSE;
  const RECT client{0, 0, Width(w->client), Height(w->client)};
  RECT area = client;
  if (scrollRect && !IntersectRect(&area, scrollRect, &client)) area = RECT{};
  RECT clip = client;
  if (clipRect && !IntersectRect(&clip, clipRect, &client)) clip = RECT{};
  Window* top = RootOf(w);
  const HWND topHandle = top->handle;
  CaretSuspend(top);

  gdi::Region moved;
  const POINT origin = FramebufferOrigin(w, false);
  if (IsDrawable(w) && top->top) {
    const gdi::Region visible = VisibleRegion(w, false, scrollRect != nullptr);
    gdi::Region src(area);
    src.Offset(origin.x, origin.y);
    src.Intersect(visible);
    moved = src;
    moved.Offset(dx, dy);
    gdi::Region clipFb(clip);
    clipFb.Offset(origin.x, origin.y);
    moved.Intersect(clipFb);
    moved.Intersect(visible);
    CopyPixels(*top->top->frame, moved, dx, dy);
    MarkDirty(top, moved.Bounds());
    moved.Offset(-origin.x, -origin.y);
  }

  if (!scrollRect) {
    std::vector<HWND> children;
    for (const Window* c : w->children) children.push_back(c->handle);
    for (HWND h : children) {
      if (Window* c = FromHandle(h)) {
        SetWindowPos(h, nullptr, c->window.left + dx, c->window.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
      }
    }
    w = FromHandle(hwnd);
    if (!w) {
      CaretResume(FromHandle(topHandle));
      return TRUE;
    }
  }

  // Pending painting inside the area moves with the pixels.
  gdi::Region pending = w->update;
  pending.Intersect(area);
  w->update.Subtract(area);
  pending.Offset(dx, dy);
  pending.Intersect(clip);
  w->update.Union(pending);

  RECT scrolled;
  IntersectRect(&scrolled, &area, &clip);
  gdi::Region exposed(scrolled);
  exposed.Subtract(moved);
  Redraw(w, &exposed, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  CaretResume(FromHandle(topHandle));
  return TRUE;
}
