// The dotted focus frame: every other pixel of a 1-pixel frame inverted, counted from the
// rectangle's top-left corner, so drawing it again puts the pixels back.
#include <algorithm>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/raster.h"

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  gdi::DeviceContext* c = gdi::FindDC(dc);
  if (!c || !rect) return FALSE;
  const RECT r = gdi::NormalizedRect(c->LogicalToTarget(*rect));
  if (gdi::RectEmpty(r) || !c->Target()) return TRUE;
  const RECT clip = c->Clip().Bounds();
  auto dot = [&](int x, int y) {
    if (((x - r.left) + (y - r.top)) % 2 == 0) gdi::PlotTarget(*c, x, y, 0, gdi::PixelOp::Invert());
  };
  auto row = [&](int y) {
    if (y < clip.top || y >= clip.bottom) return;
    for (int x = std::max(r.left, clip.left); x < std::min(r.right, clip.right); ++x) dot(x, y);
  };
  auto column = [&](int x) {
    if (x < clip.left || x >= clip.right) return;
    for (int y = std::max(r.top + 1, clip.top); y < std::min(r.bottom - 1, clip.bottom); ++y) dot(x, y);
  };
  row(r.top);
  if (r.bottom - r.top > 1) row(r.bottom - 1);
  column(r.left);
  if (r.right - r.left > 1) column(r.right - 1);
  return TRUE;
}
