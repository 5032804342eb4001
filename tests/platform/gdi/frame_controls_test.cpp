/*
 * Draws frame controls, edges and standard icons onto small canvases and checks the resulting
 * pixels. Draw renders one control on a fresh canvas and hands back a copy of its pixels, which
 * Same compares or a test samples at chosen points. The background differs from the system
 * colours, so pixels the drawing left alone can be told apart. Other tests look at what comes back
 * through the rectangle argument and at calls that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/win_constants.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

constexpr COLORREF kBackground = RGB(1, 2, 3);  // no system colour

// Returns a copy because the canvas and its bitmap go away on return. A failed draw is reported
// but does not stop the caller, and changes to the local rectangle are dropped.
gdi::PixelBuffer Draw(UINT type, UINT state, int w, int h) {
  gdi_test::Canvas c(w, h, kBackground);
  RECT r{0, 0, w, h};
  EXPECT_TRUE(DrawFrameControl(c.dc(), &r, type, state));
  return c.Pixels();
}

// Both images must have the same size, since the loops run over the dimensions of the first only.
bool Same(const gdi::PixelBuffer& a, const gdi::PixelBuffer& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// One control with the states to tell apart; each state is combined with `part` by OR, so it must
// hold only the extra flag bits.
struct Family {
  const char* name;
  UINT type;
  UINT part;
  int w;
  int h;
  std::vector<UINT> states;
};

class FrameControlStates : public ::testing::TestWithParam<Family> {};

// Each state the controls use must be visible: no two of them may draw the same pixels.
TEST_P(FrameControlStates, DrawDifferentPixels) {
  const Family& f = GetParam();
  std::vector<gdi::PixelBuffer> images;
  for (UINT s : f.states) images.push_back(Draw(f.type, f.part | s, f.w, f.h));
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Starting at i + 1 compares each pair once: the six check box states make 15 comparisons.
    // Images and states share the same index, which the failure message relies on.
    for (std::size_t j = i + 1; j < images.size(); ++j) {
      EXPECT_FALSE(Same(images[i], images[j]))
          << f.name << ": states 0x" << std::hex << f.states[i] << " and 0x" << f.states[j] << " look alike "
          << gdi_test::WritePpm(images[i], "a") << " " << gdi_test::WritePpm(images[j], "b");
    }
  }
}

// DFCS_BUTTONCHECK is zero, which is why the check family can list DFCS_BUTTON3STATE among its
// states and get the three-state box. The family names become test name suffixes, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Families, FrameControlStates,
    ::testing::Values(
        Family{"push", DFC_BUTTON, DFCS_BUTTONPUSH, 30, 20, {0, DFCS_PUSHED, DFCS_FLAT, DFCS_CHECKED}},
        Family{"check",
               DFC_BUTTON,
               DFCS_BUTTONCHECK,
               13,
               13,
               {0, DFCS_CHECKED, DFCS_INACTIVE, DFCS_INACTIVE | DFCS_CHECKED, DFCS_FLAT,
                DFCS_BUTTON3STATE | DFCS_CHECKED}},
        Family{"radio",
               DFC_BUTTON,
               DFCS_BUTTONRADIO,
               12,
               12,
               {0, DFCS_CHECKED, DFCS_INACTIVE, DFCS_INACTIVE | DFCS_CHECKED, DFCS_FLAT}},
        Family{"scroll_up", DFC_SCROLL, DFCS_SCROLLUP, 16, 16, {0, DFCS_PUSHED, DFCS_INACTIVE, DFCS_FLAT}},
        Family{"combo", DFC_SCROLL, DFCS_SCROLLCOMBOBOX, 17, 19, {0, DFCS_PUSHED, DFCS_INACTIVE, DFCS_FLAT}},
        Family{"close", DFC_CAPTION, DFCS_CAPTIONCLOSE, 16, 14, {0, DFCS_PUSHED, DFCS_INACTIVE}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameControls, ScrollArrowsPointTheirWay) {
  // The arrow's widest row is at the base: the bottom for up, the top for down.
  auto widestRow = [](UINT part) {
    const gdi::PixelBuffer img = Draw(DFC_SCROLL, part, 16, 16);
    int best = -1;
    int bestCount = 0;
    // Skips two pixels on each side so that the button's frame is not counted as part of the
    // arrow.
    for (int y = 2; y < 14; ++y) {
      int n = 0;
      for (int x = 2; x < 14; ++x) n += img.At(x, y) == 0;
      // Strictly greater keeps the topmost of equally wide rows; the comma joins both updates
      // under the one condition.
      if (n > bestCount) best = y, bestCount = n;
    }
    return std::pair{best, bestCount};
  };
  const auto up = widestRow(DFCS_SCROLLUP);
  const auto down = widestRow(DFCS_SCROLLDOWN);
  // Checking the width as well makes sure that an arrow was found; with no black pixels the count
  // would be 0.
  EXPECT_EQ(up.second, 7);
  EXPECT_EQ(down.second, 7);
  // Rows are numbered downwards, so the base of the up arrow has the larger row number.
  EXPECT_GT(up.first, down.first);
  // The combo box button carries the down arrow.
  EXPECT_TRUE(Same(Draw(DFC_SCROLL, DFCS_SCROLLCOMBOBOX, 16, 16), Draw(DFC_SCROLL, DFCS_SCROLLDOWN, 16, 16)));
}

TEST(FrameControls, CheckBoxIsSunkenAndWhiteInside) {
  const gdi::PixelBuffer img = Draw(DFC_BUTTON, DFCS_BUTTONCHECK, 13, 13);
  // A sunken frame is dark at the top left and light at the bottom right; 0,0 and 12,12 lie in the
  // outer layer and 1,1 in the inner one.
  EXPECT_EQ(img.At(0, 0), gdi::PixelFromColor(GetSysColor(COLOR_BTNSHADOW)));
  EXPECT_EQ(img.At(12, 12), gdi::PixelFromColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
  EXPECT_EQ(img.At(1, 1), gdi::PixelFromColor(GetSysColor(COLOR_3DDKSHADOW)));
  EXPECT_EQ(img.At(6, 6), 0xFFFFFFu);
  const gdi::PixelBuffer checked = Draw(DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, 13, 13);
  int ink = 0;
  // Covers the 9 x 9 interior, leaving out the two-pixel frame, whose dark pixels could otherwise
  // be counted as part of the mark.
  for (int y = 2; y < 11; ++y)
    for (int x = 2; x < 11; ++x) ink += checked.At(x, y) == 0;
  EXPECT_EQ(ink, 21);  // seven columns of three
}

TEST(FrameControls, AdjustRectShrinksByTheBorder) {
  gdi_test::Canvas c(30, 20);
  RECT r{0, 0, 30, 20};
  DrawFrameControl(c.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  // With the flag, the caller's rectangle comes back as the area inside the two-pixel border: 30 x
  // 20 becomes 26 x 16. The flat style shrinks it by the same amount, and without the flag it
  // stays as it was.
  EXPECT_EQ(r, (RECT{2, 2, 28, 18}));
  r = RECT{0, 0, 30, 20};
  DrawFrameControl(c.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_ADJUSTRECT);
  EXPECT_EQ(r, (RECT{2, 2, 28, 18}));
  r = RECT{0, 0, 30, 20};
  DrawFrameControl(c.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH);
  EXPECT_EQ(r, (RECT{0, 0, 30, 20}));
  // An unknown control type, a null rectangle and a null context each return false.
  EXPECT_FALSE(DrawFrameControl(c.dc(), &r, 99, 0));
  EXPECT_FALSE(DrawFrameControl(c.dc(), nullptr, DFC_BUTTON, 0));
  EXPECT_FALSE(DrawFrameControl(nullptr, &r, DFC_BUTTON, 0));
}

TEST(Edges, LayersTakeTheClassicColours) {
  // Expected system colour indexes for the two one-pixel layers: on the 10 x 10 canvas the outer
  // one lies at 0 and 9, the inner one at 1 and 8.
  struct Case {
    UINT edge;
    UINT flags;
    int outerTopLeft;
    int outerBottomRight;
    int innerTopLeft;
    int innerBottomRight;
  };
  // Etched and bump pair a sunken layer with a raised one. BF_SOFT swaps the two top-left colours
  // of a raised edge, while BF_FLAT and BF_MONO use one colour all round for each layer.
  const Case cases[] = {
      {EDGE_RAISED, 0, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, 0, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_ETCHED, 0, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_BUMP, 0, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_RAISED, BF_SOFT, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, BF_FLAT, COLOR_BTNSHADOW, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE},
      {EDGE_SUNKEN, BF_MONO, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME, COLOR_WINDOW, COLOR_WINDOW},
  };
  for (const Case& k : cases) {
    gdi_test::Canvas c(10, 10, kBackground);
    RECT r{0, 0, 10, 10};
    ASSERT_TRUE(DrawEdge(c.dc(), &r, k.edge, BF_RECT | k.flags));
    const std::string what = "edge " + std::to_string(k.edge) + " flags " + std::to_string(k.flags);
    EXPECT_EQ(c.At(0, 0), GetSysColor(k.outerTopLeft)) << what;
    // The last pixel of the left side above the bottom corner, which shows that the side runs its
    // full length.
    EXPECT_EQ(c.At(0, 8), GetSysColor(k.outerTopLeft)) << what;
    EXPECT_EQ(c.At(9, 9), GetSysColor(k.outerBottomRight)) << what;
    EXPECT_EQ(c.At(9, 0), GetSysColor(k.outerBottomRight)) << what;  // the corner goes to the bottom-right side
    EXPECT_EQ(c.At(1, 1), GetSysColor(k.innerTopLeft)) << what;
    EXPECT_EQ(c.At(8, 8), GetSysColor(k.innerBottomRight)) << what;
    EXPECT_EQ(c.At(5, 5), kBackground) << what;  // no BF_MIDDLE
  }
}

TEST(Edges, SidesMiddleAndAdjust) {
  gdi_test::Canvas c(10, 10, kBackground);
  RECT r{0, 0, 10, 10};
  DrawEdge(c.dc(), &r, BDR_RAISEDOUTER, BF_LEFT | BF_BOTTOM | BF_MIDDLE | BF_ADJUST);
  // Only sides that were drawn move, each by the single layer asked for: left goes from 0 to 1 and
  // bottom from 10 to 9, while top and right stay.
  EXPECT_EQ(r, (RECT{1, 0, 10, 9}));
  EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(c.At(5, 9), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(c.At(5, 0), GetSysColor(COLOR_BTNFACE));  // no top side: the middle reaches the edge
  EXPECT_EQ(c.At(9, 5), GetSysColor(COLOR_BTNFACE));
}

TEST(StandardIcons, EachIconIsDistinctAndStaysInItsSquare) {
  std::vector<gdi::PixelBuffer> icons;
  for (int id : {IDI_ERROR, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION}) {
    // A 32 x 32 icon at 4,4 ends at 36, so a margin of four pixels is left on each side where
    // stray drawing would show.
    gdi_test::Canvas c(40, 40, kBackground);
    ASSERT_TRUE(DrawStandardIcon(c.dc(), 4, 4, id));
    const RECT ink = gdi_test::InkBounds(c, kBackground);
    EXPECT_GE(ink.left, 4);
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.right, 36);
    EXPECT_LE(ink.bottom, 36);
    // Guards against a nearly blank icon, which would pass the bounds checks; the full square has
    // 1024 pixels.
    EXPECT_GT(c.PixelsNot(kBackground).size(), 300u) << id;
    // The context's state is left as it was.
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    icons.push_back(c.Pixels());
  }
  for (std::size_t i = 0; i < icons.size(); ++i)
    for (std::size_t j = i + 1; j < icons.size(); ++j) EXPECT_FALSE(Same(icons[i], icons[j])) << i << " " << j;
  gdi_test::Canvas c(4, 4);
  // An id that is not a standard icon is refused.
  EXPECT_FALSE(DrawStandardIcon(c.dc(), 0, 0, 1));
}

}  // namespace
