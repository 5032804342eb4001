// Tracking a press in a scroll bar: arrows and page areas repeat on a timer while held, the thumb
// follows the pointer. One bar at a time, as there is one mouse.
#pragma once

#include <optional>

#include "platform/controls/scrollbar/scroll_bar_access.h"

namespace scrollbar {

inline constexpr UINT kFirstRepeatDelayMs = 400;
inline constexpr UINT kRepeatIntervalMs = 50;

// What a tracked bar shows while it is held.
struct TrackView {
  BarPart pressed = BarPart::kNone;  // the held arrow or page area while the pointer is over it
  bool draggingThumb = false;
  int thumbPos = 0;  // while dragging: the track position
};

// Starts tracking a press at `pt` (in the bar's coordinates, see BarFrame); captures the mouse.
// False when the press hits nothing that scrolls.
bool BeginTracking(BarRef ref, POINT pt);
void TrackMouseMove(HWND hwnd, POINT pt);
void TrackRelease(HWND hwnd, POINT pt);
// The press ends without a release (capture taken away, window disabled or destroyed): ends it
// with SB_ENDSCROLL when `notify`.
void CancelTracking(HWND hwnd, bool notify);
bool IsTracking(HWND hwnd);
std::optional<TrackView> TrackingView(BarRef ref);

}  // namespace scrollbar
