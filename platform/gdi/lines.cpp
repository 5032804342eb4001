// The current position and lines drawn with the selected pen.
#include "platform/gdi/coordinates.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/pen_lines.h"

using gdi::DeviceContext;

// The position is kept in logical coordinates after clamping; old may be null.
BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  if (old) *old = c->State().currentPos;
  c->State().currentPos = POINT{gdi::ClampCoord(x), gdi::ClampCoord(y)};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  const POINT to{gdi::ClampCoord(x), gdi::ClampCoord(y)};
  // Each call starts the dash pattern afresh.
  int phase = 0;
  gdi::DrawPenLine(*c, c->State().pen, c->LogicalToTarget(c->State().currentPos), c->LogicalToTarget(to), phase);
  c->State().currentPos = to;
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !points || count < 2) return FALSE;
  // Shared by all segments, so dashes run on around corners: after a first segment of 10 steps, a
  // PS_DASH pen starts the next at index 10 % 8 = 2.
  int phase = 0;
  for (int i = 0; i + 1 < count; ++i) {
    gdi::DrawPenLine(*c, c->State().pen, c->LogicalToTarget(points[i]), c->LogicalToTarget(points[i + 1]), phase);
  }
  return TRUE;
}
