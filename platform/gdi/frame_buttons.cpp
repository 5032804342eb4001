// Push buttons, check boxes and radio buttons of DrawFrameControl.
#include <algorithm>

#include "platform/api/win_constants.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/frame_paint.h"
#include "platform/gdi/gdi_extensions.h"

namespace gdi {

namespace {

BOOL DrawPushButton(HDC dc, RECT* rect, UINT state) {
  RECT inner = *rect;
  // A checked button is drawn sunken even when it is not held down.
  const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
  if (state & DFCS_MONO) {
    // BDR_OUTER draws one layer, while the EDGE_ styles below draw two. A 20 x 20 button therefore
    // keeps an 18 x 18 inside in mono and 16 x 16 otherwise.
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

// The check mark: seven columns three pixels tall, bottoming out at the third column; on a larger
// screen each of its pixels grows to the screen's scale (nearest neighbour).
constexpr int kCheckMarkSize = 7;

void DrawCheckMark(HDC dc, const RECT& box, int color) {
  static constexpr int kTops[kCheckMarkSize] = {2, 3, 4, 3, 2, 1, 0};
  const int side = ScaledToScreen(kCheckMarkSize);
  const RECT mark = CenteredIn(box, side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int row = y * kCheckMarkSize / side;
      const int top = kTops[x * kCheckMarkSize / side];
      if (row >= top && row < top + 3) PlotSysColor(dc, mark.left + x, mark.top + y, color);
    }
  }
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
    DrawCheckMark(dc, box, ink);
  }
  return TRUE;
}

// 12 x 12: S outer shadow, H outer highlight, D inner dark shadow, L inner light, W inside.
constexpr const char* kRadio[12] = {
    "....SSSS....", "..SSDDDDSS..", ".SDDWWWWDLH.", ".SDWWWWWWLH.", "SDWWWWWWWWLH", "SDWWWWWWWWLH",
    "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SDWWWWWWLH.", ".SLLWWWWLLH.", "..HHLLLLHH..", "....HHHH....",
};
constexpr const char* kRadioDot[4] = {".XX.", "XXXX", "XXXX", ".XX."};

// The radio's cell under pixel (x, y) of a box `side` pixels wide: the classic 12 x 12 picture grown
// to the screen's scale (nearest neighbour), the dot ('X') over it when checked.
char RadioCell(int x, int y, int side, bool checked) {
  constexpr int kSize = 12;
  const int sx = x * kSize / side;
  const int sy = y * kSize / side;
  const int dx = sx - 4;
  const int dy = sy - 4;
  if (checked && dx >= 0 && dx < 4 && dy >= 0 && dy < 4 && kRadioDot[dy][dx] == 'X') return 'X';
  return kRadio[sy][sx];
}

BOOL DrawRadioButton(HDC dc, RECT* rect, UINT state) {
  const int side = ScaledToScreen(12);
  const RECT box = CenteredIn(*rect, side, side);
  if (state & DFCS_BUTTONRADIOMASK) {
    FillWithColor(dc, box, RGB(255, 255, 255));
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (RadioCell(x, y, side, false) != '.') SetPixel(dc, box.left + x, box.top + y, RGB(0, 0, 0));
    return TRUE;
  }
  const int inside = state & (DFCS_INACTIVE | DFCS_PUSHED) ? COLOR_BTNFACE : COLOR_WINDOW;
  const bool flat = state & (DFCS_FLAT | DFCS_MONO);
  const int ring = state & DFCS_MONO ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
  const int ink = state & DFCS_INACTIVE ? COLOR_BTNSHADOW : COLOR_BTNTEXT;
  const bool checked = state & DFCS_CHECKED;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int color = -1;
      switch (RadioCell(x, y, side, checked)) {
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
        case 'X':
          color = ink;
          break;
        default:
          break;
      }
      if (color >= 0) PlotSysColor(dc, box.left + x, box.top + y, color);
    }
  }
  return TRUE;
}

}  // namespace

// The order decides when several bits are set: push first, then radio. DFCS_BUTTONCHECK is 0 and
// cannot be tested, so check boxes are what remains, three-state ones included.
BOOL DrawFrameButton(HDC dc, RECT* rect, UINT state) {
  if (state & DFCS_BUTTONPUSH) return DrawPushButton(dc, rect, state);
  if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
    return DrawRadioButton(dc, rect, state);
  }
  return DrawCheckBox(dc, rect, state);
}

}  // namespace gdi
