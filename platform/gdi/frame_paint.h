// Small painting helpers shared by the 3-D edges, the frame controls and the standard icons.
// They work in logical coordinates through the public calls, so they respect every context state.
#pragma once

#include "platform/gdi/gdi_api.h"

namespace gdi {

void FillWithSysColor(HDC dc, const RECT& r, int colorIndex);
void FillWithColor(HDC dc, const RECT& r, COLORREF color);
void PlotSysColor(HDC dc, int x, int y, int colorIndex);
// A checkerboard of two system colours, aligned to the rectangle (the "pressed and checked" face).
void FillDithered(HDC dc, const RECT& r, int colorA, int colorB);
// A w x h rectangle centred in r (rounded towards the top-left).
RECT CenteredIn(const RECT& r, int w, int h);
RECT Deflated(const RECT& r, int d);
int RectWidth(const RECT& r);
int RectHeight(const RECT& r);

}  // namespace gdi
