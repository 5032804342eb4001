// Scroll bar controls driven by real presses and keys: what their parent hears, and when.
#include <gtest/gtest.h>

#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/scrollbar/scroll_tracker.h"
#include "tests/platform/controls/scrollbar/scroll_events.h"
#include "tests/support/headless_test.h"

namespace {

using scroll_test::Codes;
using scroll_test::ScrollEvent;

// Drives a vertical scroll bar control with injected mouse input and keys and checks the scroll
// messages its parent receives. WatchScrolls appends each message to events_ and, while apply_ is
// true, also moves the bar by the step it asks for; otherwise the position stays where it is.
// Press, Release and the other input helpers pump the queue, so events_ is up to date when they
// return. Repeats depend on timers, so tests that need them move time on with AdvanceAndPump.
class ScrollBarControlTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterScrollBarClass();
    form_ = recorder_.Create("form", WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 500});
    scroll_test::WatchScrolls(recorder_, form_, events_, apply_);
    bar_ = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 17, 217, form_, nullptr,
                          nullptr, nullptr);
    SetRange(0, 99, 10);
    Pump();
  }

  void SetRange(int min, int max, UINT page) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = min;
    si.nMax = max;
    si.nPage = page;
    // The position goes back to the minimum with each new range. With 0 to 99 and a page of 10 the
    // highest position is 99 - 10 + 1 = 90.
    si.nPos = min;
    SendMessage(bar_, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
  }

  // A point of the bar, in the bar's client coordinates, on the screen.
  POINT At(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(bar_, &p);
    return p;
  }
  // The bar is 17 wide and 217 high, so this is the middle of its width, four pixels from the
  // bottom end.
  POINT DownArrow() const { return At(8, 217 - 4); }
  POINT UpArrow() const { return At(8, 4); }
  // Works the thumb out from the bar's current values instead of asking the control for it. The
  // result is a snapshot in client coordinates, to be fetched again once the position has changed.
  RECT Thumb() const {
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(bar_, SB_CTL, &si);
    RECT client{};
    GetClientRect(bar_, &client);
    scrollbar::BarLayout l =
        scrollbar::LayoutBar(client, true, scrollbar::ScrollValues{si.nMin, si.nMax, si.nPage, si.nPos}, si.nPos, true);
    return l.thumb;
  }
  int Pos() const { return static_cast<int>(SendMessage(bar_, SBM_GETPOS, 0, 0)); }

  void Press(POINT p) {
    Headless().InjectMouseDown(p.x, p.y, backend::MouseButton::Left);
    Pump();
  }
  void Release(POINT p) {
    Headless().InjectMouseUp(p.x, p.y, backend::MouseButton::Left);
    Pump();
  }

  kavro_test::MessageRecorder recorder_;
  HWND form_ = nullptr;
  HWND bar_ = nullptr;
  std::vector<ScrollEvent> events_;
  // WatchScrolls keeps a reference to this flag, so a test can set it after SetUp and still change
  // how the parent reacts.
  bool apply_ = false;
};

TEST_F(ScrollBarControlTest, ArrowSendsAtOnceThenRepeatsWhileHeld) {
  Press(DownArrow());
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].code, SB_LINEDOWN);
  EXPECT_EQ(events_[0].msg, WM_VSCROLL);
  EXPECT_EQ(events_[0].to, form_);
  EXPECT_EQ(events_[0].lParam, reinterpret_cast<LPARAM>(bar_));

  // The count runs 1 at the press, still 1 just before the first delay is over, 2 when it is, and
  // 6 after four more intervals.
  AdvanceAndPump(scrollbar::kFirstRepeatDelayMs - 10);
  EXPECT_EQ(events_.size(), 1u) << "no repeat before the first delay";
  AdvanceAndPump(10);
  EXPECT_EQ(events_.size(), 2u) << "the first repeat comes after the delay";
  AdvanceAndPump(4 * scrollbar::kRepeatIntervalMs);
  EXPECT_EQ(events_.size(), 6u) << "then one every interval";

  Release(DownArrow());
  EXPECT_EQ(events_.back().code, SB_ENDSCROLL);
  // Read after the release, so that the closing SB_ENDSCROLL is already counted.
  std::size_t afterRelease = events_.size();
  AdvanceAndPump(1000);
  EXPECT_EQ(events_.size(), afterRelease) << "nothing repeats after the release";
}

TEST_F(ScrollBarControlTest, RepeatPausesWhileThePointerIsOffTheArrow) {
  Press(UpArrow());
  AdvanceAndPump(scrollbar::kFirstRepeatDelayMs);
  std::size_t held = events_.size();
  // The button stays down while the pointer rests on the track, so the pause is due to the
  // position alone, and coming back resumes the repeats without a new press.
  MoveMouse(At(8, 100));
  AdvanceAndPump(500);
  EXPECT_EQ(events_.size(), held);
  MoveMouse(UpArrow());
  AdvanceAndPump(2 * scrollbar::kRepeatIntervalMs);
  EXPECT_GT(events_.size(), held);
  Release(UpArrow());
  // The bar already stands at its minimum, yet the parent is still told SB_LINEUP.
  EXPECT_EQ(Codes(events_).front(), SB_LINEUP);
  EXPECT_EQ(Codes(events_).back(), SB_ENDSCROLL);
}

TEST_F(ScrollBarControlTest, PageRepeatsUntilTheThumbReachesThePointer) {
  // Without a parent that applies the steps the thumb would never move, and so never reach the
  // pointer.
  apply_ = true;
  POINT target = At(8, 120);  // below the thumb, halfway down the track
  Press(target);
  EXPECT_EQ(events_.front().code, SB_PAGEDOWN);
  AdvanceAndPump(3000);
  Release(target);
  RECT thumb = Thumb();
  POINT inBar = target;
  ScreenToClient(bar_, &inBar);
  EXPECT_LE(thumb.top, inBar.y) << "the thumb stops under the pointer";
  EXPECT_GT(thumb.bottom, inBar.y);
  std::vector<WORD> codes = Codes(events_);
  EXPECT_EQ(codes.back(), SB_ENDSCROLL);
  // With the closing SB_ENDSCROLL removed, the rest must be page steps down; a single SB_PAGEUP
  // would mean the thumb overshot and turned back.
  codes.pop_back();
  for (WORD code : codes) EXPECT_EQ(code, SB_PAGEDOWN);
  EXPECT_LT(Pos(), 90) << "it stopped before the end";
}

TEST_F(ScrollBarControlTest, ThumbDragTracksThenSetsThePosition) {
  apply_ = true;
  RECT thumb = Thumb();
  POINT grab = At(8, (thumb.top + thumb.bottom) / 2);
  Press(grab);
  EXPECT_TRUE(events_.empty()) << "grabbing the thumb sends nothing yet";
  POINT moved{grab.x, grab.y + 60};
  MoveMouse(moved);
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().code, SB_THUMBTRACK);
  int tracked = events_.back().pos;
  EXPECT_GT(tracked, 0);
  SCROLLINFO si;
  si.fMask = SIF_TRACKPOS;
  // Asked while the button is still down, since the track position belongs to the drag in
  // progress.
  SendMessage(bar_, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
  EXPECT_EQ(si.nTrackPos, tracked);

  Release(moved);
  // The least a drag can send is one SB_THUMBTRACK, then SB_THUMBPOSITION and SB_ENDSCROLL on
  // release, which is why the last two are picked by counting from the end.
  ASSERT_GE(events_.size(), 3u);
  EXPECT_EQ(events_[events_.size() - 2].code, SB_THUMBPOSITION);
  EXPECT_EQ(events_[events_.size() - 2].pos, tracked);
  EXPECT_EQ(events_.back().code, SB_ENDSCROLL);
  EXPECT_EQ(Pos(), tracked);
  // The thumb sits under the pointer where it was let go, as it was grabbed.
  RECT now = Thumb();
  POINT inBar = moved;
  ScreenToClient(bar_, &inBar);
  // Positions are whole numbers and the pointer moves by pixels, so the thumb may settle a pixel
  // or two off.
  EXPECT_NEAR((now.top + now.bottom) / 2, inBar.y, 2);
}

TEST_F(ScrollBarControlTest, DraggingFarAwaySnapsTheThumbBack) {
  RECT thumb = Thumb();
  POINT grab = At(8, (thumb.top + thumb.bottom) / 2);
  Press(grab);
  MoveMouse(POINT{grab.x, grab.y + 50});
  ASSERT_FALSE(events_.empty());
  // Only x changes, so the jump back to 0 comes from the sideways distance and not from the
  // movement along the bar.
  MoveMouse(POINT{grab.x + 300, grab.y + 50});
  EXPECT_EQ(events_.back().code, SB_THUMBTRACK);
  EXPECT_EQ(events_.back().pos, 0) << "back where the drag started";
  Release(POINT{grab.x + 300, grab.y + 50});
}

TEST_F(ScrollBarControlTest, NothingToScrollMeansNoThumbAndDeadArrows) {
  // Counts the pure black pixels in the square of the down arrow. It reads the screen at each
  // call, so the active count has to be taken before the range is changed.
  auto darkPixelsInDownArrow = [&] {
    int dark = 0;
    backend::Image screen = CaptureScreen();
    POINT corner = At(0, 217 - GetSystemMetrics(SM_CYVSCROLL));
    for (int y = 0; y < GetSystemMetrics(SM_CYVSCROLL); ++y) {
      for (int x = 0; x < 17; ++x) dark += screen.At(corner.x + x, corner.y + y) == 0x000000 ? 1 : 0;
    }
    return dark;
  };
  int activeDark = darkPixelsInDownArrow();
  EXPECT_GT(activeDark, 0) << "an active arrow is drawn in the button text colour";

  // 0 to 9 is ten positions, and a page of 10 covers them all.
  SetRange(0, 9, 10);
  Pump();
  EXPECT_FALSE(Thumb().bottom > Thumb().top);
  EXPECT_LT(darkPixelsInDownArrow(), activeDark) << "an inactive arrow is greyed";
  Press(DownArrow());
  Release(DownArrow());
  // The track is pressed as well as the arrow, as neither may send anything now.
  Press(At(8, 100));
  Release(At(8, 100));
  EXPECT_TRUE(events_.empty());
}

TEST_F(ScrollBarControlTest, DisabledArrowDoesNothing) {
  EXPECT_TRUE(SendMessage(bar_, SBM_ENABLE_ARROWS, ESB_DISABLE_DOWN, 0));
  Press(DownArrow());
  Release(DownArrow());
  EXPECT_TRUE(events_.empty());
  // Shows that only the down arrow was switched off and the rest of the bar still works.
  Press(UpArrow());
  Release(UpArrow());
  EXPECT_EQ(Codes(events_), (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBarControlTest, KeysScrollWhenFocused) {
  // Key messages go to the window with the focus, so the bar must have it first.
  SetFocus(bar_);
  struct Case {
    UINT vk;
    WORD code;
  };
  for (Case c : {Case{VK_DOWN, SB_LINEDOWN}, Case{VK_UP, SB_LINEUP}, Case{VK_NEXT, SB_PAGEDOWN},
                 Case{VK_PRIOR, SB_PAGEUP}, Case{VK_HOME, SB_TOP}, Case{VK_END, SB_BOTTOM}}) {
    // Each key starts with an empty record, so the comparison covers just its own pair of
    // messages.
    events_.clear();
    PressKey(c.vk);
    EXPECT_EQ(Codes(events_), (std::vector<WORD>{c.code, SB_ENDSCROLL})) << "key 0x" << std::hex << c.vk;
  }
}

TEST_F(ScrollBarControlTest, MessagesClampLikeTheClassicBar) {
  EXPECT_EQ(SendMessage(bar_, SBM_SETPOS, 500, TRUE), 0) << "returns the old position";
  EXPECT_EQ(Pos(), 90) << "clamped to the last page";
  // Start outside the expected answers, so a message that wrote nothing would be noticed.
  int min = -1, max = -1;
  SendMessage(bar_, SBM_GETRANGE, reinterpret_cast<WPARAM>(&min), reinterpret_cast<LPARAM>(&max));
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 99);
  // Answers the old position, 90. The new range of 0 to 50 with the page of 10 allows at most 50 -
  // 10 + 1 = 41, so the position is pulled down to that.
  EXPECT_EQ(SendMessage(bar_, SBM_SETRANGE, 0, 50), 90);
  EXPECT_EQ(Pos(), 41);
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 41) << "the messages and the SB_CTL calls share one set of values";
  SCROLLINFO si;
  si.fMask = SIF_PAGE;
  // 0 to 50 holds 51 positions, so the page is cut to 51, which leaves 50 - 51 + 1 = 0 as the only
  // position.
  si.nPage = 1000;
  SetScrollInfo(bar_, SB_CTL, &si, TRUE);
  si.fMask = SIF_ALL;
  SendMessage(bar_, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
  EXPECT_EQ(si.nPage, 51u) << "the page never exceeds the range";
  EXPECT_EQ(si.nPos, 0);
  EXPECT_FALSE(SendMessage(bar_, SBM_GETSCROLLINFO, 0, 0));
}

TEST_F(ScrollBarControlTest, HorizontalBarSendsHScroll) {
  HWND hbar = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 50, 300, 200, 17, form_, nullptr,
                             nullptr, nullptr);
  SetScrollRange(hbar, SB_CTL, 0, 10, TRUE);
  Pump();
  // Four pixels from the right end of the 200-pixel bar. It is converted through hbar because At
  // works only for bar_.
  POINT right{200 - 4, 8};
  ClientToScreen(hbar, &right);
  Press(right);
  Release(right);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0].msg, WM_HSCROLL);
  EXPECT_EQ(events_[0].code, SB_LINERIGHT);
  EXPECT_EQ(events_[0].lParam, reinterpret_cast<LPARAM>(hbar));
}

TEST_F(ScrollBarControlTest, AlignStylesFitTheSystemThickness) {
  // The rectangle asked for runs from x 100 to 160. The bar is narrowed to the system width, and
  // the right edge stays at 160 while the left one moves.
  HWND right = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, 100, 20, 60, 200, form_,
                              nullptr, nullptr, nullptr);
  RECT r{};
  GetWindowRect(right, &r);
  POINT origin{0, 0};
  ClientToScreen(form_, &origin);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(r.right - origin.x, 160) << "keeps its right edge";
}

TEST_F(ScrollBarControlTest, DestroyedWhileHeldEndsTheScrollAndStops) {
  Press(DownArrow());
  // The button is never released: losing the window takes the capture away, which must end the
  // scroll and stop the repeats that the next second would otherwise bring.
  DestroyWindow(bar_);
  AdvanceAndPump(1000);
  EXPECT_EQ(Codes(events_), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL})) << "the lost capture ends the scroll";
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
