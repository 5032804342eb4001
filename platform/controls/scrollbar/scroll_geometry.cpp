/*
 * Turns a bar's rectangle and scroll values into part rectangles, and pixel offsets back into
 * positions. LayoutBar builds a BarLayout, which PartAt, PageRect and the offset functions then
 * read without changing it. PosFromThumbOffset is the rounded inverse of the thumb placement in
 * LayoutBar, so the two must change together. Nothing is kept between calls.
 */
#include "platform/controls/scrollbar/scroll_geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/win_api.h"

namespace scrollbar {
namespace {

constexpr int kMinThumbLength = 8;

int Length(const RECT& r, bool vertical) {
  return vertical ? r.bottom - r.top : r.right - r.left;
}

// A slice [from, to) along the axis of `bar`, full width across it.
RECT Slice(const RECT& bar, bool vertical, int from, int to) {
  return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

int Start(const RECT& r, bool vertical) {
  return vertical ? r.top : r.left;
}

std::int64_t RangeSize(const ScrollValues& v) {
  // Widened before subtracting, because a range from INT_MIN to INT_MAX holds 2^32 values and
  // would overflow int.
  return static_cast<std::int64_t>(v.max) - v.min + 1;
}

}  // namespace

bool CanScroll(const ScrollValues& v) {
  // The first test matters when page is 0: with min and max both 5 the size is 1, which exceeds 0
  // although nothing can move.
  return v.max > v.min && RangeSize(v) > static_cast<std::int64_t>(v.page);
}

int MaxScrollPos(const ScrollValues& v) {
  // The last page must still fit: 0 to 100 with page 10 stops at 91. Pages 0 and 1 both stop at
  // max.
  std::int64_t last =
      static_cast<std::int64_t>(v.max) - std::max<std::int64_t>(static_cast<std::int64_t>(v.page) - 1, 0);
  // An oversized page must not push the limit below min, or std::clamp in ClampScrollPos would get
  // reversed bounds.
  return static_cast<int>(std::max<std::int64_t>(last, v.min));
}

int ClampScrollPos(const ScrollValues& v, int pos) {
  return std::clamp(pos, v.min, MaxScrollPos(v));
}

BarLayout LayoutBar(const RECT& bar, bool vertical, const ScrollValues& v, int thumbPos, bool showThumb) {
  BarLayout l;
  l.vertical = vertical;
  l.bar = bar;
  int length = std::max(Length(bar, vertical), 0);
  int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  if (2 * arrow > length) arrow = length / 2;
  int start = Start(bar, vertical);
  int end = start + length;
  l.lineUp = Slice(bar, vertical, start, start + arrow);
  l.lineDown = Slice(bar, vertical, end - arrow, end);
  l.track = Slice(bar, vertical, start + arrow, end - arrow);
  if (!showThumb || !CanScroll(v)) return l;
  l.scrollable = true;

  int trackLength = Length(l.track, vertical);
  int thumbLength = 0;
  if (v.page == 0) {
    thumbLength = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  } else {
    thumbLength = static_cast<int>(static_cast<std::int64_t>(trackLength) * v.page / RangeSize(v));
    thumbLength = std::max(thumbLength, kMinThumbLength);
  }
  // scrollable is already true here, so the arrows keep working on a bar too short for a thumb.
  if (thumbLength > trackLength) return l;

  std::int64_t span = static_cast<std::int64_t>(MaxScrollPos(v)) - v.min;
  std::int64_t room = trackLength - thumbLength;
  std::int64_t at = static_cast<std::int64_t>(ClampScrollPos(v, thumbPos)) - v.min;
  // Adding span / 2 rounds to nearest. Track 200, range 0 to 99, page 25: thumb 50, room 150, span
  // 75, so position 30 lands at (4500 + 37) / 75 = 60.
  int offset = span > 0 ? static_cast<int>((at * room + span / 2) / span) : 0;
  int thumbStart = Start(l.track, vertical) + offset;
  l.thumb = Slice(bar, vertical, thumbStart, thumbStart + thumbLength);
  return l;
}

BarPart PartAt(const BarLayout& l, POINT pt) {
  if (PtInRect(&l.bar, pt) == FALSE) return BarPart::kNone;
  if (PtInRect(&l.lineUp, pt) != FALSE) return BarPart::kLineUp;
  if (PtInRect(&l.lineDown, pt) != FALSE) return BarPart::kLineDown;
  if (!l.HasThumb()) return BarPart::kNone;  // too short for a thumb: the track does nothing
  if (PtInRect(&l.thumb, pt) != FALSE) return BarPart::kThumb;
  int along = l.vertical ? pt.y : pt.x;
  return along < Start(l.thumb, l.vertical) ? BarPart::kPageUp : BarPart::kPageDown;
}

RECT PageRect(const BarLayout& l, BarPart part) {
  if (!l.HasThumb()) return RECT{};
  bool v = l.vertical;
  if (part == BarPart::kPageUp) return Slice(l.bar, v, Start(l.track, v), Start(l.thumb, v));
  if (part == BarPart::kPageDown) {
    return Slice(l.bar, v, Start(l.thumb, v) + Length(l.thumb, v), Start(l.track, v) + Length(l.track, v));
  }
  return RECT{};
}

int AlongTrack(const BarLayout& l, POINT pt) {
  return (l.vertical ? pt.y : pt.x) - Start(l.track, l.vertical);
}

int ThumbOffset(const BarLayout& l) {
  return Start(l.thumb, l.vertical) - Start(l.track, l.vertical);
}

int PosFromThumbOffset(const BarLayout& l, const ScrollValues& v, int offset) {
  std::int64_t room = Length(l.track, l.vertical) - Length(l.thumb, l.vertical);
  std::int64_t span = static_cast<std::int64_t>(MaxScrollPos(v)) - v.min;
  if (room <= 0 || span <= 0) return v.min;
  // An offset beyond either end holds the thumb there. In the LayoutBar example, offset 60 gives
  // (4500 + 75) / 150 = 30 again.
  std::int64_t clamped = std::clamp<std::int64_t>(offset, 0, room);
  return ClampScrollPos(v, static_cast<int>(v.min + (clamped * span + room / 2) / room));
}

}  // namespace scrollbar
