// HRGN: region objects and their set algebra.
#include "platform/gdi/coordinates.h"
#include "platform/gdi/gdi_extensions.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region_kind.h"

using gdi::Region;
using gdi::RegionImpl;

// The pointer leads into the object behind the handle, so changes made through it change that
// HRGN, and it is good only as long as that object lives. A handle that finds no region gives
// null.
gdi::Region* gdi::RegionOfHandle(HRGN handle) {
  RegionImpl* r = Find<RegionImpl>(handle);
  return r ? &r->region : nullptr;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto* r = new RegionImpl;
  r->region = Region(gdi::NormalizedRect(RECT{left, top, right, bottom}));
  return r;
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

// Only RGN_COPY may come without a second region, and `rb` is read in no other case than the four
// modes that need it. The destination must already be a region, because its contents are replaced
// and no new object is made.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  RegionImpl* d = gdi::Find<RegionImpl>(dst);
  const RegionImpl* ra = gdi::Find<RegionImpl>(a);
  const RegionImpl* rb = gdi::Find<RegionImpl>(b);
  if (!d || !ra || (mode != RGN_COPY && !rb)) return ERROR;
  // The work is done on a copy, so `dst` may be the same handle as `a` or `b`.
  Region result = ra->region;
  switch (mode) {
    case RGN_AND:
      result.Intersect(rb->region);
      break;
    case RGN_OR:
      result.Union(rb->region);
      break;
    case RGN_XOR:
      result.Xor(rb->region);
      break;
    case RGN_DIFF:
      result.Subtract(rb->region);
      break;
    case RGN_COPY:
      break;
    default:
      return ERROR;
  }
  // Reached only with a known mode, so after ERROR the destination still holds its old region.
  d->region = std::move(result);
  return gdi::RegionKind(d->region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  RegionImpl* r = gdi::Find<RegionImpl>(region);
  if (!r) return FALSE;
  r->region = Region(gdi::NormalizedRect(RECT{left, top, right, bottom}));
  return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
  RegionImpl* r = gdi::Find<RegionImpl>(region);
  if (!r) return ERROR;
  r->region.Offset(dx, dy);
  return gdi::RegionKind(r->region);
}

// An empty region is no error: the box becomes an empty RECT and the result is NULLREGION. ERROR
// leaves the box unwritten.
int GetRgnBox(HRGN region, RECT* box) {
  const RegionImpl* r = gdi::Find<RegionImpl>(region);
  if (!r || !box) return ERROR;
  *box = r->region.Bounds();
  return gdi::RegionKind(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const RegionImpl* r = gdi::Find<RegionImpl>(region);
  return r && r->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  const RegionImpl* r = gdi::Find<RegionImpl>(region);
  return r && rect && r->region.Intersects(gdi::NormalizedRect(*rect)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const RegionImpl* ra = gdi::Find<RegionImpl>(a);
  const RegionImpl* rb = gdi::Find<RegionImpl>(b);
  return ra && rb && ra->region == rb->region ? TRUE : FALSE;
}
