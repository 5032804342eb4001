// The spin buttons: their timing under the virtual clock, their look while held, and the
// text-only repaints of the edit meanwhile.
#include <gmock/gmock.h>

#include "components/kavro_tools/spin_button.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// An edit with spin buttons only, plus mouse steps that are split into press, move and release so
// that virtual time can pass while the button is held.
class SpinTest : public DropEditTest {
 protected:
  void SetUp() override {
    DropEditTest::SetUp();
    edit = NewEdit(Bounds(10, 10, 121, 21));
    edit->SetButtonShow(btnShowNo);
    edit->SetSpinButtons(true);
    edit->SetOnSpinUpClick(TNotifyEvent(events, &TEditEvents::SpinUp));
    AppPump();
    // A fixed screen point, not tied to the button: after a change of size it has to be taken
    // again.
    up = CenterOfChild(edit->SpinUpButton());
  }
  void Press(POINT at) {
    Headless().InjectMouseDown(at.x, at.y, backend::MouseButton::Left);
    AppPump();
  }
  void Release(POINT at) {
    Headless().InjectMouseUp(at.x, at.y, backend::MouseButton::Left);
    AppPump();
  }
  void MoveTo(POINT at) {
    Headless().InjectMouseMove(at.x, at.y);
    AppPump();
  }
  // The clicks so far, in ms after the first.
  std::vector<DWORD> ClickTimes() const {
    std::vector<DWORD> result;
    // With no clicks the loop body does not run, so front() is not called on an empty list.
    for (DWORD t : events->SpinTimes) result.push_back(t - events->SpinTimes.front());
    return result;
  }

  TProbeDropEdit* edit = nullptr;
  POINT up{};
};

TEST_F(SpinTest, AShortClickClicksOnce) {
  Press(up);
  // Less than the 500 ms before the first repeat. The longer wait after the release shows that no
  // timer is left running.
  AppAdvance(400);
  Release(up);
  AppAdvance(1000);
  EXPECT_EQ(events->SpinUps, 1);
  EXPECT_THAT(events->Log, ElementsAre("SpinUp Edit1")) << "the edit is the Sender";
}

TEST_F(SpinTest, HoldingRepeatsAfter500MsThenEvery100Ms) {
  Press(up);
  AppAdvance(950);
  // The press itself clicks at 0, the first repeat comes at 500, and the next would be at 1000,
  // past the 950 that were run.
  EXPECT_THAT(ClickTimes(), ElementsAre(0u, 500u, 600u, 700u, 800u, 900u));
  Release(up);
  AppAdvance(500);
  EXPECT_EQ(events->SpinUps, 6) << "the release itself makes no click";
}

TEST_F(SpinTest, NoRepeatsWhileThePointerIsOutsideAndA500MsDelayAfterItReturns) {
  Press(up);
  AppAdvance(300);
  // A point in the text area, well away from the buttons at the right.
  MoveTo(ScreenOf(edit, 5, 5));
  AppAdvance(2000);
  EXPECT_EQ(events->SpinUps, 1);
  MoveTo(up);
  AppAdvance(650);
  // The pointer returns at 300 + 2000 = 2300. The return makes no click and starts the long delay
  // again, so clicks follow at 2800 and 2900, and the test stops at 2950.
  EXPECT_THAT(ClickTimes(), ElementsAre(0u, 2300u + 500u, 2300u + 600u));
  Release(up);
}

TEST_F(SpinTest, TwoQuickPressesClickTwiceAtOnce) {
  // Both clicks are queued before the single pump and no time passes between them, so neither may
  // be lost or taken for a repeat.
  Headless().InjectClick(up.x, up.y);
  Headless().InjectClick(up.x, up.y);
  AppPump();
  EXPECT_EQ(events->SpinUps, 2);
  AppAdvance(1000);
  EXPECT_EQ(events->SpinUps, 2);
}

TEST_F(SpinTest, TheArrowIsSunkenOnlyWhileHeldWithThePointerOnIt) {
  // An even client height: the two buttons do not share a row.
  edit->SetAutoSize(false);
  edit->SetHeight(22);
  AppPump();
  // The new height moves the button's centre, so the point from SetUp is replaced.
  up = CenterOfChild(edit->SpinUpButton());
  TSpinButton* button = edit->SpinUpButton();
  ExpectLooks(button, DFC_SCROLL, DFCS_SCROLLUP, "idle");
  Press(up);
  ExpectLooks(button, DFC_SCROLL, DFCS_SCROLLUP | DFCS_FLAT | DFCS_PUSHED, "held");
  MoveTo(ScreenOf(edit, 5, 5));
  ExpectLooks(button, DFC_SCROLL, DFCS_SCROLLUP, "outside");
  MoveTo(up);
  ExpectLooks(button, DFC_SCROLL, DFCS_SCROLLUP | DFCS_FLAT | DFCS_PUSHED, "back");
  Release(up);
  ExpectLooks(button, DFC_SCROLL, DFCS_SCROLLUP, "released");
  ExpectLooks(edit->SpinDnButton(), DFC_SCROLL, DFCS_SCROLLDOWN, "lower");
}

TEST_F(SpinTest, WhileHeldOnlyTheTextIsRepaintedAndTheReleaseRepaintsAll) {
  events->CountInto = edit;
  const int textRight = edit->ClientWidth() - edit->SpinUpButton()->Width();
  // Paints the whole client area red behind the edit's back; whatever is still red later was not
  // repainted.
  const auto scribble = [&] {
    HDC dc = GetDC(edit->Handle());
    const RECT all{0, 0, edit->ClientWidth(), edit->ClientHeight()};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    DeleteObject(red);
    ReleaseDC(edit->Handle(), dc);
  };
  const auto red = [&](int x, int y) {
    const POINT p = ScreenOf(edit, x, y);
    return ScreenPixel(p.x, p.y) == 0xFF0000u;
  };
  Press(up);
  EXPECT_TRUE(edit->SpinRepaint()) << "the paint after the press switches to text-only repaints";
  EXPECT_TRUE(edit->SpinPressed());
  // Done after the press has been pumped, since the full paint it causes would wipe the red away.
  scribble();
  AppAdvance(500);
  // The press wrote "1" and the repeat at 500 ms wrote "2"; that change of text causes the repaint
  // under test.
  ASSERT_EQ(edit->Text(), "2");
  EXPECT_FALSE(red(2, 2)) << "the text area is repainted";
  // The text area ends where the buttons begin, so 5 pixels before that end lies within the 15
  // left out.
  EXPECT_TRUE(red(textRight - 5, 2)) << "less the 15 pixels at its right while the button is held";
  EXPECT_TRUE(red(edit->SpinUpButton()->Left() + 2, 2)) << "the buttons are not repainted";
  Release(up);
  EXPECT_FALSE(red(textRight - 5, 2));
  EXPECT_FALSE(red(edit->SpinUpButton()->Left() + 2, 2));
  EXPECT_FALSE(edit->SpinPressed());
  EXPECT_FALSE(edit->SpinRepaint());
  EXPECT_FALSE(edit->TextRepaint());
}

TEST_F(SpinTest, ArrowKeysRepaintTheWholeTextAreaUntilTheKeyGoesUp) {
  events->CountInto = edit;
  edit->SetSpinOnArrowKeys(true);
  // Keys go to the focused control, so the edit needs the focus before the arrow is pressed.
  edit->SetFocus();
  AppPump();
  // Down and up are injected apart, so the state can be checked while the key is held.
  Headless().InjectKeyDown(VK_UP, 0);
  AppPump();
  EXPECT_TRUE(edit->SpinRepaint());
  EXPECT_FALSE(edit->SpinPressed()) << "no 15-pixel cut for keys";
  Headless().InjectKeyUp(VK_UP, 0);
  AppPump();
  EXPECT_FALSE(edit->SpinRepaint());
  EXPECT_EQ(edit->Text(), "1");
}

}  // namespace
}  // namespace kavro_tools_test
