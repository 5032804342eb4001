// Invalidation and validation: InvalidateRect, InvalidateRgn, ValidateRect, ValidateRgn,
// GetUpdateRect, GetUpdateRgn, RedrawWindow.
#include "platform/core/paint/paint.h"
#include "platform/core/paint/present.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace platform::core {
namespace {

// When both rectangles are equal there is no frame to paint, and marking it dirty would only cause
// a needless WM_NCPAINT.
bool HasNonClient(const Window* w) {
  return !(w->window == w->client);
}

RECT ClientArea(const Window* w) {
  return RECT{0, 0, Width(w->client), Height(w->client)};
}

// RDW_ALLCHILDREN wins when both flags are given. With neither, children are included unless the
// parent clips them out of its own drawing.
bool IncludesChildren(const Window* w, UINT flags) {
  if (flags & RDW_ALLCHILDREN) return true;
  if (flags & RDW_NOCHILDREN) return false;
  return !(w->style & WS_CLIPCHILDREN);
}

void NoteValidation(Window* w) {
  ++w->validations;
}

void PaintTreeNow(Window* w, bool children, UINT flags);

}  // namespace

// `internalPaint` asks for a WM_PAINT even though the update region is empty.
bool NeedsPaint(const Window* w) {
  return !w->update.Empty() || w->internalPaint;
}

// `frameDirty` is left as it is, because frames are settled by SendNcPaint and not by WM_PAINT.
void ValidateAll(Window* w) {
  w->update.Clear();
  w->erase = false;
  w->internalPaint = false;
  NoteValidation(w);
}

// Updates the window's own state first, then that of its children, and paints last, so handlers
// run only when all regions are settled.
void Redraw(Window* w, const gdi::Region* region, UINT flags) {
  if (!w || w->dead) return;
  // Hidden windows and those not painting take no invalidation (showing them repaints them whole),
  // but validating them still clears what they had.
  const bool drawable = IsDrawable(w);
  if (!drawable && !(flags & RDW_VALIDATE)) return;
  gdi::Region area(ClientArea(w));
  if (region) area.Intersect(*region);

  if ((flags & RDW_INVALIDATE) && drawable) {
    gdi::Region own = area;
    // The parent does not draw under visible children, so their rectangles are cut out. In a
    // client area of 100 by 100 with a child at (0, 0, 50, 100), only the right half is added.
    if (w->style & WS_CLIPCHILDREN) {
      for (const Window* c : w->children) {
        if (c->style & WS_VISIBLE) own.Subtract(c->window);
      }
    }
    if (!own.Empty()) {
      // When children cover the whole area nothing is added, and the parent's erase flag is not
      // set either.
      w->update.Union(own);
      if (flags & RDW_ERASE) w->erase = true;
    }
    if ((flags & RDW_FRAME) && HasNonClient(w)) w->frameDirty = true;
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  }
  if (flags & RDW_VALIDATE) {
    if (region) {
      w->update.Subtract(area);
    } else {
      w->update.Clear();
    }
    // A pending erase survives a partial validation: taking (0, 0, 50, 100) from (0, 0, 100, 100)
    // leaves the right half still to be erased.
    if (w->update.Empty() || (flags & RDW_NOERASE)) w->erase = false;
    if (flags & RDW_NOFRAME) w->frameDirty = false;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    NoteValidation(w);
  }
  if (flags & RDW_NOERASE) w->erase = false;

  if (IncludesChildren(w, flags)) {
    const HWND self = w->handle;
    std::vector<HWND> children;
    for (const Window* c : w->children) children.push_back(c->handle);
    for (HWND h : children) {
      Window* c = FromHandle(h);
      if (!c || !(c->style & WS_VISIBLE) || !area.Intersects(c->window)) continue;
      gdi::Region childArea = area;
      // From the parent's client coordinates to the child's: with the child's client at (20, 20),
      // (10, 10, 60, 60) becomes (-10, -10, 40, 40), and the recursive call clips off the negative
      // part.
      childArea.Offset(-c->client.left, -c->client.top);
      // The parent's area over a child's border is the child's frame.
      if (drawable && (flags & RDW_INVALIDATE) && HasNonClient(c)) {
        // The frame is touched when the area covers more of the child's window than of its client.
        // For a window (20, 20, 80, 80) with a client (22, 22, 78, 78), the area (30, 30, 40, 40)
        // gives the same part for both, while (0, 0, 40, 40) also reaches the border.
        gdi::Region inClient = area;
        inClient.Intersect(c->client);
        gdi::Region inWindow = area;
        inWindow.Intersect(c->window);
        if (!(inClient == inWindow)) c->frameDirty = true;
      }
      // The immediate flags are held back here; the outermost call paints the whole tree once
      // through PaintTreeNow.
      Redraw(c, &childArea, flags & ~(RDW_UPDATENOW | RDW_ERASENOW));
    }
    if (!FromHandle(self)) return;
  }
  if (drawable && (flags & (RDW_UPDATENOW | RDW_ERASENOW))) PaintTreeNow(w, IncludesChildren(w, flags), flags);
}

void InvalidateWhole(Window* w) {
  Redraw(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// RDW_FRAME is left out because the area lies in the parent's client area. Frames of children that
// it touches are marked by Redraw itself.
void InvalidateUncovered(Window* parent, const gdi::Region& area) {
  if (!parent || parent == Desktop() || area.Empty()) return;
  Redraw(parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

namespace {

// Paints the window before its children. Handlers run in between and may destroy any of them, so
// each window is looked up again by its handle before use.
void PaintTreeNow(Window* w, bool children, UINT flags) {
  const HWND self = w->handle;
  if (flags & RDW_UPDATENOW) {
    UpdateWindow(self);
  } else if ((flags & RDW_ERASENOW) && w->erase) {
    EraseNow(w);
  }
  w = FromHandle(self);
  if (!w || !children) return;
  std::vector<HWND> kids;
  for (const Window* c : w->children) kids.push_back(c->handle);
  for (HWND h : kids) {
    Window* c = FromHandle(h);
    if (c && IsDrawable(c)) PaintTreeNow(c, IncludesChildren(c, flags), flags);
  }
}

RECT ScreenToClientRect(const Window* w, const RECT& r) {
  RECT out = r;
  const POINT o = ClientOrigin(w);
  OffsetRect(&out, -o.x, -o.y);
  return out;
}

// The null window of InvalidateRect and friends: every top-level window; rectangles are screen
// coordinates then.
template <class F>
void ForEachTopLevel(F f) {
  // The handles are copied first because `f` can paint at once, and a handler may then create or
  // destroy top-level windows during the loop.
  std::vector<HWND> tops;
  for (const Window* t : Desktop()->children) tops.push_back(t->handle);
  for (HWND h : tops) {
    if (Window* t = FromHandle(h)) f(t);
  }
}

BOOL RedrawRect(HWND hwnd, const RECT* rect, UINT flags) {
  if (!hwnd) {
    ForEachTopLevel([&](Window* t) {
      // RDW_ALLCHILDREN is added for the null window and wins over the RDW_NOCHILDREN that
      // ValidateRect passes.
      if (!rect) return Redraw(t, nullptr, flags | RDW_ALLCHILDREN);
      gdi::Region r(ScreenToClientRect(t, *rect));
      Redraw(t, &r, flags | RDW_ALLCHILDREN);
    });
    return TRUE;
  }
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    Redraw(w, nullptr, flags);
  } else {
    gdi::Region r(*rect);
    Redraw(w, &r, flags);
  }
  return TRUE;
}

const gdi::Region* RegionOf(HRGN rgn) {
  return gdi::RegionOfHandle(rgn);
}

}  // namespace
}  // namespace platform::core

using platform::core::FromHandle;
using platform::core::Redraw;
using platform::core::RedrawRect;
using platform::core::RegionOf;

// A false `erase` does not cancel an erase that an earlier call left pending.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawRect(hwnd, rect, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  auto* w = FromHandle(hwnd);
  // The lookup comes first, so a null window gives FALSE here, while InvalidateRect takes it as
  // all top-level windows.
  if (!w) return FALSE;
  const UINT flags = RDW_INVALIDATE | (erase ? RDW_ERASE : 0);
  if (!region) return RedrawRect(hwnd, nullptr, flags);
  const auto* r = RegionOf(region);
  if (!r) return FALSE;
  Redraw(w, r, flags);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  return RedrawRect(hwnd, rect, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
  auto* w = FromHandle(hwnd);
  if (!w) return FALSE;
  if (!region) return ValidateRect(hwnd, nullptr);
  const auto* r = RegionOf(region);
  if (!r) return FALSE;
  Redraw(w, r, RDW_VALIDATE | RDW_NOCHILDREN);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  auto* w = FromHandle(hwnd);
  if (!w) return FALSE;
  // Erasing sends a message that may destroy the window or change its update region, so the bounds
  // are read afterwards. The region itself is not validated by this call.
  if (erase && w->erase) {
    platform::core::EraseNow(w);
    w = FromHandle(hwnd);
    if (!w) return FALSE;
  }
  const RECT bounds = w->update.Bounds();
  if (rect) *rect = bounds;
  return !IsRectEmpty(&bounds);
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  auto* w = FromHandle(hwnd);
  gdi::Region* target = gdi::RegionOfHandle(region);
  if (!w || !target) return ERROR;
  if (erase && w->erase) {
    platform::core::EraseNow(w);
    w = FromHandle(hwnd);
    if (!w) return ERROR;
  }
  *target = w->update;
  if (w->update.Empty()) return NULLREGION;
  // A region made of exactly one rectangle counts as simple, anything with more as complex.
  return w->update.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  // A region takes precedence and `rect` is then ignored. It also needs a real window, since the
  // null window is handled only by RedrawRect.
  if (region) {
    auto* w = FromHandle(hwnd);
    const auto* r = RegionOf(region);
    if (!w || !r) return FALSE;
    Redraw(w, r, flags);
    return TRUE;
  }
  return RedrawRect(hwnd, rect, flags);
}
