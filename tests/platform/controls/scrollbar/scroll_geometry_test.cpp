// Where the parts of a bar go for its values, and the way back from a thumb offset to a position.
#include "platform/controls/scrollbar/scroll_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/headless_test.h"

namespace scrollbar {
namespace {

// Checks the arithmetic behind a scroll bar without creating one. LayoutBar turns a rectangle, the
// scroll values and a position into rectangles for the arrows, track and thumb; PartAt finds the
// part under a point in that layout, and PosFromThumbOffset goes from a thumb offset back to a
// position. Arrow sizes come from the system metrics, so expectations that depend on them are
// computed rather than written out. The bars start at 0, 0 and are vertical except in the last
// test.
class ScrollGeometryTest : public kavro_test::HeadlessTest {
 protected:
  int Arrow() const { return GetSystemMetrics(SM_CYVSCROLL); }
  RECT Bar(int length) const { return RECT{0, 0, GetSystemMetrics(SM_CXVSCROLL), length}; }
  static int Length(const RECT& r) { return r.bottom - r.top; }
};

TEST_F(ScrollGeometryTest, ArrowsAtTheEndsTrackBetween) {
  BarLayout l = LayoutBar(Bar(300), true, ScrollValues{0, 99, 10, 0}, 0, true);
  EXPECT_EQ(l.lineUp, (RECT{0, 0, l.bar.right, Arrow()}));
  EXPECT_EQ(l.lineDown, (RECT{0, 300 - Arrow(), l.bar.right, 300}));
  EXPECT_EQ(l.track, (RECT{0, Arrow(), l.bar.right, 300 - Arrow()}));
  EXPECT_TRUE(l.scrollable);
}

TEST_F(ScrollGeometryTest, ThumbFollowsPageAndPosition) {
  struct Case {
    ScrollValues values;
    // Passed to LayoutBar apart from the values, whose own position stays 0 here, so the thumb
    // must follow this argument.
    int pos;
    int expectedLength;  // -1: the track length times page / range
    const char* where;   // "start" or "end" of the track
  };
  // With arrows of 17 the track would be 300 - 34 = 266, and a page of 10 out of 100 positions
  // would give a thumb of 266 * 10 / 100 = 26. A page of 0 has no proportion to show and gets the
  // system's thumb height instead.
  const int track = 300 - 2 * Arrow();
  const Case cases[] = {
      {{0, 99, 10, 0}, 0, track * 10 / 100, "start"},
      {{0, 99, 10, 0}, 90, track * 10 / 100, "end"},
      {{0, 99, 10, 0}, 200, track * 10 / 100, "end"},  // clamped to the last page
      {{0, 99, 0, 0}, 99, GetSystemMetrics(SM_CYVTHUMB), "end"},
      {{0, 9999, 1, 0}, 0, 8, "start"},  // never thinner than the minimum
      {{0, 10'000'000, 20, 0}, 10'000'000, 8, "end"},
      {{-50, 49, 10, 0}, -50, track * 10 / 100, "start"},
  };
  for (const Case& c : cases) {
    BarLayout l = LayoutBar(Bar(300), true, c.values, c.pos, true);
    // Names the failing case, and has to stand before the ASSERT, which leaves the test at once.
    SCOPED_TRACE(testing::Message() << "max " << c.values.max << " page " << c.values.page << " pos " << c.pos);
    ASSERT_TRUE(l.HasThumb());
    EXPECT_EQ(Length(l.thumb), c.expectedLength);
    if (std::string(c.where) == "start") {
      EXPECT_EQ(l.thumb.top, l.track.top);
    } else {
      // The end must be met exactly, even for ten million positions, where rounding could leave a
      // gap.
      EXPECT_EQ(l.thumb.bottom, l.track.bottom);
    }
  }
}

TEST_F(ScrollGeometryTest, NoThumbWithNothingToScrollOrNoRoom) {
  struct Case {
    ScrollValues values;
    int length;
    bool scrollable;
  };
  // Being scrollable and having a thumb are separate: in the last case the range exceeds the page,
  // but the arrows leave a track of only 4 pixels, less than the smallest thumb of 8.
  const Case cases[] = {
      {{0, 99, 100, 0}, 300, false},  // the page holds the whole range
      {{0, 0, 0, 0}, 300, false},     // one position
      {{5, 5, 1, 5}, 300, false},
      {{0, 99, 10, 0}, 2 * GetSystemMetrics(SM_CYVSCROLL) + 4, true},  // arrows work, no room for a thumb
  };
  for (const Case& c : cases) {
    BarLayout l = LayoutBar(Bar(c.length), true, c.values, 0, true);
    SCOPED_TRACE(testing::Message() << "max " << c.values.max << " page " << c.values.page);
    EXPECT_FALSE(l.HasThumb());
    EXPECT_EQ(l.scrollable, c.scrollable);
    // The middle of the bar lies in the track, and without a thumb there is no page area above or
    // below to hit.
    EXPECT_EQ(PartAt(l, POINT{2, Length(l.bar) / 2}), BarPart::kNone);
  }
}

TEST_F(ScrollGeometryTest, ShortBarSharesItsLengthBetweenTheArrows) {
  // Two full arrows do not fit in 20 pixels, so each gets half and nothing is left for a track.
  BarLayout l = LayoutBar(Bar(20), true, ScrollValues{0, 99, 10, 0}, 0, true);
  EXPECT_EQ(Length(l.lineUp), 10);
  EXPECT_EQ(Length(l.lineDown), 10);
  EXPECT_EQ(Length(l.track), 0);
}

TEST_F(ScrollGeometryTest, PartsUnderPoints) {
  BarLayout l = LayoutBar(Bar(300), true, ScrollValues{0, 99, 10, 40}, 40, true);
  EXPECT_EQ(PartAt(l, POINT{5, 1}), BarPart::kLineUp);
  // The bar covers 0 to 299. A rectangle's bottom edge is outside it, so thumb.top hits the thumb
  // while thumb.bottom already belongs to the page area below.
  EXPECT_EQ(PartAt(l, POINT{5, 299}), BarPart::kLineDown);
  EXPECT_EQ(PartAt(l, POINT{5, l.thumb.top - 1}), BarPart::kPageUp);
  EXPECT_EQ(PartAt(l, POINT{5, l.thumb.top}), BarPart::kThumb);
  EXPECT_EQ(PartAt(l, POINT{5, l.thumb.bottom}), BarPart::kPageDown);
  EXPECT_EQ(PartAt(l, POINT{-1, 150}), BarPart::kNone);
}

TEST_F(ScrollGeometryTest, ThumbOffsetMapsBackToItsPosition) {
  // The highest position is 49 - 10 + 1 = 40. The round trip is exact only while the thumb has at
  // least one pixel of travel for each position, which a bar of 400 gives.
  ScrollValues v{0, 49, 10, 0};
  for (int pos = v.min; pos <= MaxScrollPos(v); ++pos) {
    BarLayout l = LayoutBar(Bar(400), true, v, pos, true);
    EXPECT_EQ(PosFromThumbOffset(l, v, ThumbOffset(l)), pos);
  }
  BarLayout l = LayoutBar(Bar(400), true, v, 0, true);
  // A drag can go past either end of the track, and the offset is then held to the first or last
  // position.
  EXPECT_EQ(PosFromThumbOffset(l, v, -100), 0);
  EXPECT_EQ(PosFromThumbOffset(l, v, 10'000), MaxScrollPos(v));
}

TEST_F(ScrollGeometryTest, HorizontalBarsLayOutAlongX) {
  RECT bar{0, 0, 300, GetSystemMetrics(SM_CYHSCROLL)};
  // 90 is the last position for these values, so the thumb must touch the right end of the track.
  BarLayout l = LayoutBar(bar, false, ScrollValues{0, 99, 10, 90}, 90, true);
  int arrow = GetSystemMetrics(SM_CXHSCROLL);
  EXPECT_EQ(l.lineUp.right, arrow);
  EXPECT_EQ(l.lineDown.left, 300 - arrow);
  EXPECT_EQ(l.thumb.right, l.track.right);
  EXPECT_EQ(l.thumb.top, 0);
}

}  // namespace
}  // namespace scrollbar
