/*
 * Draws a bar from its layout and look: both arrows, then the track in one piece, or in two with
 * the thumb between them. PaintBarOf gathers that input by joining the stored values with what the
 * tracker reports about a press, and PaintBar does the drawing without reading either. Nothing is
 * kept between calls.
 */
#include "platform/controls/scrollbar/scroll_paint.h"

#include <array>
#include <cstdint>

#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/scrollbar/scroll_tracker.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace scrollbar {
namespace {

// A COLORREF holds red in its low byte, a 32-bit bitmap pixel holds blue there: 0x030201 becomes
// 0x010203.
std::uint32_t PixelOf(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

// A checkerboard of two colours, aligned to the context's brush origin.
void FillDithered(HDC dc, const RECT& r, COLORREF a, COLORREF b) {
  if (IsRectEmpty(&r) != FALSE) return;
  std::array<std::uint32_t, 64> bits{};
  for (int y = 0; y < 8; ++y) {
    // The parity of x + y picks the colour: (0,0) and (1,1) get a, (1,0) and (0,1) get b. The side
    // of 8 is even, so the pattern continues unbroken from tile to tile.
    for (int x = 0; x < 8; ++x) bits[static_cast<std::size_t>(y * 8 + x)] = PixelOf(((x + y) % 2 == 0) ? a : b);
  }
  HBITMAP pattern = CreateBitmap(8, 8, 1, 32, bits.data());
  HBRUSH brush = pattern != nullptr ? CreatePatternBrush(pattern) : nullptr;
  if (brush != nullptr) {
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  } else {
    // If the bitmap or brush cannot be made, the track is filled plainly. The system owns this
    // brush, so it is not deleted.
    FillRect(dc, &r, GetSysColorBrush(COLOR_SCROLLBAR));
  }
  if (pattern != nullptr) DeleteObject(pattern);
}

void PaintArrow(HDC dc, RECT r, bool vertical, bool down, bool inactive, bool pushed) {
  if (IsRectEmpty(&r) != FALSE) return;
  UINT state = vertical ? (down ? DFCS_SCROLLDOWN : DFCS_SCROLLUP) : (down ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT);
  if (inactive) state |= DFCS_INACTIVE;
  // An inactive arrow is never drawn pushed, even if it is named as the pressed part.
  if (pushed && !inactive) state |= DFCS_PUSHED | DFCS_FLAT;
  DrawFrameControl(dc, &r, DFC_SCROLL, state);
}

void PaintTrackPiece(HDC dc, const RECT& r, const BarLook& look, bool pressed) {
  if (pressed) {
    FillDithered(dc, r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DSHADOW));
  } else if (look.trackBrush != nullptr) {
    FillRect(dc, &r, look.trackBrush);
  } else {
    FillDithered(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_SCROLLBAR));
  }
}

}  // namespace

void PaintBar(HDC dc, const BarLayout& l, const BarLook& look) {
  // An arrow is inactive when the bar is disabled, when there is nothing to scroll, or when its
  // own flag is set; the last affects one arrow alone.
  bool upInactive = !look.enabled || !l.scrollable || (look.disabledArrows & ESB_DISABLE_LTUP) != 0;
  bool downInactive = !look.enabled || !l.scrollable || (look.disabledArrows & ESB_DISABLE_RTDN) != 0;
  PaintArrow(dc, l.lineUp, l.vertical, false, upInactive, look.pressed == BarPart::kLineUp);
  PaintArrow(dc, l.lineDown, l.vertical, true, downInactive, look.pressed == BarPart::kLineDown);
  if (!l.HasThumb()) {
    // Without a thumb there are no page areas, so the track is one piece and never looks pressed.
    PaintTrackPiece(dc, l.track, look, false);
    return;
  }
  PaintTrackPiece(dc, PageRect(l, BarPart::kPageUp), look, look.pressed == BarPart::kPageUp);
  PaintTrackPiece(dc, PageRect(l, BarPart::kPageDown), look, look.pressed == BarPart::kPageDown);
  RECT thumb = l.thumb;
  DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void PaintBarOf(HDC dc, BarRef ref, const BarFrame& frame) {
  ScrollValues v = ValuesOf(ref);
  std::optional<TrackView> view = TrackingView(ref);
  // Dragging does not change the stored position by itself. Taking the tracker's value lets the
  // thumb follow the pointer even if the application does nothing on SB_THUMBTRACK.
  int thumbPos = view && view->draggingThumb ? view->thumbPos : v.pos;
  BarLook look;
  look.enabled = frame.enabled;
  look.disabledArrows = frame.disabledArrows;
  look.pressed = view ? view->pressed : BarPart::kNone;
  PaintBar(dc, LayoutBar(frame.rect, frame.vertical, v, thumbPos, frame.enabled), look);
}

}  // namespace scrollbar
