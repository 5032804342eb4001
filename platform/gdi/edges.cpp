// DrawEdge: the classic 3-D borders. Each layer draws its top and left sides first and its bottom
// and right sides over them, so the top-right and bottom-left corners take the bottom-right colour.
#include "platform/api/win_constants.h"
#include "platform/gdi/coordinates.h"
#include "platform/gdi/frame_paint.h"
#include "platform/gdi/object_registry.h"

namespace {

// System colour indexes, not colour values; they are passed to FillWithSysColor.
struct LayerColors {
  int topLeft;
  int bottomRight;
};

// Shrinks `r` by one pixel on each side drawn, so the next layer lands just inside: with all four
// sides, 0, 0, 10, 10 becomes 1, 1, 9, 9. The shrinking waits until all fills are done, since each
// needs the full rectangle.
void DrawLayer(HDC dc, RECT& r, LayerColors colors, UINT sides) {
  using gdi::FillWithSysColor;
  if (gdi::RectEmpty(r)) return;
  if (sides & BF_TOP) FillWithSysColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, colors.topLeft);
  if (sides & BF_LEFT) FillWithSysColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, colors.topLeft);
  if (sides & BF_BOTTOM) FillWithSysColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, colors.bottomRight);
  if (sides & BF_RIGHT) FillWithSysColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, colors.bottomRight);
  if (sides & BF_LEFT) ++r.left;
  if (sides & BF_TOP) ++r.top;
  if (sides & BF_RIGHT) --r.right;
  if (sides & BF_BOTTOM) --r.bottom;
}

}  // namespace

// Works on a copy, so the caller's rectangle changes only with BF_ADJUST, which hands back the
// area left inside the drawn layers.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (!rect || !gdi::FindDC(dc)) return FALSE;
  RECT r = *rect;
  const bool soft = flags & BF_SOFT;
  const UINT outer = edge & BDR_OUTER;
  const UINT inner = edge & BDR_INNER;
  LayerColors outerColors{};
  LayerColors innerColors{};
  int middle = COLOR_BTNFACE;
  // BF_MONO wins over BF_FLAT, and BF_SOFT matters only when neither is set.
  if (flags & BF_MONO) {
    outerColors = {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    innerColors = {COLOR_WINDOW, COLOR_WINDOW};
    middle = COLOR_WINDOW;
  } else if (flags & BF_FLAT) {
    outerColors = {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    innerColors = {COLOR_BTNFACE, COLOR_BTNFACE};
  } else {
    // Without the raised bit the sunken colours are chosen, even when the layer is absent; that
    // does no harm, as a layer whose bits are zero is not drawn.
    outerColors = (outer & BDR_RAISEDOUTER)
                      ? LayerColors{soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                      : LayerColors{soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    innerColors = (inner & BDR_RAISEDINNER) ? LayerColors{soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}
                                            : LayerColors{soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  }
  const UINT sides = flags & BF_RECT;
  if (outer) DrawLayer(dc, r, outerColors, sides);
  if (inner) DrawLayer(dc, r, innerColors, sides);
  // Fills only what the layers left, so it cannot paint over them.
  if ((flags & BF_MIDDLE) && !gdi::RectEmpty(r)) gdi::FillWithSysColor(dc, r, middle);
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}
