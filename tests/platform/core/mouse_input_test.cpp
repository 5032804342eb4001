// Mouse input: client coordinates and key flags, double clicks (class style, time and distance),
// activation on press and MA_NOACTIVATE, capture, disabled windows, the wheel.
#include <gmock/gmock.h>

#include "tests/support/recorded_form_test.h"

namespace {

using kavro_test::RecordedFormTest;
using ::testing::ElementsAre;

// Injects mouse and keyboard events at screen coordinates and checks which window gets which
// message, as text logged by the recorder. A popup form holds one child, the pad, and tests add
// further windows where they need them. A test names the messages it wants with Record, injects
// and pumps, then compares what Take returns with the expected order. Handlers installed through
// OnMessage change a window's answer, which is how activation, capture and cursor choice are
// steered. Record comes after the setup, so that messages caused by creating or activating windows
// stay out of the log.
class MouseInput : public RecordedFormTest {
 protected:
  // The form is a popup without a border, so its client area starts at screen 100, 100. The pad,
  // at 20, 30 inside it, covers screen 120, 130 to 220, 190.
  MouseInput() : RecordedFormTest(WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300}) {}
  void AddChildren() override { pad = Child("pad", RECT{20, 30, 120, 90}, form, 0, CS_DBLCLKS); }
  HWND pad = nullptr;
  // Presses without moving the mouse first. The pump at the end delivers both messages before a
  // caller advances the clock or presses again.
  void Press(POINT p) {
    Headless().InjectMouseDown(p.x, p.y, backend::MouseButton::Left);
    Headless().InjectMouseUp(p.x, p.y, backend::MouseButton::Left);
    Pump();
  }
};

TEST_F(MouseInput, ClientCoordinatesAndKeyFlags) {
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE});
  // Shift stays down for the whole test, so each message carries MK_SHIFT (0x4). The press adds
  // MK_LBUTTON (0x1) and gives 0x5; at the release the button no longer counts, so the flags drop
  // back to 0x4.
  Headless().InjectKeyDown(VK_SHIFT, 0);
  Headless().InjectMouseMove(125, 135);
  Headless().InjectMouseDown(125, 135, backend::MouseButton::Left);
  Headless().InjectMouseUp(125, 135, backend::MouseButton::Left);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("pad: WM_MOUSEMOVE(0x4, 5, 5)", "pad: WM_LBUTTONDOWN(0x5, 5, 5)",
                                      "pad: WM_LBUTTONUP(0x4, 5, 5)"));
}

TEST_F(MouseInput, DoubleClicksNeedTheClassStyleTimeAndCloseness) {
  HWND plain = rec.Create("plain", WS_CHILD | WS_VISIBLE, RECT{150, 30, 250, 90}, form);
  Pump();
  struct Case {
    HWND target;
    int dx;
    std::uint64_t waitMs;
    const char* second;
  };
  const POINT padCenter = CenterOf(pad);
  const POINT plainCenter = CenterOf(plain);
  // The limits are tested from both sides. A shift of 2 pixels still pairs and 3 does not, half of
  // the 4 pixel double click width lying on either side of the first press. A wait of 499 ms pairs
  // and 500 ms does not. The plain window lacks CS_DBLCLKS, so even a perfect second press stays
  // an ordinary one.
  const Case cases[] = {
      {pad, 0, 0, "WM_LBUTTONDBLCLK"},   {pad, 2, 100, "WM_LBUTTONDBLCLK"}, {pad, 3, 0, "WM_LBUTTONDOWN"},
      {pad, 0, 499, "WM_LBUTTONDBLCLK"}, {pad, 0, 500, "WM_LBUTTONDOWN"},   {plain, 0, 0, "WM_LBUTTONDOWN"},
  };
  for (const Case& c : cases) {
    const POINT at = c.target == pad ? padCenter : plainCenter;
    AdvanceAndPump(1000);  // forget earlier clicks
    rec.Record({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    Press(at);
    AdvanceAndPump(c.waitMs);
    Press(POINT{at.x + c.dx, at.y});
    const std::string name = rec.NameOf(c.target);
    EXPECT_THAT(rec.Take(), ElementsAre(::testing::StartsWith(name + ": WM_LBUTTONDOWN"),
                                        ::testing::StartsWith(name + ": " + c.second)))
        << name << " dx " << c.dx << " after " << c.waitMs << " ms";
  }
  // A third press starts over.
  AdvanceAndPump(1000);
  // The double click uses up the pair: press three is near enough and soon enough after press two,
  // yet arrives as a plain WM_LBUTTONDOWN.
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
  Press(padCenter);
  Press(padCenter);
  Press(padCenter);
  EXPECT_THAT(rec.Take(), ElementsAre(::testing::HasSubstr("WM_LBUTTONDOWN"), ::testing::HasSubstr("WM_LBUTTONDBLCLK"),
                                      ::testing::HasSubstr("WM_LBUTTONDOWN")));
}

TEST_F(MouseInput, PressActivatesUnlessTheWindowSaysNoActivate) {
  HWND other = rec.Create("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{500, 100, 700, 300});
  SetFocus(pad);
  HWND popup = rec.Create("popup", WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{120, 320, 220, 420}, form);
  // Creating visible top-level windows can move the activation, so the form and pad get it back
  // before recording starts.
  SetActiveWindow(form);
  SetFocus(pad);
  Pump();
  rec.OnMessage(popup, WM_MOUSEACTIVATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return MA_NOACTIVATE; });
  rec.Record({WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_ACTIVATE, WM_SETFOCUS});
  Click(popup);
  // The popup spans 120, 320 to 220, 420 and its border takes one pixel, so the centre 170, 370
  // becomes client 49, 49. No WM_ACTIVATE or WM_SETFOCUS may show up, though both are recorded.
  EXPECT_THAT(rec.Take(),
              ElementsAre("popup: WM_MOUSEACTIVATE(popup, 1, WM_LBUTTONDOWN)", "popup: WM_LBUTTONDOWN(0x1, 49, 49)"));
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), pad);
  // An ordinary window is activated by the press, which then arrives.
  rec.Record({WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_ACTIVATE});
  Click(other);
  // The order matters: the window is asked first, then the old one loses activation (0), the new
  // one gains it by click (2), and only then does the press arrive.
  EXPECT_THAT(rec.Take(),
              ElementsAre("other: WM_MOUSEACTIVATE(other, 1, WM_LBUTTONDOWN)", "form: WM_ACTIVATE(0, other)",
                          "other: WM_ACTIVATE(2, form)", ::testing::StartsWith("other: WM_LBUTTONDOWN")));
  EXPECT_EQ(GetActiveWindow(), other);
  // ...ANDEAT swallows it.
  rec.OnMessage(pad, WM_MOUSEACTIVATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return MA_ACTIVATEANDEAT; });
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONUP});
  Click(pad);
  // Only the press is eaten; the release still reaches the pad. The pad is a child, so the
  // activation goes to its top-level form.
  EXPECT_THAT(rec.Take(), ElementsAre(::testing::StartsWith("pad: WM_LBUTTONUP")));
  EXPECT_EQ(GetActiveWindow(), form);
}

TEST_F(MouseInput, CapturedMouseGoesToTheCaptureInItsCoordinates) {
  HWND other = rec.Create("other", WS_CHILD | WS_VISIBLE, RECT{150, 30, 250, 90}, form);
  // The handler captures during the press, so later moves and the release come to the pad wherever
  // the pointer is.
  rec.OnMessage(pad, WM_LBUTTONDOWN, [](HWND h, WPARAM, LPARAM) -> LRESULT {
    SetCapture(h);
    return 0;
  });
  rec.OnMessage(pad, WM_LBUTTONUP, [](HWND, WPARAM, LPARAM) -> LRESULT {
    ReleaseCapture();
    return 0;
  });
  Pump();
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_CAPTURECHANGED});
  const POINT inPad = CenterOf(pad);
  const POINT inOther = CenterOf(other);
  Headless().InjectMouseDown(inPad.x, inPad.y, backend::MouseButton::Left);
  Headless().InjectMouseMove(inOther.x, inOther.y);
  Headless().InjectMouseMove(90, 95);  // off the form altogether
  Headless().InjectMouseUp(90, 95, backend::MouseButton::Left);
  Pump();
  // Each point is the screen position minus the pad's origin 120, 130. The centre of the other
  // child, 300, 160, becomes 180, 30, and 90, 95 becomes -30, -35, so coordinates must stay
  // signed. WM_CAPTURECHANGED follows the release because the release handler gives up the
  // capture.
  EXPECT_THAT(rec.Take(), ElementsAre("pad: WM_LBUTTONDOWN(0x1, 50, 30)", "pad: WM_MOUSEMOVE(0x1, 180, 30)",
                                      "pad: WM_MOUSEMOVE(0x1, -30, -35)", "pad: WM_LBUTTONUP(0x0, -30, -35)",
                                      "pad: WM_CAPTURECHANGED(null)"));
  EXPECT_EQ(GetCapture(), nullptr);
  SetCapture(pad);
  rec.Record({WM_CAPTURECHANGED});
  // SetCapture returns the previous holder and tells it who took over. Destroying the new holder
  // ends the capture, with null as the successor.
  EXPECT_EQ(SetCapture(other), pad);
  DestroyWindow(other);
  EXPECT_THAT(rec.Take(), ElementsAre("pad: WM_CAPTURECHANGED(other)", "other: WM_CAPTURECHANGED(null)"));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseInput, DisabledWindowsGetNoInput) {
  HWND modal = rec.Create("modal", WS_POPUP | WS_VISIBLE, RECT{500, 500, 600, 600});
  Pump();
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_KEYDOWN, WM_MOUSEACTIVATE});
  EnableWindow(pad, FALSE);
  Click(pad);  // the parent gets the click of a disabled child
  EXPECT_THAT(rec.Take(),
              ElementsAre(::testing::StartsWith("form: WM_MOUSEMOVE"), ::testing::StartsWith("form: WM_MOUSEACTIVATE"),
                          ::testing::StartsWith("form: WM_LBUTTONDOWN"), ::testing::StartsWith("form: WM_LBUTTONUP")));
  SetActiveWindow(modal);
  EnableWindow(form, FALSE);
  // Drops earlier beeps, so that the list below holds only what the next click causes.
  Headless().ClearBeeps();
  // Client 10, 10 of the form lies outside the pad. The form itself is disabled and has no parent
  // to take the click, so no window gets a message and the user hears a beep instead.
  Click(POINT{110, 110});
  EXPECT_TRUE(rec.Take().empty());
  EXPECT_THAT(Headless().Beeps(), ElementsAre(MB_OK));
  EXPECT_EQ(GetActiveWindow(), modal);
}

TEST_F(MouseInput, WheelGoesToTheFocusAndUpToItsParent) {
  SetFocus(pad);
  rec.Record({WM_MOUSEWHEEL});
  // The pointer is over the form but outside the pad, which shows that the focus decides and not
  // the position. Neither window handles the wheel, so it climbs to the parent, and the
  // coordinates stay in screen units on the way.
  Headless().InjectWheel(300, 250, -120);
  Pump();
  EXPECT_THAT(rec.Take(),
              ElementsAre("pad: WM_MOUSEWHEEL(-120, 0x0, 300, 250)", "form: WM_MOUSEWHEEL(-120, 0x0, 300, 250)"));
}

TEST_F(MouseInput, SetCursorAsksTheParentFirstThenUsesTheClassCursor) {
  rec.Record({WM_SETCURSOR});
  MoveMouse(CenterOf(pad));
  EXPECT_THAT(rec.Take(),
              ElementsAre("pad: WM_SETCURSOR(pad, 1, WM_MOUSEMOVE)", "form: WM_SETCURSOR(pad, 1, WM_MOUSEMOVE)"));
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::Arrow);
  // Answering TRUE ends the search: the parent's I-beam stays and the pad's class cursor is not
  // applied over it.
  rec.OnMessage(form, WM_SETCURSOR, [](HWND, WPARAM, LPARAM) -> LRESULT {
    SetCursor(LoadCursor(nullptr, MAKEINTCURSOR(IDC_IBEAM)));
    return TRUE;
  });
  // One pixel further, so that the pointer really changes position and the cursor is asked for
  // again.
  MoveMouse(POINT{CenterOf(pad).x + 1, CenterOf(pad).y});
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::IBeam);
}

}  // namespace
