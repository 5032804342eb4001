/*
 * Paints fills, pixels and dithers through public drawing calls, with small rectangle sums beside
 * them. System colours are looked up by index on every call.
 */
#include "platform/gdi/frame_paint.h"

#include "platform/gdi/sys_colors.h"

namespace gdi {

void FillWithSysColor(HDC dc, const RECT& r, int colorIndex) {
  FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void FillWithColor(HDC dc, const RECT& r, COLORREF color) {
  // SetDCBrushColor returns the previous colour, which is put back after the fill so the caller's
  // DC brush keeps its setting.
  const COLORREF old = SetDCBrushColor(dc, color);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, old);
}

void PlotSysColor(HDC dc, int x, int y, int colorIndex) {
  SetPixel(dc, x, y, GetSysColor(colorIndex));
}

void FillDithered(HDC dc, const RECT& r, int colorA, int colorB) {
  const COLORREF a = GetSysColor(colorA);
  const COLORREF b = GetSysColor(colorB);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) SetPixel(dc, x, y, ((x - r.left + y - r.top) & 1) ? b : a);
}

RECT CenteredIn(const RECT& r, int w, int h) {
  // Odd leftovers go right and below: 7 in 12 leaves 2 pixels before and 3 after.
  const int x = r.left + (RectWidth(r) - w) / 2;
  const int y = r.top + (RectHeight(r) - h) / 2;
  return RECT{x, y, x + w, y + h};
}

RECT Deflated(const RECT& r, int d) {
  return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d};
}

int RectWidth(const RECT& r) {
  return r.right - r.left;
}
int RectHeight(const RECT& r) {
  return r.bottom - r.top;
}

}  // namespace gdi
