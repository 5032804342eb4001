// Where the parts of a scroll bar lie for a given range, page and position, and the way back from
// a thumb's pixel offset to a position. Shared by scroll bar controls and window scroll bars.
#pragma once

#include "platform/api/win_types.h"

namespace scrollbar {

// A bar's values, clamped the classic way: 0 <= page <= max - min + 1 and
// min <= pos <= max - max(page - 1, 0).
struct ScrollValues {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
};

// Whether the range holds more than a page: only then does the bar have a thumb to move.
bool CanScroll(const ScrollValues& v);
int MaxScrollPos(const ScrollValues& v);
int ClampScrollPos(const ScrollValues& v, int pos);

enum class BarPart { kNone, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

struct BarLayout {
  bool vertical = true;
  RECT bar{};
  RECT lineUp{};            // the up (left) arrow
  RECT lineDown{};          // the down (right) arrow
  RECT track{};             // between the arrows
  RECT thumb{};             // empty when the bar shows no thumb
  bool scrollable = false;  // enabled with more than a page to scroll: the arrows work
  bool HasThumb() const { return thumb.right > thumb.left && thumb.bottom > thumb.top; }
};

// The layout with the thumb at `thumbPos` (the position, or the track position while dragging).
// `showThumb` false leaves the thumb out (a disabled bar or one with nothing to scroll).
BarLayout LayoutBar(const RECT& bar, bool vertical, const ScrollValues& v, int thumbPos, bool showThumb);

BarPart PartAt(const BarLayout& layout, POINT pt);

// The track between an arrow and the thumb: what a page press highlights.
RECT PageRect(const BarLayout& layout, BarPart part);

// Distance along the bar's axis from the track's start.
int AlongTrack(const BarLayout& layout, POINT pt);
int ThumbOffset(const BarLayout& layout);
// The position that puts the thumb's leading edge `offset` pixels into the track.
int PosFromThumbOffset(const BarLayout& layout, const ScrollValues& v, int offset);

}  // namespace scrollbar
