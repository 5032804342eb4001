// The application clip. Calls take logical coordinates and convert them with the origins current
// at the time of the call; the clip then stays where it was put when the origins change.
#include "platform/gdi/coordinates.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/region_kind.h"

using gdi::DeviceContext;
using gdi::Region;

namespace {

// Maps logical (0, 0) to the device, giving viewport origin minus window origin: window x 10 and
// viewport x 3 give a shift of -7. The mapping is a pure translation, so this one offset moves a
// whole region.
POINT LogicalShift(const DeviceContext& c) {
  return c.LogicalToDevice(POINT{0, 0});
}

// Built from the stored state on each call, in device coordinates. It ignores the cached clip and
// the temporary text clip.
Region VisibleDeviceArea(const DeviceContext& c) {
  Region area = c.SystemArea();
  if (c.State().clip) area.Intersect(*c.State().clip);
  return area;
}

// The clip is stored unreduced, but the kind returned is that of its overlap with the system area.
// A clip wholly off the surface is therefore kept while the caller is told nothing is visible.
// ClipChanged has to follow the store, or drawing goes on with the cached clip.
int SetClip(DeviceContext& c, Region clip) {
  c.State().clip = std::move(clip);
  c.ClipChanged();
  return gdi::RegionKind(VisibleDeviceArea(c));
}

Region CurrentClipOrArea(const DeviceContext& c) {
  return c.State().clip ? *c.State().clip : c.SystemArea();
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN region) {
  return ExtSelectClipRgn(dc, region, RGN_COPY);
}

int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return ERROR;
  // A null region removes the clip, which only RGN_COPY may do; the combining modes have no
  // operand and fail.
  if (!region) {
    if (mode != RGN_COPY) return ERROR;
    c->State().clip.reset();
    c->ClipChanged();
    return gdi::RegionKind(VisibleDeviceArea(*c));
  }
  const auto* r = gdi::Find<gdi::RegionImpl>(region);
  if (!r) return ERROR;
  // Works on a copy, so the shift to device coordinates leaves the caller's region as it was.
  Region given = r->region;
  const POINT shift = LogicalShift(*c);
  given.Offset(shift.x, shift.y);
  // With no clip set, the combining modes start from the whole system area, so RGN_DIFF cuts a
  // hole in it.
  Region clip = CurrentClipOrArea(*c);
  switch (mode) {
    case RGN_COPY:
      clip = std::move(given);
      break;
    case RGN_AND:
      clip.Intersect(given);
      break;
    case RGN_OR:
      clip.Union(given);
      break;
    case RGN_XOR:
      clip.Xor(given);
      break;
    case RGN_DIFF:
      clip.Subtract(given);
      break;
    default:
      return ERROR;
  }
  return SetClip(*c, std::move(clip));
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return ERROR;
  Region clip = CurrentClipOrArea(*c);
  clip.Subtract(gdi::NormalizedRect(c->LogicalToDevice(RECT{left, top, right, bottom})));
  return SetClip(*c, std::move(clip));
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return ERROR;
  Region clip = CurrentClipOrArea(*c);
  clip.Intersect(gdi::NormalizedRect(c->LogicalToDevice(RECT{left, top, right, bottom})));
  return SetClip(*c, std::move(clip));
}

// The distances are added to the device-space clip as they are. With no clip there is nothing to
// move, and only the current kind is reported.
int OffsetClipRgn(HDC dc, int dx, int dy) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return ERROR;
  if (!c->State().clip) return gdi::RegionKind(VisibleDeviceArea(*c));
  Region clip = *c->State().clip;
  clip.Offset(dx, dy);
  return SetClip(*c, std::move(clip));
}

int GetClipBox(HDC dc, RECT* rect) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !rect) return ERROR;
  const Region area = VisibleDeviceArea(*c);
  if (area.Empty()) {
    *rect = RECT{};
    return NULLREGION;
  }
  const RECT b = area.Bounds();
  const POINT a = c->DeviceToLogical(POINT{b.left, b.top});
  const POINT z = c->DeviceToLogical(POINT{b.right, b.bottom});
  *rect = RECT{a.x, a.y, z.x, z.y};
  return gdi::RegionKind(area);
}

// Returns -1 for a bad handle, 0 with the region untouched when no clip is set, and 1 after a
// copy. The copy is shifted back with the current origins, so a clip set at logical 10 under shift
// 5 (device 15) reads as 7 once the shift is 8.
int GetClipRgn(HDC dc, HRGN region) {
  DeviceContext* c = gdi::FindDC(dc);
  auto* r = gdi::Find<gdi::RegionImpl>(region);
  if (!c || !r) return -1;
  if (!c->State().clip) return 0;
  r->region = *c->State().clip;
  const POINT shift = LogicalShift(*c);
  r->region.Offset(-shift.x, -shift.y);
  return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return FALSE;
  const POINT d = c->LogicalToDevice(POINT{x, y});
  return VisibleDeviceArea(*c).Contains(d.x, d.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rect) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !rect) return FALSE;
  return VisibleDeviceArea(*c).Intersects(gdi::NormalizedRect(c->LogicalToDevice(*rect))) ? TRUE : FALSE;
}
