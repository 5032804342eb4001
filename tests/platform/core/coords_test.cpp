// Coordinates: client and screen, mapping between windows, finding windows at a point.
#include <gmock/gmock.h>

#include "tests/support/recorded_form_test.h"

namespace {

using kavro_test::RecordedFormTest;

// The form is at (100, 50), outer at (20, 30) in it with a border one pixel wide, and inner at (5,
// 6) in outer's client area. That puts inner's corner at (126, 87) on the screen.
class Coords : public RecordedFormTest {
 protected:
  Coords() : RecordedFormTest(WS_POPUP | WS_VISIBLE, RECT{100, 50, 500, 450}) {}
  void AddChildren() override {
    outer = Child("outer", RECT{20, 30, 220, 230}, form, WS_BORDER);
    inner = Child("inner", RECT{5, 6, 55, 56}, outer);
  }
  HWND outer = nullptr;
  HWND inner = nullptr;
};

TEST_F(Coords, NestedChildrenMapThroughEveryOrigin) {
  POINT p{0, 0};
  ClientToScreen(inner, &p);
  EXPECT_EQ(p, (POINT{100 + 20 + 1 + 5, 50 + 30 + 1 + 6}));
  ScreenToClient(outer, &p);
  EXPECT_EQ(p, (POINT{5, 6}));
  RECT r;
  GetWindowRect(inner, &r);
  EXPECT_EQ(r, (RECT{126, 87, 176, 137}));
  POINT pts[2] = {{0, 0}, {10, -10}};
  // The result packs the offset that was added to the points, x in the low word and y in the high
  // one. So (10, -10) becomes (36, 27) with the offset (26, 37).
  const int packed = MapWindowPoints(inner, form, pts, 2);
  EXPECT_EQ(pts[0], (POINT{26, 37}));
  EXPECT_EQ(pts[1], (POINT{36, 27}));
  EXPECT_EQ(static_cast<short>(LOWORD(packed)), 26);
  EXPECT_EQ(static_cast<short>(HIWORD(packed)), 37);
  POINT back{26, 37};
  // LOWORD is unsigned and would give 65510 for an offset of -26; the cast to short brings the
  // sign back.
  EXPECT_EQ(static_cast<short>(LOWORD(MapWindowPoints(form, inner, &back, 1))), -26);
  EXPECT_EQ(back, (POINT{0, 0}));
  POINT screen{0, 0};
  MapWindowPoints(inner, nullptr, &screen, 1);
  EXPECT_EQ(screen, (POINT{126, 87}));
}

TEST_F(Coords, WindowFromPointSkipsHiddenDisabledAndTransparentWindows) {
  const POINT inInner{130, 90};
  EXPECT_EQ(WindowFromPoint(inInner), inner);
  EXPECT_EQ(WindowFromPoint(POINT{120, 80}), outer);  // its border
  EXPECT_EQ(WindowFromPoint(POINT{101, 51}), form);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), nullptr);
  ShowWindow(inner, SW_HIDE);
  EXPECT_EQ(WindowFromPoint(inInner), outer);
  ShowWindow(inner, SW_SHOW);
  EnableWindow(inner, FALSE);
  EXPECT_EQ(WindowFromPoint(inInner), outer);
  // Enabled again, so that the hit test answer set next is the one reason left to skip inner.
  EnableWindow(inner, TRUE);
  rec.OnMessage(inner, WM_NCHITTEST, [](HWND, WPARAM, LPARAM) -> LRESULT { return HTTRANSPARENT; });
  EXPECT_EQ(WindowFromPoint(inInner), outer);
  // Points are in outer's client area here. inner is found although it still answers
  // HTTRANSPARENT, so this lookup does not go by the hit test. A point on no child gives the
  // parent, and one outside the parent gives null.
  EXPECT_EQ(ChildWindowFromPoint(outer, POINT{10, 10}), inner);
  EXPECT_EQ(ChildWindowFromPoint(outer, POINT{100, 100}), outer);
  EXPECT_EQ(ChildWindowFromPoint(outer, POINT{1000, 100}), nullptr);
}

TEST_F(Coords, SiblingsOnTopWinAndZOrderCanChange) {
  // A new child goes below its older siblings.
  HWND high = rec.Create("high", WS_CHILD | WS_VISIBLE, RECT{300, 300, 390, 390}, form);
  HWND low = rec.Create("low", WS_CHILD | WS_VISIBLE, RECT{250, 250, 350, 350}, form);
  // (320, 320) in the form lies in both children: high covers 300 to 389 and low 250 to 349.
  const POINT overlap{100 + 320, 50 + 320};
  EXPECT_EQ(WindowFromPoint(overlap), high);
  SetWindowPos(low, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(overlap), low);
  // GW_CHILD gives the child at the top of the order, so low has passed outer as well.
  EXPECT_EQ(GetWindow(form, GW_CHILD), low);
  SetWindowPos(low, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(overlap), high);
  // The second argument is the window to go behind, so low lands directly below high.
  SetWindowPos(low, high, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(high, GW_HWNDNEXT), low);
}

TEST_F(Coords, TopmostAndOwnedWindowsStayAbove) {
  HWND plain = rec.Create("plain", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
  HWND pinned = rec.Create("pinned", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr, WS_EX_TOPMOST);
  HWND owned = rec.Create("owned", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}, form);
  // Goes to the top of the ordinary windows only; pinned, being topmost, stays above it.
  BringWindowToTop(plain);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), pinned);
  SetWindowPos(pinned, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindowLong(pinned, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  BringWindowToTop(form);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), owned);  // above its owner, which went to the top
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), form);
  // Stay-on-top status reaches the backend, whose surface is remade with the flag.
  SetWindowPos(plain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const auto surfaces = Headless().SurfacesBottomToTop();
  const auto info = Headless().SurfaceInfo(surfaces.back());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->title, "plain");
  EXPECT_TRUE(info->flags & backend::kSurfaceTopmost);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), plain);
}

// A window given an owner later (GWLP_HWNDPARENT) moves above it at once and stays there, in our
// order and the backend's; an owner chain never loops back.
TEST_F(Coords, AnOwnerGivenLaterKeepsItsWindowAbove) {
  HWND drop = rec.Create("drop", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
  HWND main = rec.Create("main", WS_POPUP | WS_VISIBLE, RECT{0, 0, 60, 60});
  // A new top-level window goes above the older ones, unlike a new child. Without this starting
  // order the move of drop below would prove nothing.
  ASSERT_EQ(WindowFromPoint(POINT{10, 10}), main);
  // Counts down from the top: 0 is the topmost surface. The stack is read again on each call,
  // since the order changes between calls.
  const auto title = [&](std::size_t fromTop) {
    const auto stack = Headless().SurfacesBottomToTop();
    return Headless().SurfaceInfo(stack[stack.size() - 1 - fromTop])->title;
  };

  // Returns the previous owner, and 0 means there was none.
  EXPECT_EQ(SetWindowLongPtr(drop, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(main)), 0);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), drop);
  EXPECT_EQ(title(0), "drop");
  BringWindowToTop(main);
  SetActiveWindow(main);
  EXPECT_EQ(GetTopWindow(nullptr), drop);
  EXPECT_EQ(title(0), "drop");
  EXPECT_EQ(title(1), "main");
  const auto stack = Headless().SurfacesBottomToTop();
  EXPECT_EQ(Headless().SurfaceInfo(stack.back())->owner, stack.end()[-2]) << "the backend knows the owner";

  EXPECT_EQ(SetWindowLongPtr(main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(drop)), 0) << "a loop";
  // The 0 above would also be the previous owner of a change that went through, so the owner
  // itself is checked too.
  EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr);
  EXPECT_EQ(SetWindowLongPtr(drop, GWLP_HWNDPARENT, 0), reinterpret_cast<LONG_PTR>(main));
  BringWindowToTop(main);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), main) << "without its owner it may go under";
  EXPECT_EQ(title(0), "main");
}

}  // namespace
