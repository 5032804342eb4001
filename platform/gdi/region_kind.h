// The classic answer to "what kind of region is this": NULLREGION, SIMPLEREGION or COMPLEXREGION.
#pragma once

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/region.h"

namespace gdi {

inline int RegionKind(const Region& r) {
  if (r.Empty()) return NULLREGION;
  return r.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace gdi
