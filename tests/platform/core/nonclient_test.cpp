// Non-client areas of child and popup windows: borders shrink the client area, are painted in the
// classic colours, answer hit tests; window scroll bars reserve their strips; captioned windows get
// the backend's frame room outside.
#include <gmock/gmock.h>

#include "platform/core/system/platform_extensions.h"
#include "platform/gdi/pixel_buffer.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;

// Checks the window parts outside the client area by creating children with different styles and
// comparing rectangles, pixels, hit codes and messages. The same sizes run through the tests: one
// pixel for a border, two for a client edge, sixteen for a scroll bar. Most children sit in a
// borderless popup at the screen origin, so their rectangles double as screen coordinates. The
// last test uses a captioned top-level window instead and compares its geometry with what the
// headless backend reports for its surface.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kShadow = 0x808080;
constexpr std::uint32_t kLight = 0xDFDFDF;
constexpr std::uint32_t kScrollBar = 0xC0C0C0;

class NonClient : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND top = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    // Without a border and at 0, 0, client coordinates of this window equal screen coordinates,
    // which the pixel and hit tests below rely on.
    top = rec.Create("top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300});
    Pump();
  }
};

TEST_F(NonClient, BordersAndScrollBarsShrinkTheClientArea) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    RECT clientInWindow;
  };
  // The expected client area is the 100 by 60 window less its edges. With a border and both bars,
  // the right side is 100 - 1 - 16 = 83 and the bottom 60 - 1 - 16 = 43. Edges add up: a client
  // edge (2) plus a static edge (1) gives 3.
  const Case cases[] = {
      {0, 0, {0, 0, 100, 60}},
      {WS_BORDER, 0, {1, 1, 99, 59}},
      {0, WS_EX_CLIENTEDGE, {2, 2, 98, 58}},
      {WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 97, 57}},
      {WS_VSCROLL, 0, {0, 0, 84, 60}},
      {WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, {1, 1, 83, 43}},
      {0, WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, {3, 3, 97, 57}},
  };
  for (const Case& c : cases) {
    HWND w = rec.Create("w", WS_CHILD | WS_VISIBLE | c.style, RECT{10, 20, 110, 80}, top, c.exStyle);
    RECT client;
    GetClientRect(w, &client);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    RECT window;
    GetWindowRect(w, &window);
    EXPECT_EQ(window, (RECT{10, 20, 110, 80}));
    // The client rectangle starts at 0, 0 by definition, so the screen position of its origin is
    // needed to place it within the window.
    const RECT inWindow{origin.x - window.left, origin.y - window.top, origin.x - window.left + client.right,
                        origin.y - window.top + client.bottom};
    EXPECT_EQ(inWindow, c.clientInWindow) << "style 0x" << std::hex << c.style << " ex 0x" << c.exStyle;
    RECT adjusted = c.clientInWindow;
    // AdjustWindowRectEx does not count scroll bars, so the way back from client to window is only
    // checked without them. For a client edge, 2, 2, 98, 58 must grow to 0, 0, 100, 60.
    if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
      AdjustWindowRectEx(&adjusted, WS_CHILD | c.style, FALSE, c.exStyle);
      EXPECT_EQ(adjusted, (RECT{0, 0, 100, 60}));
    }
    DestroyWindow(w);
  }
}

TEST_F(NonClient, FramesArePaintedInTheClassicColours) {
  rec.Create("flat", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, 10, 60, 60}, top);
  rec.Create("sunken", WS_CHILD | WS_VISIBLE, RECT{100, 10, 150, 60}, top, WS_EX_CLIENTEDGE);
  rec.Create("both", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{200, 10, 250, 60}, top, WS_EX_CLIENTEDGE);
  rec.Create("bar", WS_CHILD | WS_VISIBLE | WS_VSCROLL, RECT{300, 10, 350, 60}, top);
  Pump();
  const backend::Image screen = CaptureScreen();
  struct Probe {
    int x, y;
    std::uint32_t color;
  };
  // All probes lie on row 30, halfway down, and so cross the left and right edges away from the
  // corners. The sunken window spans columns 100 to 149: shadow then black on the left, light then
  // white on the right. With both styles the border is the outer line. The bar starts at column
  // 350 - 16 = 334.
  const Probe probes[] = {
      {10, 30, kBlack},   {59, 30, kBlack},      {11, 30, kWhite},                                             // flat
      {100, 30, kShadow}, {101, 30, kBlack},     {149, 30, kWhite},     {148, 30, kLight}, {102, 30, kWhite},  // sunken
      {200, 30, kBlack},  {201, 30, kShadow},    {202, 30, kBlack},     {203, 30, kWhite},                     // both
      {333, 30, kWhite},  {334, 30, kScrollBar}, {349, 30, kScrollBar},                                        // bar
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(screen.At(p.x, p.y), p.color) << "at " << p.x << ", " << p.y;
  }
}

TEST_F(NonClient, HitTestsTellBorderScrollBarAndClient) {
  HWND w = rec.Create("w", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, RECT{10, 10, 110, 110}, top);
  struct Case {
    int x, y;
    LRESULT hit;
  };
  for (const Case c : {Case{10, 50, HTBORDER}, Case{50, 50, HTCLIENT}, Case{100, 50, HTVSCROLL},
                       Case{50, 100, HTHSCROLL}, Case{200, 200, HTNOWHERE}}) {
    // WM_NCHITTEST takes screen coordinates, so the window's left border is at x 10 and the
    // vertical bar covers 93 to 108.
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit) << c.x << ", " << c.y;
  }
  RECT bar;
  ASSERT_TRUE(platform::GetScrollBarRect(w, SB_VERT, &bar));
  // The bar's rectangle is relative to the window: it starts at 100 - 1 - 16 = 83, inside the
  // border, and ends at 83 to leave room for the horizontal bar.
  EXPECT_EQ(bar, (RECT{83, 1, 99, 83}));
}

TEST_F(NonClient, BorderStyleChangesTakeEffectWithFrameChanged) {
  HWND w = rec.Create("w", WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 110}, top);
  SetWindowLong(w, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  RECT r;
  GetClientRect(w, &r);
  // Storing the new style alone does not recompute the frame; the client area keeps its old width
  // until SWP_FRAMECHANGED.
  EXPECT_EQ(r.right, 100);
  rec.Record({WM_NCCALCSIZE, WM_SIZE, WM_MOVE, WM_NCPAINT});
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 96);
  Pump();
  // The window stays in place, yet its client area moves by the two pixel edge to 12, 12 and
  // shrinks to 100 - 4 = 96, which is why WM_MOVE and WM_SIZE are sent despite SWP_NOMOVE and
  // SWP_NOSIZE.
  EXPECT_THAT(rec.Take(), ::testing::ElementsAre("w: WM_NCCALCSIZE", "w: WM_MOVE(12, 12)", "w: WM_SIZE(0, 96, 96)",
                                                 "w: WM_NCPAINT"));
}

TEST_F(NonClient, ScrollInfoIsClampedAndShowsTheBar) {
  HWND w = rec.Create("w", WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 110}, top);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 500;
  // The last position still shows a full page: 99 - 10 + 1 = 90, so 500 is cut to 90. Setting a
  // range that can scroll also turns on WS_VSCROLL, and the client loses 16 pixels.
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si, TRUE), 90);
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
  RECT r;
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 84);
  // SetScrollPos returns the position before the call, so the clamped -5 is only visible through
  // GetScrollPos.
  EXPECT_EQ(SetScrollPos(w, SB_VERT, -5, TRUE), 90);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
  SCROLLINFO out;
  out.fMask = SIF_ALL;
  GetScrollInfo(w, SB_VERT, &out);
  EXPECT_EQ(out.nMax, 99);
  EXPECT_EQ(out.nPage, 10u);
  // Only the page is applied, so the 500 still in nPos is ignored. The page is cut to the size of
  // the range, 99 - 0 + 1 = 100.
  si.fMask = SIF_PAGE;
  si.nPage = 500;  // more than the range: nothing to scroll, the bar goes
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  GetScrollInfo(w, SB_VERT, &out);
  EXPECT_EQ(out.nPage, 100u);
  EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
  // A minimum above the maximum is refused.
  EXPECT_FALSE(SetScrollRange(w, SB_HORZ, 10, 5, FALSE));
}

// Gives each bar direction its own colour, so that a pixel tells which bar was passed in. A system
// colour index plus one, cast to a brush handle, is the classic way to name a system brush.
void Paint(HWND, HDC dc, int bar, const RECT& r) {
  FillRect(
      dc, &r,
      reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>((bar == SB_VERT ? COLOR_HIGHLIGHT : COLOR_WINDOWTEXT) + 1)));
}

TEST_F(NonClient, TheControlsLayerMayPaintTheBars) {
  platform::SetScrollBarPainter(&Paint);
  rec.Create("w", WS_CHILD | WS_VISIBLE | WS_VSCROLL, RECT{10, 10, 110, 110}, top);
  Pump();
  // The painter is global, so it has to stay until the pump has painted and be removed before
  // another test runs.
  platform::SetScrollBarPainter(nullptr);
  EXPECT_EQ(ScreenPixel(100, 50), gdi::PixelFromColor(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(NonClient, CaptionedTopLevelsHaveTheBackendFrameOutside) {
  HWND form = rec.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  Pump();
  RECT window;
  GetWindowRect(form, &window);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  const backend::Insets in = Headless().FrameInsets(backend::kSurfaceCaption | backend::kSurfaceResizable);
  // The window rectangle includes the backend's frame, so the client origin lies inside it by the
  // left and top insets.
  EXPECT_EQ(origin, (POINT{100 + in.left, 100 + in.top}));
  // The form was created last and is the topmost surface, hence the back of the bottom-to-top
  // list. Backend rectangles hold a width and height, so the 300 by 200 window loses the insets of
  // both sides.
  auto info = Headless().SurfaceInfo(Headless().SurfacesBottomToTop().back());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->client, (backend::Rect{origin.x, origin.y, 300 - in.left - in.right, 200 - in.top - in.bottom}));
  EXPECT_EQ(info->frame, (backend::Rect{100, 100, 300, 200}));
  EXPECT_TRUE(info->flags & backend::kSurfaceCaption);
  EXPECT_EQ(info->title, "form");
  SetWindowText(form, "Renamed");
  EXPECT_EQ(Headless().SurfaceInfo(Headless().SurfacesBottomToTop().back())->title, "Renamed");
  // Five pixels above the client area is within the frame, and the window answers for it although
  // the backend owns that part.
  EXPECT_EQ(SendMessage(form, WM_NCHITTEST, 0, MAKELPARAM(200, 100 + in.top - 5)), HTCAPTION);
}

}  // namespace
