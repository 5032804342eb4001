// Viewport, window and brush origins.
#include "platform/gdi/coordinates.h"
#include "platform/gdi/device_context.h"

namespace {

// The member pointer picks which origin to change. The previous value is handed out before the
// overwrite, and the new one is clamped to the coordinate limit. The cached clip needs no reset,
// because it does not depend on these origins.
BOOL SetOrigin(HDC dc, POINT gdi::DcState::*member, int x, int y, POINT* old) {
  gdi::DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  POINT& p = c->State().*member;
  if (old) *old = p;
  p = POINT{gdi::ClampCoord(x), gdi::ClampCoord(y)};
  return TRUE;
}

BOOL GetOrigin(HDC dc, POINT gdi::DcState::*member, POINT* out) {
  gdi::DeviceContext* c = gdi::FindDC(dc);
  if (!c || !out) return FALSE;
  *out = c->State().*member;
  return TRUE;
}

}  // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  return SetOrigin(dc, &gdi::DcState::viewportOrg, x, y, old);
}
BOOL GetViewportOrgEx(HDC dc, POINT* out) {
  return GetOrigin(dc, &gdi::DcState::viewportOrg, out);
}

// The sum saturates in 64 bits, so repeated offsets stop at the limit instead of wrapping.
// SetViewportOrgEx then reports the origin from before the move through old.
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  gdi::DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  const POINT p = c->State().viewportOrg;
  return SetViewportOrgEx(dc, gdi::AddCoord(p.x, dx), gdi::AddCoord(p.y, dy), old);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) {
  return SetOrigin(dc, &gdi::DcState::windowOrg, x, y, old);
}
BOOL GetWindowOrgEx(HDC dc, POINT* out) {
  return GetOrigin(dc, &gdi::DcState::windowOrg, out);
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) {
  return SetOrigin(dc, &gdi::DcState::brushOrg, x, y, old);
}
