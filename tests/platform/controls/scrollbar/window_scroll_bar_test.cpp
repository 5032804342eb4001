// The scroll bars of WS_VSCROLL / WS_HSCROLL windows: painted and tracked by this layer through the
// core's hooks, telling the window itself.
#include <gtest/gtest.h>

#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/scrollbar/scroll_tracker.h"
#include "tests/platform/controls/scrollbar/scroll_events.h"
#include "tests/support/headless_test.h"

namespace {

using scroll_test::Codes;
using scroll_test::ScrollEvent;

// Injects mouse input at screen points worked out from the client area, then checks the scroll
// messages gathered in events_ or the pixels drawn. SetUp gives both bars of a popup a range of 0
// to 99 with a page of 10, so they start out usable. The bars lie outside the client area, so
// points are found in client coordinates and then converted to the screen. Tests that change a
// range pump before they measure again.
class WindowScrollBarTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterScrollBarClass();
    win_ = recorder_.Create("win", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, RECT{100, 100, 400, 400});
    scroll_test::WatchScrolls(recorder_, win_, events_, apply_);
    SetBar(SB_VERT, 0, 99, 10, 0);
    SetBar(SB_HORZ, 0, 99, 10, 0);
    Pump();
  }

  // The position is left out of the mask, so a call sets range and page without naming a position.
  // extraMask is for flags such as SIF_DISABLENOSCROLL, and 0 adds none.
  void SetBar(int bar, int min, int max, UINT page, UINT extraMask) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | extraMask;
    si.nMin = min;
    si.nMax = max;
    si.nPage = page;
    SetScrollInfo(win_, bar, &si, TRUE);
  }

  // The popup has no border, so its vertical bar starts right at the client area's right edge and
  // is just as tall.
  RECT VerticalBarOnScreen() const {
    RECT client{};
    GetClientRect(win_, &client);
    POINT topRight{client.right, 0};
    ClientToScreen(win_, &topRight);
    return RECT{topRight.x, topRight.y, topRight.x + GetSystemMetrics(SM_CXVSCROLL), topRight.y + client.bottom};
  }
  POINT DownArrow() const {
    RECT bar = VerticalBarOnScreen();
    return POINT{(bar.left + bar.right) / 2, bar.bottom - 4};
  }
  int ClientWidth() const {
    RECT client{};
    GetClientRect(win_, &client);
    return client.right;
  }

  void Press(POINT p) {
    Headless().InjectMouseDown(p.x, p.y, backend::MouseButton::Left);
    Pump();
  }
  void Release(POINT p) {
    Headless().InjectMouseUp(p.x, p.y, backend::MouseButton::Left);
    Pump();
  }

  kavro_test::MessageRecorder recorder_;
  HWND win_ = nullptr;
  std::vector<ScrollEvent> events_;
  bool apply_ = false;
};

TEST_F(WindowScrollBarTest, ArrowPressTellsTheWindowItselfAndRepeats) {
  Press(DownArrow());
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].to, win_);
  EXPECT_EQ(events_[0].msg, WM_VSCROLL);
  EXPECT_EQ(events_[0].code, SB_LINEDOWN);
  EXPECT_EQ(events_[0].lParam, 0);
  // One message from the press, one when the first delay ends and one for each of the two
  // intervals after it make 4.
  AdvanceAndPump(scrollbar::kFirstRepeatDelayMs + 2 * scrollbar::kRepeatIntervalMs);
  EXPECT_EQ(events_.size(), 4u);
  MoveMouse(POINT{DownArrow().x, DownArrow().y - 1});
  Release(DownArrow());
  EXPECT_EQ(events_.back().code, SB_ENDSCROLL);
  // The hold belonged to the bar: the window saw neither its timer nor the pointer.
  EXPECT_EQ(recorder_.Count(win_, WM_TIMER), 0);
  EXPECT_EQ(recorder_.Count(win_, WM_MOUSEMOVE), 0);
  EXPECT_EQ(recorder_.Count(win_, WM_LBUTTONUP), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowScrollBarTest, ThumbDragReportsPositionsBeyondSixteenBits) {
  apply_ = true;
  SetBar(SB_VERT, 0, 1'000'000, 10, 0);
  Pump();
  RECT bar = VerticalBarOnScreen();
  int arrow = GetSystemMetrics(SM_CYVSCROLL);
  POINT grab{(bar.left + bar.right) / 2, bar.top + arrow + 3};  // the thumb, at the top of the track
  Press(grab);
  std::vector<int> trackPositions;
  recorder_.OnMessage(win_, WM_VSCROLL, [&](HWND, WPARAM wParam, LPARAM) {
    // WM_VSCROLL has 16 bits of wParam for the position, at most 65535, so the handler asks for
    // the full track position instead.
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(win_, SB_VERT, &si);
    if (LOWORD(wParam) == SB_THUMBTRACK) trackPositions.push_back(si.nTrackPos);
    if (LOWORD(wParam) == SB_THUMBPOSITION) SetScrollPos(win_, SB_VERT, si.nTrackPos, TRUE);
    return LRESULT{0};
  });
  POINT middle{grab.x, (bar.top + bar.bottom) / 2};
  MoveMouse(middle);
  Release(middle);
  ASSERT_FALSE(trackPositions.empty());
  // Half way down the bar is about half of 1,000,000; the wide bounds leave room for the thumb's
  // size and the point where it was grabbed.
  EXPECT_GT(trackPositions.back(), 400'000);
  EXPECT_LT(trackPositions.back(), 600'000);
  EXPECT_EQ(GetScrollPos(win_, SB_VERT), trackPositions.back());
}

TEST_F(WindowScrollBarTest, NothingToScrollHidesTheBarUnlessAskedToDisable) {
  int withBar = ClientWidth();
  // 0 to 9 is 10 units, which a page of 10 shows in full, so there is nowhere to scroll to.
  SetBar(SB_VERT, 0, 9, 10, 0);
  Pump();
  EXPECT_EQ(GetWindowLong(win_, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(ClientWidth(), withBar + GetSystemMetrics(SM_CXVSCROLL));

  // The range is made scrollable first, so the next call again goes from something to scroll to
  // nothing, this time with the flag that keeps the bar.
  SetBar(SB_VERT, 0, 99, 10, 0);
  SetBar(SB_VERT, 0, 9, 10, SIF_DISABLENOSCROLL);
  Pump();
  EXPECT_NE(GetWindowLong(win_, GWL_STYLE) & WS_VSCROLL, 0);
  Press(DownArrow());
  Release(DownArrow());
  EXPECT_TRUE(events_.empty()) << "a disabled bar does nothing";
}

TEST_F(WindowScrollBarTest, BarsArePaintedInTheClassicLook) {
  RECT bar = VerticalBarOnScreen();
  backend::Image screen = CaptureScreen();
  int dark = 0;
  int arrow = GetSystemMetrics(SM_CYVSCROLL);
  for (int y = bar.bottom - arrow; y < bar.bottom; ++y) {
    for (int x = bar.left; x < bar.right; ++x) dark += screen.At(x, y) == 0x000000 ? 1 : 0;
  }
  EXPECT_GT(dark, 0) << "the down arrow has its glyph and edges";
  // The track is dithered: neighbouring pixels differ.
  int y = (bar.top + bar.bottom) / 2 + 20;
  // At position 0 with a page of a tenth of the range the thumb stays near the top, so 20 pixels
  // below the middle is bare track.
  EXPECT_NE(screen.At(bar.left + 4, y), screen.At(bar.left + 5, y));
}

TEST_F(WindowScrollBarTest, HorizontalBarSendsHScrollToTheWindow) {
  RECT client{};
  GetClientRect(win_, &client);
  // 4 pixels below the client area is inside the horizontal bar, and 4 pixels in from its right
  // end is inside the right arrow.
  POINT right{client.right - 4, client.bottom + 4};
  ClientToScreen(win_, &right);
  Press(right);
  Release(right);
  EXPECT_EQ(Codes(events_), (std::vector<WORD>{SB_LINERIGHT, SB_ENDSCROLL}));
  EXPECT_EQ(events_[0].msg, WM_HSCROLL);
  EXPECT_EQ(events_[0].lParam, 0);
}

}  // namespace
