// Scroll bar arrows, the combo box button and the size grip of DrawFrameControl.
#include <algorithm>

#include "platform/api/win_constants.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/frame_paint.h"
#include "platform/gdi/gdi_extensions.h"

namespace gdi {

namespace {

enum class Direction { Up, Down, Left, Right };

// A solid triangle pointing `dir` with its bounding box at (x, y); n + 1 rows of 1, 3, 5, ... pixels.
void DrawArrow(HDC dc, int x, int y, int n, Direction dir, int color) {
  for (int i = 0; i <= n; ++i) {
    // Half the thickness of this row, or of this column for left and right arrows. With n = 3, Up
    // and Left grow through 1, 3, 5, 7 pixels and the others shrink from 7 to 1.
    const int half = dir == Direction::Up || dir == Direction::Left ? i : n - i;
    if (dir == Direction::Up || dir == Direction::Down) {
      FillWithSysColor(dc, RECT{x + n - half, y + i, x + n + half + 1, y + i + 1}, color);
    } else {
      FillWithSysColor(dc, RECT{x + i, y + n - half, x + i + 1, y + n + half + 1}, color);
    }
  }
}

void DrawSizeGrip(HDC dc, const RECT& r) {
  FillWithSysColor(dc, r, COLOR_BTNFACE);
  const int size = std::min(RectWidth(r), RectHeight(r));
  // Diagonal lines from the bottom-right corner: highlight, shadow, shadow, gap.
  for (int y = r.bottom - size; y < r.bottom; ++y) {
    for (int x = r.right - size; x < r.right; ++x) {
      // Steps from the bottom-right corner, equal along each diagonal. Thus d = 1 is highlight, 2
      // and 3 are shadow, 4 is a gap and 5 is highlight again.
      const int d = (r.right - 1 - x) + (r.bottom - 1 - y);
      // The corner pixel keeps the face colour, and cutting at size leaves a triangle.
      if (d == 0 || d >= size) continue;
      const int phase = (d - 1) % 4;
      if (phase == 0) PlotSysColor(dc, x, y, COLOR_BTNHIGHLIGHT);
      if (phase == 1 || phase == 2) PlotSysColor(dc, x, y, COLOR_BTNSHADOW);
    }
  }
}

}  // namespace

BOOL DrawFrameScroll(HDC dc, RECT* rect, UINT state) {
  const UINT part = state & 0xFF;
  if (part == DFCS_SCROLLSIZEGRIP) {
    DrawSizeGrip(dc, *rect);
    return TRUE;
  }
  Direction dir;
  switch (part) {
    case DFCS_SCROLLUP:
      dir = Direction::Up;
      break;
    case DFCS_SCROLLDOWN:
    case DFCS_SCROLLCOMBOBOX:
      dir = Direction::Down;
      break;
    case DFCS_SCROLLLEFT:
      dir = Direction::Left;
      break;
    case DFCS_SCROLLRIGHT:
      dir = Direction::Right;
      break;
    default:
      return FALSE;
  }
  const RECT inner = DrawButtonFace(dc, *rect, state);
  // The arrow grows with the button; the room kept around it grows with the screen's scale.
  const int n = std::max(1, (std::min(RectWidth(*rect), RectHeight(*rect)) - ScaledToScreen(4)) / 4);
  const bool vertical = dir == Direction::Up || dir == Direction::Down;
  const RECT box = CenteredIn(*rect, vertical ? 2 * n + 1 : n + 1, vertical ? n + 1 : 2 * n + 1);
  const int shift = state & DFCS_PUSHED ? 1 : 0;
  if (state & DFCS_INACTIVE) {
    DrawArrow(dc, box.left + 1, box.top + 1, n, dir, COLOR_BTNHIGHLIGHT);
    DrawArrow(dc, box.left, box.top, n, dir, COLOR_BTNSHADOW);
  } else {
    DrawArrow(dc, box.left + shift, box.top + shift, n, dir, COLOR_BTNTEXT);
  }
  if (state & DFCS_ADJUSTRECT) *rect = inner;
  return TRUE;
}

}  // namespace gdi
