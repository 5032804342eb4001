// ScrollWindow: moves the pixels of the client area inside the framebuffer, marks what could not be
// moved for painting, and (without a scroll rectangle) moves the children along.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/focus/caret.h"
#include "platform/core/paint/paint.h"
#include "platform/core/paint/present.h"
#include "platform/core/paint/visible_region.h"

namespace platform::core {
namespace {

// One row of a band of `dst`: along the row from its far end when the move is sideways.
void CopyRow(gdi::PixelBuffer& fb, const RECT* first, const RECT* last, int y, int dx, int dy) {
  const auto copy = [&](const RECT& r) {
    const std::uint32_t* src = fb.Row(y - dy) + (r.left - dx);
    std::memmove(fb.Row(y) + r.left, src, static_cast<std::size_t>(Width(r)) * sizeof(std::uint32_t));
  };
  if (dx > 0) {
    for (const RECT* r = last; r != first;) copy(*--r);
  } else {
    for (const RECT* r = first; r != last; ++r) copy(*r);
  }
}

// The rectangles [first, last) share their top and bottom: a band, copied row by row.
void CopyBand(gdi::PixelBuffer& fb, const RECT* first, const RECT* last, int dx, int dy) {
  if (dy > 0) {
    for (int y = first->bottom; y-- > first->top;) CopyRow(fb, first, last, y, dx, dy);
  } else {
    for (int y = first->top; y < first->bottom; ++y) CopyRow(fb, first, last, y, dx, dy);
  }
}

// Copies the pixels of `dst` (framebuffer coordinates) from dst - (dx, dy) in place, in the order
// that reads every source row before it is written: from the far side of the move first.
void CopyPixels(gdi::PixelBuffer& fb, const gdi::Region& dst, int dx, int dy) {
  const RECT* begin = dst.Rects().data();
  const RECT* end = begin + dst.Rects().size();
  if (dy > 0) {
    for (const RECT* last = end; last != begin;) {
      const RECT* first = last - 1;
      while (first != begin && (first - 1)->top == first->top) --first;
      CopyBand(fb, first, last, dx, dy);
      last = first;
    }
  } else {
    for (const RECT* first = begin; first != end;) {
      const RECT* last = first + 1;
      while (last != end && last->top == first->top) ++last;
      CopyBand(fb, first, last, dx, dy);
      first = last;
    }
  }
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
