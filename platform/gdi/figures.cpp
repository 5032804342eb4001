// Figures outlined with the pen and filled with the brush, both through the ROP2 mode.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/pen_lines.h"
#include "platform/gdi/raster.h"

using gdi::BrushSampler;
using gdi::DeviceContext;
using gdi::PixelOp;

namespace {

bool HasPen(const DeviceContext& c) {
  return c.State().pen->style != PS_NULL;
}

// A null pen counts as width 0, which Rectangle and Ellipse read as "no outline".
int PenWidth(const DeviceContext& c) {
  return HasPen(c) ? c.State().pen->width : 0;
}

// The span [x0, x1) of pixel centres inside an ellipse at row y, or an empty span.
std::pair<int, int> EllipseSpan(double cx, double cy, double rx, double ry, int y) {
  // Ellipse passes radii reduced by the pen width, which may be zero or negative; the empty span
  // also avoids dividing by zero below.
  if (rx <= 0 || ry <= 0) return {0, 0};
  const double dy = (y + 0.5 - cy) / ry;
  if (dy * dy >= 1.0) return {0, 0};
  const double half = rx * std::sqrt(1.0 - dy * dy);
  // Pixel x counts when its centre x + 0.5 lies within half of cx. With cx = 5 and half = 2 this
  // gives x0 = 3 and x1 = 7, so pixels 3 to 6.
  const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
  const int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  return x1 > x0 ? std::pair{x0, x1} : std::pair{0, 0};
}

}  // namespace

// The pen frame lies inside the rectangle. Without a pen the interior is one pixel smaller at the
// right and bottom, as the classic call has it.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  const RECT r = gdi::NormalizedRect(c->LogicalToTarget(RECT{left, top, right, bottom}));
  // Nothing to draw counts as success; only an unknown DC fails.
  if (gdi::RectEmpty(r)) return TRUE;
  const PixelOp op = PixelOp::FromRop2(c->State().rop2);
  const int w = PenWidth(*c);
  const RECT inner =
      w > 0 ? RECT{r.left + w, r.top + w, r.right - w, r.bottom - w} : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
  if (!gdi::RectEmpty(inner)) gdi::FillTargetRect(*c, inner, BrushSampler(*c, c->State().brush), op);
  if (w == 0) return TRUE;

  const gdi::PenImpl* pen = c->State().pen;
  if (gdi::PenIsStyled(pen)) {
    int phase = 0;
    // Corners are pixels to draw, hence the - 1: r excludes its right and bottom edges. The first
    // corner is repeated to close the frame.
    const POINT corners[5] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top}};
    for (int i = 0; i < 4; ++i) gdi::DrawPenLine(*c, pen, corners[i], corners[i + 1], phase);
    return TRUE;
  }
  const BrushSampler ink = BrushSampler::Solid(gdi::PenPixel(*c, pen));
  // A pen too thick for the rectangle leaves inner empty or inverted: 5 pixels across with w = 3
  // gives 3 to 2. The strips below would then overlap, so the whole rectangle is inked once.
  if (gdi::RectEmpty(inner)) {
    gdi::FillTargetRect(*c, r, ink, op);
    return TRUE;
  }
  // The top and bottom strips take the full width and the side strips only the rows between. No
  // pixel is painted twice, which matters for modes such as XOR, where a second pass undoes the
  // first.
  gdi::FillTargetRect(*c, RECT{r.left, r.top, r.right, inner.top}, ink, op);
  gdi::FillTargetRect(*c, RECT{r.left, inner.bottom, r.right, r.bottom}, ink, op);
  gdi::FillTargetRect(*c, RECT{r.left, inner.top, inner.left, inner.bottom}, ink, op);
  gdi::FillTargetRect(*c, RECT{inner.right, inner.top, r.right, inner.bottom}, ink, op);
  return TRUE;
}

// Rows of the ellipse inscribed in the rectangle; the outline is what the pen width shaves off.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  const RECT r = gdi::NormalizedRect(c->LogicalToTarget(RECT{left, top, right, bottom}));
  if (gdi::RectEmpty(r) || !c->Target()) return TRUE;
  // Only the rows of this intersection are used, to keep the loop within the clip bounds; the
  // centre and radii still come from the full r.
  const RECT rows = gdi::IntersectRects(r, c->Clip().Bounds());
  if (gdi::RectEmpty(rows)) return TRUE;
  const double cx = (r.left + r.right) / 2.0;
  const double cy = (r.top + r.bottom) / 2.0;
  const double rx = (r.right - r.left) / 2.0;
  const double ry = (r.bottom - r.top) / 2.0;
  const int w = PenWidth(*c);
  const PixelOp op = PixelOp::FromRop2(c->State().rop2);
  const BrushSampler brush(*c, c->State().brush);
  const BrushSampler ink = BrushSampler::Solid(w > 0 ? gdi::PenPixel(*c, c->State().pen) : 0);
  for (int y = rows.top; y < rows.bottom; ++y) {
    const auto [x0, x1] = EllipseSpan(cx, cy, rx, ry, y);
    if (x1 <= x0) continue;
    auto [i0, i1] = w > 0 ? EllipseSpan(cx, cy, rx - w, ry - w, y) : std::pair{x0, x1};
    // Near the top and bottom the inner ellipse has no span. Moving both ends to x1 leaves the
    // brush nothing and lets the left ink strip cover the whole row.
    if (i1 <= i0) i0 = i1 = x1;
    if (i1 > i0) gdi::FillTargetRect(*c, RECT{i0, y, i1, y + 1}, brush, op);
    if (w > 0) {
      gdi::FillTargetRect(*c, RECT{x0, y, i0, y + 1}, ink, op);
      if (i1 < x1) gdi::FillTargetRect(*c, RECT{i1, y, x1, y + 1}, ink, op);
    }
  }
  return TRUE;
}

// Even-odd fill of pixel centres, then the closed outline with the pen.
BOOL Polygon(HDC dc, const POINT* points, int count) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !points || count < 2) return FALSE;
  if (!c->Target()) return TRUE;
  // Mapping happens in a copy, so the caller's points stay as they were.
  std::vector<POINT> pts(points, points + count);
  for (POINT& p : pts) p = c->LogicalToTarget(p);
  LONG top = pts[0].y;
  LONG bottom = pts[0].y;
  for (const POINT& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const RECT clip = c->Clip().Bounds();
  const PixelOp op = PixelOp::FromRop2(c->State().rop2);
  const BrushSampler brush(*c, c->State().brush);
  std::vector<double> xs;
  if (brush.Paints()) {
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y) {
      // Vertices have whole coordinates, so a row centre at y + 0.5 never touches one, and each
      // edge plainly crosses the row or does not.
      const double sy = y + 0.5;
      xs.clear();
      for (int i = 0; i < count; ++i) {
        const POINT& a = pts[i];
        const POINT& b = pts[(i + 1) % count];
        // Edges with both ends on the same side of the row are skipped. That includes horizontal
        // ones, so the division below never sees b.y equal to a.y.
        if ((a.y <= sy) == (b.y <= sy)) continue;
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Both ends round the same way, so a pixel centre exactly on an edge shared by two
        // polygons goes to one of them. Crossings at 2.0 and 5.0 fill pixels 2 to 4. The limits
        // just outside the clip are applied before the cast to int.
        const int x0 = static_cast<int>(std::ceil(std::max<double>(xs[k] - 0.5, clip.left - 1.0)));
        const int x1 = static_cast<int>(std::ceil(std::min<double>(xs[k + 1] - 0.5, clip.right + 1.0)));
        if (x1 > x0) gdi::FillTargetRect(*c, RECT{x0, y, x1, y + 1}, brush, op);
      }
    }
  }
  int phase = 0;
  for (int i = 0; i < count; ++i) gdi::DrawPenLine(*c, c->State().pen, pts[i], pts[(i + 1) % count], phase);
  return TRUE;
}
