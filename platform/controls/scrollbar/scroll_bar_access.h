// The one interface the tracker and the painter use to reach a bar, whichever kind it is: a scroll
// bar control (SB_CTL on the control's own window) or a window's own bar (SB_VERT / SB_HORZ).
#pragma once

#include <optional>

#include "platform/controls/scrollbar/scroll_geometry.h"
#include "platform/core/win_api.h"

namespace scrollbar {

struct BarRef {
  HWND hwnd = nullptr;
  int bar = SB_CTL;
  friend bool operator==(const BarRef&, const BarRef&) = default;
};

// Where a bar lies, in the coordinates its presses arrive in: client coordinates of a control,
// window coordinates (from the window's top-left corner) of a window bar.
struct BarFrame {
  RECT rect{};
  bool vertical = true;
  bool enabled = true;
  UINT disabledArrows = 0;
};

// Nothing for a dead window or a bar that is not shown. The values of both kinds live in the core.
std::optional<BarFrame> FrameOf(BarRef ref);
ScrollValues ValuesOf(BarRef ref);
// WM_VSCROLL / WM_HSCROLL: a control tells its parent (lParam: the control), a window bar tells
// the window itself (lParam 0).
void SendScroll(BarRef ref, WORD code, int pos);
void RedrawBar(BarRef ref);

// While the thumb is dragged: what GetScrollInfo(SIF_TRACKPOS) reports.
void SetTrackPos(BarRef ref, int pos);

// The same, for each kind.
std::optional<BarFrame> ControlFrame(HWND hwnd);
void RedrawControl(HWND hwnd);
std::optional<BarFrame> WindowBarFrame(HWND hwnd, int bar);
void RedrawWindowBar(HWND hwnd, int bar);

}  // namespace scrollbar
