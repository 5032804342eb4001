// What buttons look like on the screen: faces for each state, check marks, captions, colours.
#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "tests/platform/controls/button/button_fixture.h"

namespace button_testing {
namespace {

// How many pixels of `image` inside `area` have colour `rgb`.
int CountColor(const backend::Image& image, const RECT& area, std::uint32_t rgb) {
  int n = 0;
  // Right and bottom are exclusive, so {0, 0, width, height} covers the whole image. The area is
  // not clipped here; callers keep it inside the image.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) n += image.At(x, y) == rgb ? 1 : 0;
  }
  return n;
}

std::uint32_t Sys(int index) {
  return ScreenColor(GetSysColor(index));
}

TEST_F(ButtonTest, PushFaceLooksDifferentPushedAndDisabled) {
  HWND button = MakeButton(BS_PUSHBUTTON, "OK", 1);
  // Images are copies of the screen, so each state can be compared later, after the button has
  // moved on.
  backend::Image normal = Grab(button);
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  backend::Image pushed = Grab(button);
  SendMessage(button, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(Grab(button), normal) << "un-pushing restores the face";
  EnableWindow(button, FALSE);
  backend::Image disabled = Grab(button);

  EXPECT_EQ(normal.At(0, 0), Sys(COLOR_BTNHIGHLIGHT)) << "raised: light top-left";
  EXPECT_EQ(normal.At(normal.width - 1, normal.height - 1), Sys(COLOR_3DDKSHADOW));
  EXPECT_NE(pushed.At(0, 0), Sys(COLOR_BTNHIGHLIGHT)) << "pushed: sunken";
  EXPECT_NE(normal, pushed);
  EXPECT_NE(normal, disabled);
  // The inset of 4 leaves out the edge and the focus frame 3 pixels in, so text-coloured pixels
  // counted here belong to the caption.
  RECT face{4, 4, normal.width - 4, normal.height - 4};
  EXPECT_GT(CountColor(normal, face, Sys(COLOR_BTNTEXT)), 0) << "caption in button text colour";
  EXPECT_EQ(CountColor(disabled, face, Sys(COLOR_BTNTEXT)), 0) << "no normal ink on a disabled face";
  EXPECT_GT(CountColor(disabled, face, Sys(COLOR_BTNHIGHLIGHT)), 0) << "embossed caption";
}

TEST_F(ButtonTest, DefaultPushButtonHasABlackFrame) {
  HWND button = MakeButton(BS_DEFPUSHBUTTON, "OK", 1);
  backend::Image image = Grab(button);
  RECT all{0, 0, image.width, image.height};
  RECT inside{1, 1, image.width - 1, image.height - 1};
  // The four corners belong to two sides each, hence the minus 4: a 120 by 30 button has 2 * 150 -
  // 4 = 296 edge pixels.
  int perimeter = 2 * (image.width + image.height) - 4;
  // Subtracting the inside count cancels any black caption ink and leaves only the outermost ring,
  // which must be black all the way round.
  EXPECT_EQ(CountColor(image, all, 0) - CountColor(image, inside, 0), perimeter);
  // TRUE asks for a redraw, so the black frame gives way to the raised edge without any
  // invalidation by the test.
  SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(Grab(button).At(0, 0), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_F(ButtonTest, FocusRectangleSitsInsideThePushFace) {
  HWND button = MakeButton(BS_PUSHBUTTON, "OK", 1);
  backend::Image unfocused = Grab(button);
  SetFocus(button);
  backend::Image focused = Grab(button);
  // The dotted frame runs 3 px inside the edge; its corner pixel is inverted face colour.
  EXPECT_EQ(unfocused.At(3, 3), Sys(COLOR_BTNFACE));
  EXPECT_NE(focused.At(3, 3), Sys(COLOR_BTNFACE));
  EXPECT_EQ(focused.At(1, 1), unfocused.At(1, 1)) << "the edge itself is untouched";
}

TEST_F(ButtonTest, CheckBoxShowsItsCheckAndPushedBox) {
  HWND box = MakeButton(BS_AUTOCHECKBOX, "Check", 1);
  backend::Image unchecked = Grab(box);
  SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
  backend::Image checked = Grab(box);
  SendMessage(box, BM_SETCHECK, BST_INDETERMINATE, 0);  // two-state: shows checked
  EXPECT_EQ(Grab(box), checked);
  // Unchecked again first, so that the pushed image has no check mark and differs from the
  // unchecked one only by the push.
  SendMessage(box, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessage(box, BM_SETSTATE, TRUE, 0);
  backend::Image pushed = Grab(box);

  // The box is 13 pixels high and centred: in a button 30 high, (30 - 13) / 2 puts its top at row
  // 8.
  int top = (unchecked.height - 13) / 2;
  // Two pixels are left out on every side for the box's border, which leaves a 9 by 9 interior.
  RECT inBox{2, top + 2, 11, top + 11};
  EXPECT_EQ(CountColor(unchecked, inBox, Sys(COLOR_BTNTEXT)), 0);
  EXPECT_GT(CountColor(checked, inBox, Sys(COLOR_BTNTEXT)), 0) << "a check mark";
  EXPECT_GT(CountColor(unchecked, inBox, Sys(COLOR_WINDOW)), 0);
  EXPECT_EQ(CountColor(pushed, inBox, Sys(COLOR_WINDOW)), 0) << "a pushed box is grey inside";
  // Column 17 lies past the 13-pixel box and the gap after it, so only the caption can put ink
  // here.
  RECT caption{17, 0, unchecked.width, unchecked.height};
  EXPECT_GT(CountColor(unchecked, caption, Sys(COLOR_BTNTEXT)), 0);
}

TEST_F(ButtonTest, DisabledCheckBoxCaptionIsEmbossed) {
  HWND box = MakeButton(BS_CHECKBOX, "Check", 1);
  backend::Image enabled = Grab(box);
  EnableWindow(box, FALSE);
  backend::Image disabled = Grab(box);
  RECT caption{17, 0, enabled.width, enabled.height};
  // No highlight colour in the enabled caption means that whatever the disabled one shows comes
  // from the embossing.
  EXPECT_EQ(CountColor(enabled, caption, Sys(COLOR_BTNHIGHLIGHT)), 0);
  EXPECT_GT(CountColor(disabled, caption, Sys(COLOR_BTNHIGHLIGHT)), 0);
  EXPECT_EQ(CountColor(disabled, caption, Sys(COLOR_BTNTEXT)), 0);
}

TEST_F(ButtonTest, CheckBoxAndRadioBackgroundsComeFromTheParent) {
  HWND radio = MakeButton(BS_RADIOBUTTON, "Radio", 1);
  // The point 118,1 is in the top right corner of the 120 by 30 button, clear of both the circle
  // and the caption, so it shows pure background.
  EXPECT_EQ(Grab(radio).At(118, 1), Sys(COLOR_BTNFACE)) << "a zero answer gives the face colour";
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  staticBrush_ = red;
  // Changing the parent's answer repaints nothing by itself; the button has to be invalidated
  // before it asks for the brush again.
  InvalidateRect(radio, nullptr, TRUE);
  EXPECT_EQ(Grab(radio).At(118, 1), 0xFF0000u);
  // The parent stops handing out the brush and the button goes away before the brush is deleted,
  // so no paint can use a dead handle.
  staticBrush_ = nullptr;
  DestroyWindow(radio);
  DeleteObject(red);
}

// Both boxes have the same top and height, so the row found in the captionless one is also valid
// for the captioned one, where text could hide the line.
TEST_F(ButtonTest, GroupBoxDrawsAnEtchedFrameWithTheCaptionOverItsTopLine) {
  HWND named = MakeButton(BS_GROUPBOX, "Options", 1, {10, 10, 200, 120});
  HWND empty = MakeButton(BS_GROUPBOX, "", 2, {210, 10, 390, 120});
  backend::Image withCaption = Grab(named);
  backend::Image without = Grab(empty);

  // Find the top line in the empty box: its first shadow row at x = 100.
  int line = -1;
  for (int y = 0; y < without.height && line < 0; ++y) {
    if (without.At(100, y) == Sys(COLOR_BTNSHADOW)) line = y;
  }
  // Also catches the -1 left by a search that found no shadow pixel; the rows below are computed
  // from this value.
  ASSERT_GT(line, 0) << "the top line sits half a text height down";
  EXPECT_EQ(without.At(100, line + 1), Sys(COLOR_BTNHIGHLIGHT)) << "etched: shadow over highlight";
  // Row 60 is about halfway down the 110-pixel box, where only the left side is drawn: shadow in
  // column 0, highlight in column 1.
  EXPECT_EQ(without.At(0, 60), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(without.At(1, 60), Sys(COLOR_BTNHIGHLIGHT));

  // With the line half a text height down, 2 * line + 1 rows cover the whole caption: a line at
  // row 7 gives rows 0 to 14.
  RECT captionArea{8, 0, 100, 2 * line + 1};
  EXPECT_GT(CountColor(withCaption, captionArea, Sys(COLOR_BTNTEXT)), 0) << "caption drawn";
  EXPECT_EQ(CountColor(without, captionArea, Sys(COLOR_BTNTEXT)), 0);
  EXPECT_EQ(withCaption.At(150, line), Sys(COLOR_BTNSHADOW)) << "the line goes on after the caption";
  EXPECT_EQ(withCaption.At(7, line), Sys(COLOR_BTNFACE)) << "cleared just before the caption";
}

TEST_F(ButtonTest, CaptionChangesRepaint) {
  HWND button = MakeButton(BS_PUSHBUTTON, "One", 1);
  backend::Image before = Grab(button);
  // The test invalidates nothing, so a changed image proves that setting the text triggers the
  // repaint.
  SetWindowText(button, "Another caption");
  backend::Image renamed = Grab(button);
  EXPECT_NE(before, renamed);
  HFONT bold = CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
  EXPECT_EQ(SendMessage(button, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(bold));
  EXPECT_NE(Grab(button), renamed);
  // WM_SETFONT does not pass ownership of the font, so the test deletes it, and only after the
  // button that uses it is gone.
  DestroyWindow(button);
  DeleteObject(bold);
}

TEST_F(ButtonTest, OwnerDrawnButtonIsDrawnByTheParent) {
  std::vector<DRAWITEMSTRUCT> draws;
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  // Set before the button exists, because creating it already sends the first draw request. Items
  // are stored by value since the parent's struct is only good during the call.
  onDrawItem_ = [&](const DRAWITEMSTRUCT& item) {
    draws.push_back(item);
    FillRect(item.hDC, &item.rcItem, blue);
  };
  HWND button = MakeButton(BS_OWNERDRAW, "Owner", 7);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().CtlType, ODT_BUTTON);
  EXPECT_EQ(draws.back().CtlID, 7u);
  EXPECT_EQ(draws.back().hwndItem, button);
  EXPECT_EQ(draws.back().itemState, 0u);
  // The centre of the 120 by 30 button, which only the parent's blue fill can have coloured.
  EXPECT_EQ(Grab(button).At(60, 15), 0x0000FFu);

  SendMessage(button, BM_SETSTATE, TRUE, 0);
  SetFocus(button);
  // Lets the pending repaint run, so that the last recorded item reflects both the push and the
  // focus.
  Pump();
  EXPECT_EQ(draws.back().itemState, ODS_SELECTED | ODS_FOCUS);
  EnableWindow(button, FALSE);
  Pump();
  // Masked, because the bits from the push and the focus may still be set beside this one.
  EXPECT_EQ(draws.back().itemState & ODS_DISABLED, ODS_DISABLED);
  // The callback refers to local variables of this test, so it is dropped before they and the
  // brush go away.
  onDrawItem_ = nullptr;
  DestroyWindow(button);
  DeleteObject(blue);
}

// The bounds of the pixels of one colour inside `area`, empty when there are none.
RECT InkBounds(const backend::Image& image, const RECT& area, std::uint32_t rgb) {
  // Starts inside out, so the first match sets all four sides: a pixel at 5,7 gives {5, 7, 6, 8}.
  // Later matches only widen it.
  RECT ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.At(x, y) != rgb) continue;
      ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                 std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  return ink;
}

class ScaledButtonTest : public ButtonTest {
 protected:
  // Set in the constructor because that runs before SetUp, where a fixture brings its environment
  // up.
  ScaledButtonTest() { options_ = {1536, 1152, true, 150}; }
};

// At one and a half times the classic scale the boxes are 20 pixels (13 grown), the check mark 11
// (7 grown), the radio 18 (12 grown) with a dot of 6, and the caption keeps a gap of 6.
TEST_F(ScaledButtonTest, CheckBoxesAndRadioButtonsGrowWithTheScreen) {
  // Halves round up: 13 * 1.5 = 19.5 becomes 20, and the check mark's 7 * 1.5 = 10.5 becomes 11.
  // The rest of the test relies on this scale, so a wrong one stops it here.
  ASSERT_EQ(GetSystemMetrics(SM_CXMENUCHECK), 20);
  HWND check = MakeButton(BS_AUTOCHECKBOX, "Check", 1, RECT{10, 10, 130, 40});
  HWND radio = MakeButton(BS_AUTORADIOBUTTON, "Radio", 2, RECT{10, 50, 130, 80});
  // Taken before the radio is checked; the dot is found below as the difference from this image.
  const backend::Image empty = Grab(radio);
  SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
  const int top = (30 - 20) / 2;
  const backend::Image box = Grab(check);
  // As at the classic scale, two border pixels are left out on each side, so only the mark can
  // have the text colour.
  const RECT mark = InkBounds(box, RECT{2, top + 2, 18, top + 18}, Sys(COLOR_BTNTEXT));
  EXPECT_EQ(mark.right - mark.left, 11);
  EXPECT_EQ(mark.bottom - mark.top, 11);
  const RECT caption = InkBounds(box, RECT{20, 0, box.width, box.height}, Sys(COLOR_BTNTEXT));
  // 20 for the box plus the gap of 6. It is a lower bound, since the first letter's ink may begin
  // a little later than its cell.
  EXPECT_GE(caption.left, 26) << "the gap after the box grows too";
  const backend::Image circle = Grab(radio);
  const RECT area{0, top, 20, top + 20};
  RECT ring{};
  const RECT shadow = InkBounds(circle, area, Sys(COLOR_BTNSHADOW));
  const RECT light = InkBounds(circle, area, Sys(COLOR_BTNHIGHLIGHT));
  // The ring is drawn in light and dark parts, so neither colour alone spans it; the union of
  // their bounds gives the full diameter.
  UnionRect(&ring, &shadow, &light);
  EXPECT_EQ(ring.right - ring.left, 18);
  EXPECT_EQ(ring.bottom - ring.top, 18);
  // The dot: what checking changed.
  RECT dot{area.right, area.bottom, area.left, area.top};
  // Comparing with the unchecked image finds the dot whatever its colour, and leaves out the ring,
  // which both images share.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (circle.At(x, y) == empty.At(x, y)) continue;
      dot = RECT{std::min<LONG>(dot.left, x), std::min<LONG>(dot.top, y), std::max<LONG>(dot.right, x + 1),
                 std::max<LONG>(dot.bottom, y + 1)};
    }
  }
  EXPECT_EQ(dot.right - dot.left, 6);
  EXPECT_EQ(dot.bottom - dot.top, 6);
}

}  // namespace
}  // namespace button_testing
