// Rectangles and regions filled with brushes, pattern blits, single pixels.
#include <algorithm>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/raster.h"

using gdi::BrushSampler;
using gdi::DeviceContext;
using gdi::PixelOp;

namespace {

void FillLogicalRect(DeviceContext& c, const RECT& r, const BrushSampler& brush, PixelOp op) {
  gdi::FillTargetRect(c, c.LogicalToTarget(r), brush, op);
}

// Treats the mapping as a pure shift: wherever logical (0, 0) lands is the offset for the whole
// region. It works on a copy, so the region object keeps its logical coordinates.
gdi::Region TargetRegion(DeviceContext& c, const gdi::Region& logical) {
  gdi::Region r = logical;
  const POINT shift = c.LogicalToTarget(POINT{0, 0});
  r.Offset(shift.x, shift.y);
  return r;
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* c = gdi::FindDC(dc);
  const gdi::BrushImpl* b = gdi::ResolveBrush(brush);
  if (!c || !rect || !b) return 0;
  // Uses a plain copy, so the DC's ROP2 mode plays no part here, unlike in Rectangle and Ellipse.
  FillLogicalRect(*c, *rect, BrushSampler(*c, b), PixelOp::Copy());
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* c = gdi::FindDC(dc);
  const gdi::BrushImpl* b = gdi::ResolveBrush(brush);
  if (!c || !rect || !b) return 0;
  // Mapped before the frame is built, so the border is one target pixel thick.
  const RECT r = c->LogicalToTarget(*rect);
  if (gdi::RectEmpty(r)) return 1;
  const BrushSampler s(*c, b);
  const PixelOp op = PixelOp::Copy();
  gdi::FillTargetRect(*c, RECT{r.left, r.top, r.right, r.top + 1}, s, op);
  // A rectangle one pixel high has the same top and bottom row, which is then drawn once. The
  // columns below leave out the corners already covered by the rows.
  if (r.bottom - r.top > 1) gdi::FillTargetRect(*c, RECT{r.left, r.bottom - 1, r.right, r.bottom}, s, op);
  gdi::FillTargetRect(*c, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, s, op);
  if (r.right - r.left > 1) gdi::FillTargetRect(*c, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, s, op);
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !rect) return FALSE;
  FillLogicalRect(*c, *rect, BrushSampler::Solid(0), PixelOp::Invert());
  return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop) {
  DeviceContext* c = gdi::FindDC(dc);
  // There is no source bitmap in this call, so operations that need one are refused.
  if (!c || gdi::Rop3UsesSource(rop)) return FALSE;
  // A negative width or height extends left or up: x = 10 with w = -4 becomes 6 to 10.
  const RECT r = gdi::NormalizedRect(RECT{x, y, gdi::AddCoord(x, w), gdi::AddCoord(y, h)});
  // Operations that ignore the pattern still paint where the brush is hollow.
  const BrushSampler brush = gdi::Rop3UsesPattern(rop) ? BrushSampler(*c, c->State().brush) : BrushSampler::Solid(0);
  FillLogicalRect(*c, r, brush, PixelOp::FromRop3(rop));
  return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  DeviceContext* c = gdi::FindDC(dc);
  const auto* r = gdi::Find<gdi::RegionImpl>(region);
  const gdi::BrushImpl* b = gdi::ResolveBrush(brush);
  if (!c || !r || !b) return FALSE;
  const BrushSampler s(*c, b);
  const gdi::Region target = TargetRegion(*c, r->region);
  for (const RECT& part : target.Rects()) gdi::FillTargetRect(*c, part, s, PixelOp::Copy());
  return TRUE;
}

// The frame is what the region loses when eroded by w pixels across and h pixels down.
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
  DeviceContext* c = gdi::FindDC(dc);
  const auto* r = gdi::Find<gdi::RegionImpl>(region);
  const gdi::BrushImpl* b = gdi::ResolveBrush(brush);
  if (!c || !r || !b || width <= 0 || height <= 0) return FALSE;
  const RECT box = r->region.Bounds();
  // Shifting a region by the full width of its bounds already moves it clear of itself, so larger
  // values change nothing and would only lengthen the loops.
  width = std::min<int>(width, box.right - box.left);
  height = std::min<int>(height, box.bottom - box.top);
  gdi::Region inner = r->region;
  // A pixel stays in inner only if its neighbours at every distance up to width, left and right,
  // are in the region too. Testing each distance catches gaps narrower than the frame. A 10 x 10
  // square with width 2 keeps columns 2 to 7.
  for (int k = 1; k <= width && !inner.Empty(); ++k) {
    for (int dir : {-1, 1}) {
      gdi::Region shifted = r->region;
      shifted.Offset(k * dir, 0);
      inner.Intersect(shifted);
    }
  }
  for (int k = 1; k <= height && !inner.Empty(); ++k) {
    for (int dir : {-1, 1}) {
      // The shifted copy starts from the original region, not from inner; otherwise the erosion
      // would add up from step to step.
      gdi::Region shifted = r->region;
      shifted.Offset(0, k * dir);
      inner.Intersect(shifted);
    }
  }
  gdi::Region frame = r->region;
  frame.Subtract(inner);
  const BrushSampler s(*c, b);
  const gdi::Region target = TargetRegion(*c, frame);
  for (const RECT& part : target.Rects()) gdi::FillTargetRect(*c, part, s, PixelOp::Copy());
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return CLR_INVALID;
  const POINT p = c->LogicalToTarget(POINT{x, y});
  if (!gdi::TargetVisible(*c, p.x, p.y)) return CLR_INVALID;
  gdi::PlotTarget(*c, p.x, p.y, gdi::PixelFromColor(color), PixelOp::Copy());
  // Returns the requested colour without its top byte; the pixel is not read back.
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return CLR_INVALID;
  const POINT p = c->LogicalToTarget(POINT{x, y});
  // Clipped pixels answer CLR_INVALID as well, and the test must come before the target is read.
  if (!gdi::TargetVisible(*c, p.x, p.y)) return CLR_INVALID;
  return gdi::ColorFromPixel(c->Target()->At(p.x, p.y));
}
