// Drawing a scroll bar in the classic look: pushed-in arrows while held, a dithered track, a raised
// thumb, the pressed page darker.
#pragma once

#include "platform/controls/scrollbar/scroll_bar_access.h"
#include "platform/controls/scrollbar/scroll_geometry.h"

namespace scrollbar {

struct BarLook {
  bool enabled = true;               // false: both arrows inactive, no thumb
  UINT disabledArrows = 0;           // ESB_ flags
  BarPart pressed = BarPart::kNone;  // held and under the pointer
  HBRUSH trackBrush = nullptr;       // null: the dithered classic track
};

void PaintBar(HDC dc, const BarLayout& layout, const BarLook& look);

// Paints a bar of either kind as it stands: its values, and while it is held the pressed part and
// the dragged thumb. `frame.rect` is where, in `dc`'s coordinates.
void PaintBarOf(HDC dc, BarRef ref, const BarFrame& frame);

}  // namespace scrollbar
