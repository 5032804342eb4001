// Scroll bar values of windows (SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL), with the classic
// clamping. Window bars appear when their range needs scrolling and go when it does not; how they are
// drawn and handled belongs to the controls layer (platform_extensions.h).
#include <algorithm>

#include "platform/core/system/platform_extensions.h"
#include "platform/core/windows/window.h"

namespace platform::core {
namespace {

// SB_BOTH is refused here, so the index stays within SB_HORZ to SB_CTL and a caller must name a
// single bar.
ScrollBarState* StateOf(HWND hwnd, int bar) {
  Window* w = FromHandle(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  return &w->scroll[bar];
}

// The last position still shows a full page: range 0 to 99 with page 10 gives 99 - 9 = 90. Pages 0
// and 1 both leave the whole range reachable.
int MaxPos(const ScrollBarState& s) {
  return std::max(s.min, s.max - std::max(static_cast<int>(s.page) - 1, 0));
}

// Needs min <= max, which SetScrollInfo checks before it stores a range. The span is computed in
// 64 bits because max - min + 1 can overflow an int. The page is cut before the position, as
// MaxPos depends on it: range 0 to 99 with page 200 becomes page 100, which leaves 0 as the only
// position.
void Clamp(ScrollBarState& s) {
  const long long span = static_cast<long long>(s.max) - s.min + 1;
  s.page = static_cast<UINT>(std::min<long long>(s.page, span));
  s.pos = std::clamp(s.pos, s.min, MaxPos(s));
}

// False when the page covers the range: 0 to 9 with page 10 has MaxPos 0, equal to min.
bool NeedsScrolling(const ScrollBarState& s) {
  return s.min < MaxPos(s);
}

void Repaint(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, TRUE);
  } else if (Window* w = FromHandle(hwnd)) {
    // A window's own bars belong to its frame, so the frame is marked instead of the client area.
    w->frameDirty = true;
  }
}

}  // namespace
}  // namespace platform::core

using platform::core::ScrollBarState;
using platform::core::StateOf;

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  using namespace platform::core;
  ScrollBarState* s = StateOf(hwnd, bar);
  if (!s || !info) return 0;
  if (info->fMask & SIF_RANGE) {
    // A reversed range drops the whole call: page and position from the same info are not applied
    // either.
    if (info->nMin > info->nMax) return s->pos;
    s->min = info->nMin;
    s->max = info->nMax;
  }
  if (info->fMask & SIF_PAGE) s->page = info->nPage;
  if (info->fMask & SIF_POS) s->pos = info->nPos;
  Clamp(*s);
  // Copied before the bar is shown or hidden, because that goes through SetWindowPos, which can
  // run window procedures while s points into the window.
  const int pos = s->pos;
  // A change of position alone does not show, hide, enable or disable a bar.
  if (bar != SB_CTL && (info->fMask & (SIF_RANGE | SIF_PAGE))) {
    if (NeedsScrolling(*s)) {
      EnableScrollBar(hwnd, static_cast<UINT>(bar), ESB_ENABLE_BOTH);
      ShowScrollBar(hwnd, bar, TRUE);
    } else if (info->fMask & SIF_DISABLENOSCROLL) {
      EnableScrollBar(hwnd, static_cast<UINT>(bar), ESB_DISABLE_BOTH);
    } else {
      ShowScrollBar(hwnd, bar, FALSE);
    }
  }
  if (redraw) Repaint(hwnd, bar);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  const ScrollBarState* s = StateOf(hwnd, bar);
  if (!s || !info) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->min;
    info->nMax = s->max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  const ScrollBarState* s = StateOf(hwnd, bar);
  if (!s) return 0;
  // Read before the call below, which changes the same state and returns the new, clamped position
  // instead of the old one.
  const int old = s->pos;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  const ScrollBarState* s = StateOf(hwnd, bar);
  return s ? s->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  // Checked here because SetScrollInfo's result, a position, cannot tell a refusal from success.
  if (!StateOf(hwnd, bar) || minPos > maxPos) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  DWORD bits = 0;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  if (!bits) return FALSE;
  const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  // An unchanged style skips the frame recalculation, so repeated SetScrollInfo calls stay cheap.
  if (style != w->style) {
    w->style = style;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w || bar > SB_BOTH) return FALSE;
  bool changed = false;
  for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
    // SB_BOTH means the two window bars and leaves the control's state alone.
    const bool chosen = static_cast<UINT>(b) == bar || (bar == SB_BOTH && b != SB_CTL);
    if (!chosen || w->scroll[b].disabledArrows == arrows) continue;
    w->scroll[b].disabledArrows = arrows;
    changed = true;
    Repaint(hwnd, b);
  }
  // FALSE also means that the arrows were already in the requested state.
  return changed ? TRUE : FALSE;
}

void platform::SetScrollTrackPos(HWND hwnd, int bar, int pos) {
  if (ScrollBarState* s = StateOf(hwnd, bar)) s->trackPos = pos;
}

UINT platform::ScrollBarDisabledArrows(HWND hwnd, int bar) {
  const ScrollBarState* s = StateOf(hwnd, bar);
  return s ? s->disabledArrows : 0;
}
