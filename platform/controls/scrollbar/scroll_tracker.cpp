#include "platform/controls/scrollbar/scroll_tracker.h"

#include <cstdint>

#include "platform/controls/scrollbar/scroll_bar.h"

namespace scrollbar {
namespace {

// An id no application picks by chance; the timer's procedure keeps it away from the window.
constexpr UINT_PTR kRepeatTimerId = 0x5C801;

struct Tracking {
  bool active = false;
  BarRef ref;
  BarPart part = BarPart::kNone;
  bool over = false;
  POINT last{};
  int dragOffset = 0;  // pointer minus the thumb's leading edge, along the track
  int startPos = 0;
  int thumbPos = 0;
  bool repeating = false;
};

Tracking g_track;
// Bumped whenever a press starts or ends, so that code resuming after a notification can tell
// whether the press it was serving is still the current one.
std::uint64_t g_generation = 0;

bool IsLineOrPage(BarPart part) {
  return part != BarPart::kNone && part != BarPart::kThumb;
}

WORD CodeOf(BarPart part) {
  switch (part) {
    case BarPart::kLineUp:
      return SB_LINEUP;
    case BarPart::kLineDown:
      return SB_LINEDOWN;
    case BarPart::kPageUp:
      return SB_PAGEUP;
    default:
      return SB_PAGEDOWN;
  }
}

bool ArrowDisabled(const BarFrame& frame, BarPart part) {
  return (part == BarPart::kLineUp && (frame.disabledArrows & ESB_DISABLE_LTUP) != 0) ||
         (part == BarPart::kLineDown && (frame.disabledArrows & ESB_DISABLE_RTDN) != 0);
}

std::optional<BarLayout> CurrentLayout(BarRef ref) {
  std::optional<BarFrame> frame = FrameOf(ref);
  if (!frame) return std::nullopt;
  ScrollValues v = ValuesOf(ref);
  return LayoutBar(frame->rect, frame->vertical, v, v.pos, frame->enabled);
}

// Whether the held part is still under the pointer; a page area stops counting once the thumb has
// moved up to the pointer.
bool PointerOverPart() {
  std::optional<BarLayout> layout = CurrentLayout(g_track.ref);
  return layout && PartAt(*layout, g_track.last) == g_track.part;
}

void UpdateOver() {
  bool over = PointerOverPart();
  if (over == g_track.over) return;
  g_track.over = over;
  RedrawBar(g_track.ref);
}

void OnRepeatTimer(HWND, UINT, UINT_PTR, DWORD);

void StartTimer(UINT ms) {
  SetTimer(g_track.ref.hwnd, kRepeatTimerId, ms, OnRepeatTimer);
}

// One line or page step; false when the press ended meanwhile.
bool Step() {
  std::uint64_t generation = g_generation;
  SendScroll(g_track.ref, CodeOf(g_track.part), 0);
  if (generation != g_generation) return false;
  UpdateOver();
  return true;
}

void OnRepeatTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  if (!g_track.active || hwnd != g_track.ref.hwnd || !IsLineOrPage(g_track.part)) {
    KillTimer(hwnd, id);
    return;
  }
  if (!g_track.repeating) {
    g_track.repeating = true;
    StartTimer(kRepeatIntervalMs);
  }
  if (PointerOverPart()) Step();
}

// Far across the bar the thumb goes back to where the drag started.
bool FarFromBar(const BarLayout& l, POINT pt) {
  int thickness = l.vertical ? l.bar.right - l.bar.left : l.bar.bottom - l.bar.top;
  RECT near = l.bar;
  if (l.vertical) {
    InflateRect(&near, 3 * thickness, thickness);
  } else {
    InflateRect(&near, thickness, 3 * thickness);
  }
  return PtInRect(&near, pt) == FALSE;
}

// Ends the press; the notifications it sends come after the state is clear, so that a handler
// may start another press.
void Finish(bool notify) {
  Tracking ended = g_track;
  g_track = Tracking{};
  ++g_generation;
  if (IsWindow(ended.ref.hwnd) == FALSE) return;
  KillTimer(ended.ref.hwnd, kRepeatTimerId);
  if (GetCapture() == ended.ref.hwnd) ReleaseCapture();
  RedrawBar(ended.ref);
  if (!notify) return;
  std::uint64_t generation = g_generation;
  if (ended.part == BarPart::kThumb) {
    SendScroll(ended.ref, SB_THUMBPOSITION, ended.thumbPos);
    if (generation != g_generation) return;
  }
  SendScroll(ended.ref, SB_ENDSCROLL, 0);
}

}  // namespace

bool BeginTracking(BarRef ref, POINT pt) {
  if (g_track.active) CancelTracking(g_track.ref.hwnd, true);
  std::optional<BarFrame> frame = FrameOf(ref);
  if (!frame || !frame->enabled) return false;
  ScrollValues v = ValuesOf(ref);
  BarLayout layout = LayoutBar(frame->rect, frame->vertical, v, v.pos, true);
  if (!layout.scrollable) return false;
  BarPart part = PartAt(layout, pt);
  if (part == BarPart::kNone || ArrowDisabled(*frame, part)) return false;

  g_track = Tracking{};
  g_track.active = true;
  g_track.ref = ref;
  g_track.part = part;
  g_track.over = true;
  g_track.last = pt;
  g_track.startPos = v.pos;
  g_track.thumbPos = v.pos;
  ++g_generation;
  SetCapture(ref.hwnd);
  if (part == BarPart::kThumb) {
    SetTrackPos(ref, v.pos);
    g_track.dragOffset = AlongTrack(layout, pt) - ThumbOffset(layout);
    return true;
  }
  RedrawBar(ref);
  if (Step()) StartTimer(kFirstRepeatDelayMs);
  return true;
}

void TrackMouseMove(HWND hwnd, POINT pt) {
  if (!g_track.active || hwnd != g_track.ref.hwnd) return;
  g_track.last = pt;
  if (g_track.part != BarPart::kThumb) {
    UpdateOver();
    return;
  }
  std::optional<BarFrame> frame = FrameOf(g_track.ref);
  if (!frame) return;
  ScrollValues v = ValuesOf(g_track.ref);
  BarLayout layout = LayoutBar(frame->rect, frame->vertical, v, v.pos, true);
  if (!layout.HasThumb()) return;
  int pos = FarFromBar(layout, pt) ? g_track.startPos
                                   : PosFromThumbOffset(layout, v, AlongTrack(layout, pt) - g_track.dragOffset);
  if (pos == g_track.thumbPos) return;
  g_track.thumbPos = pos;
  SetTrackPos(g_track.ref, pos);
  RedrawBar(g_track.ref);
  SendScroll(g_track.ref, SB_THUMBTRACK, pos);
}

void TrackRelease(HWND hwnd, POINT pt) {
  if (!g_track.active || hwnd != g_track.ref.hwnd) return;
  g_track.last = pt;
  Finish(true);
}

void CancelTracking(HWND hwnd, bool notify) {
  if (!g_track.active || hwnd != g_track.ref.hwnd) return;
  Finish(notify);
}

bool IsTracking(HWND hwnd) {
  return g_track.active && g_track.ref.hwnd == hwnd;
}

std::optional<TrackView> TrackingView(BarRef ref) {
  if (!g_track.active || !(g_track.ref == ref)) return std::nullopt;
  TrackView view;
  view.draggingThumb = g_track.part == BarPart::kThumb;
  view.thumbPos = g_track.thumbPos;
  if (!view.draggingThumb && g_track.over) view.pressed = g_track.part;
  return view;
}

}  // namespace scrollbar
