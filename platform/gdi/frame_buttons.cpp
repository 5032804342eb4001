// Push buttons, check boxes and radio buttons of DrawFrameControl.
#include <algorithm>

#include "platform/api/win_constants.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/frame_paint.h"

namespace gdi {

namespace {

BOOL DrawPushButton(HDC dc, RECT* rect, UINT state) {
  RECT inner = *rect;
  const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
  if (state & DFCS_MONO) {
    DrawEdge(dc, &inner, BDR_OUTER, BF_RECT | BF_MONO | BF_MIDDLE | BF_ADJUST);
  } else if (state & DFCS_FLAT) {
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE | BF_ADJUST);
  } else if (down) {
    DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
  } else {
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
  }
  // Checked but not held down: the dithered face of a latched button.
  if ((state & DFCS_CHECKED) && !(state & DFCS_PUSHED)) FillDithered(dc, inner, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE);
  if (state & DFCS_ADJUSTRECT) *rect = inner;
  return TRUE;
}

// The check mark: seven columns three pixels tall, bottoming out at the third column.
void DrawCheckMark(HDC dc, int x, int y, int color) {
  static constexpr int kTops[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) PlotSysColor(dc, x + c, y + kTops[c] + k, color);
}

BOOL DrawCheckBox(HDC dc, RECT* rect, UINT state) {
  const int size = std::max(0, std::min(RectWidth(*rect), RectHeight(*rect)));
  RECT box = CenteredIn(*rect, size, size);
  const bool threeState = state & DFCS_BUTTON3STATE;
  if (state & DFCS_MONO) {
    DrawEdge(dc, &box, BDR_OUTER, BF_RECT | BF_MONO | BF_ADJUST);
  } else if (state & DFCS_FLAT) {
    DrawEdge(dc, &box, BDR_OUTER, BF_RECT | BF_FLAT | BF_ADJUST);
  } else {
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  }
  const bool greyInside = state & (DFCS_INACTIVE | DFCS_PUSHED);
  if (threeState && (state & DFCS_CHECKED)) {
    FillDithered(dc, box, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE);
  } else {
    FillWithSysColor(dc, box, greyInside ? COLOR_BTNFACE : COLOR_WINDOW);
  }
  if (state & DFCS_CHECKED) {
    const int ink = (state & DFCS_INACTIVE) || threeState ? COLOR_BTNSHADOW : COLOR_BTNTEXT;
    const RECT mark = CenteredIn(box, 7, 7);
    DrawCheckMark(dc, mark.left, mark.top, ink);
  }
  return TRUE;
}

// 12 x 12: S outer shadow, H outer highlight, D inner dark shadow, L inner light, W inside.
constexpr const char* kRadio[12] = {
    "....SSSS....", "..SSDDDDSS..", ".SDDWWWWDLH.", ".SDWWWWWWLH.", "SDWWWWWWWWLH", "SDWWWWWWWWLH",
    "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SDWWWWWWLH.", ".SLLWWWWLLH.", "..HHLLLLHH..", "....HHHH....",
};
constexpr const char* kRadioDot[4] = {".XX.", "XXXX", "XXXX", ".XX."};

BOOL DrawRadioButton(HDC dc, RECT* rect, UINT state) {
  const RECT box = CenteredIn(*rect, 12, 12);
  if (state & DFCS_BUTTONRADIOMASK) {
    FillWithColor(dc, box, RGB(255, 255, 255));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (kRadio[y][x] != '.') SetPixel(dc, box.left + x, box.top + y, RGB(0, 0, 0));
    return TRUE;
  }
  const int inside = state & (DFCS_INACTIVE | DFCS_PUSHED) ? COLOR_BTNFACE : COLOR_WINDOW;
  const bool flat = state & (DFCS_FLAT | DFCS_MONO);
  const int ring = state & DFCS_MONO ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      int color = -1;
      switch (kRadio[y][x]) {
        case 'S':
          color = flat ? ring : COLOR_BTNSHADOW;
          break;
        case 'H':
          color = flat ? ring : COLOR_BTNHIGHLIGHT;
          break;
        case 'D':
          color = flat ? inside : COLOR_3DDKSHADOW;
          break;
        case 'L':
          color = flat ? inside : COLOR_3DLIGHT;
          break;
        case 'W':
          color = inside;
          break;
        default:
          break;
      }
      if (color >= 0) PlotSysColor(dc, box.left + x, box.top + y, color);
    }
  }
  if (state & DFCS_CHECKED) {
    const int ink = state & DFCS_INACTIVE ? COLOR_BTNSHADOW : COLOR_BTNTEXT;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (kRadioDot[y][x] == 'X') PlotSysColor(dc, box.left + 4 + x, box.top + 4 + y, ink);
  }
  return TRUE;
}

}  // namespace

BOOL DrawFrameButton(HDC dc, RECT* rect, UINT state) {
  if (state & DFCS_BUTTONPUSH) return DrawPushButton(dc, rect, state);
  if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
    return DrawRadioButton(dc, rect, state);
  }
  return DrawCheckBox(dc, rect, state);
}

}  // namespace gdi
