// Pen lines in target coordinates, shared by LineTo, Polyline, Polygon and Rectangle.
#pragma once

#include "platform/gdi/device_context.h"

namespace gdi {

// From a to b, b itself excluded. `phase` carries the dash pattern on to the next segment.
void DrawPenLine(DeviceContext& dc, const PenImpl* pen, POINT a, POINT b, int& phase);

// Whether a pen draws with a dash pattern (styles other than solid draw as solid when wide).
bool PenIsStyled(const PenImpl* pen);

}  // namespace gdi
