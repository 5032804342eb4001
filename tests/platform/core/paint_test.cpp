// Update regions and painting: erase before paint, fErase, validation, WS_CLIPCHILDREN, the order
// of WM_PAINT, pixels after moves and scrolling, WM_SETREDRAW, a procedure that never validates.
#include <gmock/gmock.h>

#include "platform/gdi/pixel_buffer.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

// Checks when windows are asked to paint, which area they may touch and what ends up on the
// screen. Tests invalidate part of a window and pump, or force the paint with UpdateWindow or
// RedrawWindow, then look at the recorded messages, the update region or the pixels. The fixture's
// popup fills the screen's top left corner, so its client coordinates are also screen coordinates.
// The update region links it all: invalidating grows it, validating or BeginPaint empties it, and
// a window without one gets no WM_PAINT.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// Paints its whole client area in one colour.
LRESULT PaintSolid(HWND h, COLORREF color) {
  PAINTSTRUCT ps;
  // BeginPaint sends any pending erase, clips the context to the update region and validates it.
  // Filling the whole client area below therefore changes only pixels that were due for
  // repainting.
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  EndPaint(h, &ps);
  return 0;
}

class Paint : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND top = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    top = rec.Create("top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200});
    // Takes care of the first paint, so that each test starts with an empty update region.
    Pump();
  }
};

TEST_F(Paint, EraseComesFirstAndFEraseTellsWhetherItHappened) {
  struct Case {
    LRESULT eraseAnswer;
    BOOL fErase;
  };
  // Neither TRUE nor FALSE, so a paint handler that did not run cannot match either case.
  BOOL seen = -1;
  // A nonzero answer to WM_ERASEBKGND says that the background is done, so fErase is FALSE; zero
  // leaves the erasing to the painter and fErase is TRUE.
  for (const Case c : {Case{1, FALSE}, Case{0, TRUE}}) {
    rec.OnMessage(top, WM_ERASEBKGND, [c](HWND, WPARAM, LPARAM) -> LRESULT { return c.eraseAnswer; });
    rec.OnMessage(top, WM_PAINT, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      seen = ps.fErase;
      EndPaint(h, &ps);
      return 0;
    });
    rec.Record({WM_PAINT, WM_ERASEBKGND});
    InvalidateRect(top, nullptr, TRUE);
    Pump();
    // WM_PAINT is logged on arrival, and BeginPaint inside its handler sends the erase. That puts
    // WM_ERASEBKGND second in the log, although it runs before any drawing.
    EXPECT_THAT(rec.Take(), ElementsAre("top: WM_PAINT", "top: WM_ERASEBKGND"));
    EXPECT_EQ(seen, c.fErase);
  }
  rec.Record({WM_PAINT, WM_ERASEBKGND});
  InvalidateRect(top, nullptr, FALSE);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_PAINT"));
}

TEST_F(Paint, UpdateRegionAccumulatesWithinTheClientAndValidationDropsThePaint) {
  RECT a{10, 10, 20, 20};
  // Reaches past the 300 by 200 client area, and only the part up to 300, 200 may enter the update
  // region.
  RECT b{250, 150, 400, 400};
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  RECT bounds;
  EXPECT_TRUE(GetUpdateRect(top, &bounds, FALSE));
  EXPECT_EQ(bounds, (RECT{10, 10, 300, 200}));
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  // The region keeps the two rectangles apart. The point 100, 15 lies within the bounding box 10,
  // 10, 300, 200 but in neither rectangle, so it is not up for painting.
  EXPECT_EQ(GetUpdateRgn(top, rgn, FALSE), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(rgn, 15, 15));
  EXPECT_FALSE(PtInRegion(rgn, 100, 15));
  DeleteObject(rgn);
  // Validating with the uncut rectangle removes the cut one too, leaving exactly the first.
  ValidateRect(top, &b);
  EXPECT_TRUE(GetUpdateRect(top, &bounds, FALSE));
  EXPECT_EQ(bounds, a);
  // A null rectangle validates the whole client area, after which the pump has nothing to paint.
  ValidateRect(top, nullptr);
  EXPECT_FALSE(GetUpdateRect(top, &bounds, FALSE));
  rec.Record({WM_PAINT});
  Pump();
  EXPECT_TRUE(rec.Log().empty());
}

TEST_F(Paint, GetUpdateRectWithEraseErasesNow) {
  rec.Record({WM_ERASEBKGND, WM_PAINT});
  InvalidateRect(top, nullptr, TRUE);
  RECT r;
  // Asking with TRUE sends the erase during the call and settles it, so the later BeginPaint does
  // not erase again.
  GetUpdateRect(top, &r, TRUE);
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_ERASEBKGND"));
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_PAINT"));  // no second erase
}

TEST_F(Paint, ParentsPaintBeforeChildrenAndClipChildrenKeepsThemApart) {
  for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    HWND parent = rec.Create("parent", WS_CHILD | WS_VISIBLE | clip, RECT{10, 10, 210, 110}, top);
    rec.Create("child", WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, parent);
    Pump();
    rec.Record({WM_PAINT});
    InvalidateRect(parent, nullptr, TRUE);
    RECT r;
    GetUpdateRect(parent, &r, FALSE);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // Copied before the pump, because painting empties the update region. The copy can be probed
    // afterwards.
    GetUpdateRgn(parent, rgn, FALSE);
    Pump();
    if (clip) {
      EXPECT_THAT(rec.Take(), ElementsAre("parent: WM_PAINT"));
      // The child covers 20, 20 to 70, 70 of the parent. With WS_CLIPCHILDREN that area is left
      // out of the parent's region and the child is not invalidated; without the style both are
      // drawn, parent first, so that the child ends on top.
      EXPECT_FALSE(PtInRegion(rgn, 30, 30));  // the child's area is not the parent's to paint
    } else {
      EXPECT_THAT(rec.Take(), ElementsAre("parent: WM_PAINT", "child: WM_PAINT"));
      EXPECT_TRUE(PtInRegion(rgn, 30, 30));
    }
    DeleteObject(rgn);
    DestroyWindow(parent);
  }
}

TEST_F(Paint, UpdateWindowPaintsAtOnce) {
  rec.Record({WM_PAINT});
  InvalidateRect(top, nullptr, FALSE);
  UpdateWindow(top);
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_PAINT"));
  // With the region already validated there is nothing to do, so a second call sends no message.
  UpdateWindow(top);
  EXPECT_TRUE(rec.Log().empty());
}

TEST_F(Paint, AProcedureThatNeverValidatesCannotSpinTheQueue) {
  // Returning without BeginPaint leaves the update region in place. The pump must still come to an
  // end, after a single WM_PAINT, and not keep producing the message for the same region.
  rec.OnMessage(top, WM_PAINT, [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; });
  rec.Record({WM_PAINT});
  InvalidateRect(top, nullptr, TRUE);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_PAINT"));
}

TEST_F(Paint, PixelsFollowMovesAndTheUncoveredAreaIsRepainted) {
  HWND box = rec.Create("box", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 60}, top);
  rec.OnMessage(box, WM_PAINT, [](HWND h, WPARAM, LPARAM) { return PaintSolid(h, RGB(255, 0, 0)); });
  InvalidateRect(box, nullptr, TRUE);
  Pump();
  EXPECT_EQ(ScreenPixel(30, 30), kRed);
  // The box moves from columns 10 to 59 to columns 100 to 149. Column 30 is uncovered and must
  // turn white again through the parent, while column 120 shows the box.
  MoveWindow(box, 100, 10, 50, 50, TRUE);
  Pump();
  EXPECT_EQ(ScreenPixel(30, 30), kWhite);
  EXPECT_EQ(ScreenPixel(120, 30), kRed);
  ShowWindow(box, SW_HIDE);
  Pump();
  EXPECT_EQ(ScreenPixel(120, 30), kWhite);
  // A hidden window's context draws nothing.
  HDC dc = GetDC(box);
  RECT all{0, 0, 50, 50};
  FillRect(dc, &all, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOWTEXT + 1)));
  ReleaseDC(box, dc);
  EXPECT_EQ(ScreenPixel(120, 30), kWhite);
  EXPECT_EQ(WindowFromDC(dc), nullptr);  // released
}

TEST_F(Paint, SiblingsAboveClipOnlyWindowsWithClipSiblings) {
  // Children stack in creation order: the first one is on top.
  HWND above = rec.Create("above", WS_CHILD | WS_VISIBLE, RECT{50, 50, 150, 150}, top);
  // The two overlap from 50, 50 to 110, 110. The probe at 80, 80 tells who wins there, and 30, 30
  // belongs to the lower window alone.
  HWND below = rec.Create("below", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, RECT{10, 10, 110, 110}, top);
  rec.OnMessage(below, WM_PAINT, [](HWND h, WPARAM, LPARAM) { return PaintSolid(h, RGB(255, 0, 0)); });
  rec.OnMessage(above, WM_PAINT, [](HWND h, WPARAM, LPARAM) { return PaintSolid(h, RGB(0, 0, 255)); });
  InvalidateRect(top, nullptr, TRUE);
  Pump();
  InvalidateRect(below, nullptr, TRUE);  // only the lower one repaints, around the one above
  Pump();
  EXPECT_EQ(ScreenPixel(30, 30), kRed);
  EXPECT_EQ(ScreenPixel(80, 80), kBlue);
  // Without WS_CLIPSIBLINGS a lower sibling paints straight over the one above.
  SetWindowLong(below, GWL_STYLE, WS_CHILD | WS_VISIBLE);
  InvalidateRect(below, nullptr, TRUE);
  Pump();
  EXPECT_EQ(ScreenPixel(80, 80), kRed);
}

TEST_F(Paint, ScrollWindowMovesPixelsAndInvalidatesTheStrip) {
  HWND view = rec.Create("view", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, top);
  Pump();
  HDC dc = GetDC(view);
  RECT band{0, 40, 100, 50};
  FillRect(dc, &band, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOWTEXT + 1)));
  ReleaseDC(view, dc);
  // The band at rows 40 to 49 moves up to rows 20 to 29, and rows 80 to 99 have nothing to move
  // in, so they become the update region. No pump follows, so the probes see the moved pixels and
  // not a repaint.
  ScrollWindow(view, 0, -20, nullptr, nullptr);
  RECT r;
  ASSERT_TRUE(GetUpdateRect(view, &r, FALSE));
  EXPECT_EQ(r, (RECT{0, 80, 100, 100}));
  EXPECT_EQ(ScreenPixel(50, 25), 0x000000u);
  EXPECT_EQ(ScreenPixel(50, 45), kWhite);
}

// Every direction, with a sibling on top so that the pixels move in several rectangles: each moved
// pixel shows what was dx, dy away before, however the source and the destination overlap.
TEST_F(Paint, ScrollWindowMovesEveryPixelInEveryDirection) {
  constexpr int kSize = 40;
  // Each position gets its own colour, so a pixel tells where it came from. The largest
  // coordinate, 39, gives 195 and still fits in a byte.
  const auto Pattern = [](int x, int y) { return static_cast<std::uint32_t>((x * 5) << 16 | (y * 5) << 8 | 0x80); };
  const struct {
    int dx, dy;
  } moves[] = {{0, 7}, {0, -7}, {5, 0}, {-5, 0}, {3, 4}, {-3, -4}, {4, -6}, {-4, 6}};
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << "dx " << m.dx << " dy " << m.dy);
    HWND view = rec.Create("view", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, RECT{10, 10, 10 + kSize, 10 + kSize}, top);
    HWND cover = rec.Create("cover", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, RECT{25, 25, 35, 35}, top);
    // A new child goes below its older siblings, so the cover has to be raised to lie over the
    // view.
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    HDC dc = GetDC(view);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const std::uint32_t p = Pattern(x, y);
        SetPixel(dc, x, y, RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF));
      }
    }
    ReleaseDC(view, dc);
    // Coordinates are relative to the view at 10, 10, so the cover at screen 25 to 35 becomes 15
    // to 25.
    const auto Visible = [](int x, int y) {
      return x >= 0 && y >= 0 && x < kSize && y < kSize && !(x >= 15 && x < 25 && y >= 15 && y < 25);
    };
    ScrollWindow(view, m.dx, m.dy, nullptr, nullptr);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // A pixel is only comparable if it and its source were both visible. With dx 5, column 3
        // would come from column -2, which does not exist; such pixels belong to the invalid area,
        // not to the moved one.
        if (!Visible(x, y) || !Visible(x - m.dx, y - m.dy)) continue;
        ASSERT_EQ(ScreenPixel(10 + x, 10 + y), Pattern(x - m.dx, y - m.dy)) << "at " << x << "," << y;
      }
    }
    DestroyWindow(cover);
    DestroyWindow(view);
  }
}

TEST_F(Paint, SetRedrawFalseStopsPaintingUntilTurnedBackOn) {
  HWND box = rec.Create("box", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 60}, top);
  Pump();
  rec.Record({WM_PAINT});
  SendMessage(box, WM_SETREDRAW, FALSE, 0);
  // While redrawing is off this request does not lead to a paint, now or later, so a caller must
  // invalidate again after turning it on.
  InvalidateRect(box, nullptr, TRUE);
  Pump();
  EXPECT_TRUE(rec.Log().empty());
  SendMessage(box, WM_SETREDRAW, TRUE, 0);
  Pump();
  EXPECT_TRUE(rec.Log().empty());  // turning it on does not repaint by itself
  // RDW_UPDATENOW paints within the call, so the message is there without a pump.
  RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_THAT(rec.Take(), ElementsAre("box: WM_PAINT"));
}

// Drawing outside painting shows at once; a frame being painted shows only when it is complete.
TEST_F(Paint, ContextsPresentAtOnceOnlyOutsidePainting) {
  const HBRUSH black = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOWTEXT + 1));
  RECT r{0, 0, 10, 10};
  HDC dc = GetDC(top);
  FillRect(dc, &r, black);
  ReleaseDC(top, dc);
  EXPECT_EQ(Headless().Capture().At(5, 5), 0x000000u);
  std::uint32_t midPaint = 0;
  rec.OnMessage(top, WM_PAINT, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    // Taken after EndPaint, so this is an ordinary context and not the painting one. Its drawing
    // is held back all the same, because the WM_PAINT handler is still running.
    HDC extra = GetDC(h);
    RECT all{0, 0, 300, 200};
    FillRect(extra, &all, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_HIGHLIGHT + 1)));
    ReleaseDC(h, extra);
    midPaint = Headless().Capture().At(5, 5);
    return 0;
  });
  InvalidateRect(top, nullptr, TRUE);
  Pump();
  // The screen still shows the black square from before: neither the erase nor the fill is visible
  // until the handler has returned.
  EXPECT_EQ(midPaint, 0x000000u);
  EXPECT_EQ(Headless().Capture().At(5, 5), gdi::PixelFromColor(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(Paint, ClassRedrawStylesRepaintEverythingOnResize) {
  for (UINT cls : {UINT{0}, UINT{CS_HREDRAW | CS_VREDRAW}}) {
    HWND box = rec.Create("box", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, top, 0, cls);
    // Settles the first paint, so that the update region read below comes from the resize alone.
    Pump();
    SetWindowPos(box, nullptr, 0, 0, 80, 50, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    GetUpdateRect(box, &r, FALSE);
    // Growing from 50 to 80 pixels exposes only columns 50 to 79; the redraw styles widen that to
    // the whole client area.
    const RECT expected = cls ? RECT{0, 0, 80, 50} : RECT{50, 0, 80, 50};
    EXPECT_EQ(r, expected) << "class style " << cls;
    DestroyWindow(box);
  }
}

}  // namespace
