#include "platform/gdi/frame_controls.h"

#include "platform/api/win_constants.h"
#include "platform/gdi/coordinates.h"
#include "platform/gdi/frame_paint.h"
#include "platform/gdi/object_registry.h"

namespace gdi {

// Pushed faces are flat with a shadow line (scroll and caption buttons) or sunken (push buttons,
// which call DrawEdge themselves).
RECT DrawButtonFace(HDC dc, const RECT& r, UINT state) {
  RECT inner = r;
  if (state & DFCS_MONO) {
    DrawEdge(dc, &inner, BDR_OUTER, BF_RECT | BF_MONO | BF_ADJUST);
    FillWithSysColor(dc, inner, COLOR_BTNFACE);
  } else if (state & (DFCS_PUSHED | DFCS_FLAT)) {
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE | BF_ADJUST);
  } else {
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  }
  return inner;
}

}  // namespace gdi

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
  if (!rect || !gdi::FindDC(dc)) return FALSE;
  switch (type) {
    case DFC_BUTTON:
      return gdi::DrawFrameButton(dc, rect, state);
    case DFC_SCROLL:
      return gdi::DrawFrameScroll(dc, rect, state);
    case DFC_CAPTION:
      return gdi::DrawFrameCaption(dc, rect, state);
    default:
      return FALSE;
  }
}
