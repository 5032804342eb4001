// Caption buttons of DrawFrameControl: close, minimize and maximize glyphs on a button face.
#include <algorithm>

#include "platform/api/win_constants.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/frame_paint.h"

namespace gdi {

namespace {

// Needs a square box: the close glyph takes both its rows and its columns from the width.
void DrawGlyph(HDC dc, UINT part, const RECT& box, int color) {
  const int s = RectWidth(box);
  switch (part) {
    case DFCS_CAPTIONCLOSE:
      // Two diagonals, two pixels thick.
      for (int i = 0; i < s; ++i) {
        // The bound on i + k drops the second pixel of the last row, which would fall outside the
        // box: with s = 8, row 7 plots k = 0 and stops.
        for (int k = 0; k < 2 && i + k < s; ++k) {
          PlotSysColor(dc, box.left + i + k, box.top + i, color);
          PlotSysColor(dc, box.right - 1 - i - k, box.top + i, color);
        }
      }
      break;
    case DFCS_CAPTIONMIN:
      FillWithSysColor(dc, RECT{box.left, box.bottom - 2, box.left + std::max(2, s * 3 / 4), box.bottom}, color);
      break;
    case DFCS_CAPTIONMAX:
      FillWithSysColor(dc, RECT{box.left, box.top, box.right, box.top + 2}, color);
      FillWithSysColor(dc, RECT{box.left, box.top, box.left + 1, box.bottom}, color);
      FillWithSysColor(dc, RECT{box.right - 1, box.top, box.right, box.bottom}, color);
      FillWithSysColor(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, color);
      break;
    default:
      break;
  }
}

}  // namespace

BOOL DrawFrameCaption(HDC dc, RECT* rect, UINT state) {
  const UINT part = state & 0xFF;
  // DFCS_CAPTIONCLOSE is 0, so a state with no part bits means close. Other parts leave here
  // before anything is painted.
  if (part != DFCS_CAPTIONCLOSE && part != DFCS_CAPTIONMIN && part != DFCS_CAPTIONMAX) return FALSE;
  RECT inner = *rect;
  if (state & DFCS_PUSHED) {
    DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
  } else {
    inner = DrawButtonFace(dc, *rect, state);
  }
  const int side = std::min(RectWidth(*rect), RectHeight(*rect));
  // The margin is a quarter of the shorter side but at least 3 pixels: a 16 x 14 button has side
  // 14, margin 3 and an 8-pixel glyph.
  const int s = std::max(3, side - 2 * std::max(3, side / 4));
  RECT box = CenteredIn(*rect, s, s);
  if (state & DFCS_PUSHED) box = RECT{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
  if (state & DFCS_INACTIVE) {
    // Highlight first, one pixel down and right; the shadow glyph then covers the overlap and
    // leaves a bright rim, the engraved look.
    DrawGlyph(dc, part, RECT{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, COLOR_BTNHIGHLIGHT);
    DrawGlyph(dc, part, box, COLOR_BTNSHADOW);
  } else {
    DrawGlyph(dc, part, box, COLOR_BTNTEXT);
  }
  if (state & DFCS_ADJUSTRECT) *rect = inner;
  return TRUE;
}

}  // namespace gdi
