// What the scroll bar tests see of WM_VSCROLL / WM_HSCROLL, and a parent that scrolls as an
// application does: it moves the position by the steps the bar asks for.
#pragma once

#include <ostream>
#include <vector>

#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/platform.h"
#include "tests/support/message_recorder.h"

namespace scroll_test {

struct ScrollEvent {
  HWND to = nullptr;
  UINT msg = 0;
  WORD code = 0;
  int pos = 0;  // HIWORD of wParam
  LPARAM lParam = 0;
};

inline std::ostream& operator<<(std::ostream& os, const ScrollEvent& e) {
  return os << (e.msg == WM_VSCROLL ? "WM_VSCROLL" : "WM_HSCROLL") << "(code " << e.code << ", pos " << e.pos << ")";
}

inline std::vector<WORD> Codes(const std::vector<ScrollEvent>& events) {
  std::vector<WORD> codes;
  for (const ScrollEvent& e : events) codes.push_back(e.code);
  return codes;
}

// Records the scroll messages `hwnd` gets and, when `apply`, moves the bar they name by one line or
// one page, or to the thumb's position.
inline void WatchScrolls(kavro_test::MessageRecorder& recorder, HWND hwnd, std::vector<ScrollEvent>& events,
                         const bool& apply) {
  for (UINT msg : {WM_VSCROLL, WM_HSCROLL}) {
    recorder.OnMessage(hwnd, msg, [&events, &apply, hwnd, msg](HWND, WPARAM wParam, LPARAM lParam) {
      ScrollEvent e{hwnd, msg, LOWORD(wParam), HIWORD(wParam), lParam};
      events.push_back(e);
      if (!apply) return LRESULT{0};
      HWND target = lParam != 0 ? reinterpret_cast<HWND>(lParam) : hwnd;
      int bar = lParam != 0 ? SB_CTL : (msg == WM_VSCROLL ? SB_VERT : SB_HORZ);
      SCROLLINFO si;
      si.fMask = SIF_ALL;
      GetScrollInfo(target, bar, &si);
      int pos = si.nPos;
      switch (e.code) {
        case SB_LINEUP:
          pos -= 1;
          break;
        case SB_LINEDOWN:
          pos += 1;
          break;
        case SB_PAGEUP:
          pos -= static_cast<int>(si.nPage);
          break;
        case SB_PAGEDOWN:
          pos += static_cast<int>(si.nPage);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          pos = si.nTrackPos;
          break;
        default:
          break;
      }
      SetScrollPos(target, bar, pos, TRUE);
      return LRESULT{0};
    });
  }
}

}  // namespace scroll_test
