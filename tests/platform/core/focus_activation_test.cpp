// Focus and activation: message order and parameters, activation following focus, the app losing
// and regaining the activation, focus leaving disabled, hidden and destroyed windows, popups that
// never activate.
#include <gmock/gmock.h>

#include "tests/support/recorded_form_test.h"

namespace {

using kavro_test::RecordedFormTest;
using ::testing::ElementsAre;

// One top-level form with two children, a and b. The tests set up the focus first and call Record
// afterwards, so that the log holds just the messages of the step under test.
class FocusActivation : public RecordedFormTest {
 protected:
  FocusActivation() : RecordedFormTest(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 350, 250}) {}
  void AddChildren() override {
    a = Child("a", RECT{10, 10, 60, 30});
    b = Child("b", RECT{10, 40, 60, 60});
  }
  HWND a = nullptr;
  HWND b = nullptr;
};

TEST_F(FocusActivation, KillFocusComesBeforeSetFocusWithEachOther) {
  SetFocus(a);
  rec.Record({WM_SETFOCUS, WM_KILLFOCUS});
  // SetFocus returns the window that had the focus before, and each message names the other window
  // as its parameter.
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_THAT(rec.Take(), ElementsAre("a: WM_KILLFOCUS(b)", "b: WM_SETFOCUS(a)"));
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(SetFocus(b), b);  // no change, no messages
  EXPECT_TRUE(rec.Log().empty());
  EXPECT_EQ(SetFocus(nullptr), b);
  EXPECT_THAT(rec.Take(), ElementsAre("b: WM_KILLFOCUS(null)"));
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(FocusActivation, FocusIntoAnotherTopLevelActivatesItFirst) {
  HWND other = rec.Create("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 50, 600, 250});
  HWND c = rec.Create("c", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 30}, other);
  // Brings the activation back to the form, whatever showing the other window did, and the Pump
  // clears the messages of that before recording starts.
  SetFocus(a);
  Pump();
  rec.Record({WM_SETFOCUS, WM_KILLFOCUS, WM_ACTIVATE, WM_NCACTIVATE, WM_ACTIVATEAPP});
  SetFocus(c);
  // The old window is deactivated before the new one is activated. The focus then goes from a to
  // the new top-level window and from there to c, so other gets and loses it on the way.
  // WM_ACTIVATEAPP is recorded but absent, as both windows belong to the same application.
  EXPECT_THAT(rec.Take(),
              ElementsAre("form: WM_NCACTIVATE(0)", "form: WM_ACTIVATE(0, other)", "other: WM_NCACTIVATE(1)",
                          "other: WM_ACTIVATE(1, form)", "a: WM_KILLFOCUS(other)", "other: WM_SETFOCUS(a)",
                          "other: WM_KILLFOCUS(c)", "c: WM_SETFOCUS(other)"));
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetFocus(), c);
  // Activation raises the window: on the headless screen too.
  EXPECT_EQ(Headless().SurfacesBottomToTop().size(), 2u);
  EXPECT_EQ(WindowFromPoint(CenterOf(other)), other);
}

TEST_F(FocusActivation, AppDeactivationAndReactivationRestoreFocus) {
  SetFocus(b);
  rec.Record({WM_SETFOCUS, WM_KILLFOCUS, WM_ACTIVATE, WM_NCACTIVATE, WM_ACTIVATEAPP});
  Headless().InjectAppDeactivated();
  Pump();
  // On the way out WM_ACTIVATEAPP follows the window's own messages; on the way back it comes
  // before them.
  EXPECT_THAT(rec.Take(), ElementsAre("form: WM_NCACTIVATE(0)", "form: WM_ACTIVATE(0, null)", "form: WM_ACTIVATEAPP(0)",
                                      "b: WM_KILLFOCUS(null)"));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  Headless().InjectFocusGained(Headless().SurfacesBottomToTop().back());
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("form: WM_ACTIVATEAPP(1)", "form: WM_NCACTIVATE(1)", "form: WM_ACTIVATE(1, null)",
                                      "b: WM_SETFOCUS(null)"));
  // The test never sets the focus again: the platform remembered b while the application was
  // inactive.
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(FocusActivation, FocusLeavesDisabledHiddenAndDestroyedWindows) {
  SetFocus(a);
  EnableWindow(a, FALSE);
  // Disabling drops the focus altogether, while hiding and destroying below pass it to the parent.
  EXPECT_EQ(GetFocus(), nullptr);
  EnableWindow(a, TRUE);
  SetFocus(a);
  ShowWindow(a, SW_HIDE);
  EXPECT_EQ(GetFocus(), form);  // to the parent
  SetFocus(b);
  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), form);
  EXPECT_EQ(SetFocus(b), nullptr);  // a stale handle
}

TEST_F(FocusActivation, EnableWindowAnnouncesAndReportsThePreviousState) {
  rec.Record({WM_ENABLE});
  // The result says whether the window was disabled before the call. Three calls send two
  // WM_ENABLE messages, because the second one changes nothing.
  EXPECT_FALSE(EnableWindow(a, FALSE));
  EXPECT_TRUE(EnableWindow(a, FALSE));
  EXPECT_FALSE(IsWindowEnabled(a));
  EXPECT_TRUE(EnableWindow(a, TRUE));
  EXPECT_THAT(rec.Take(), ElementsAre("a: WM_ENABLE(0)", "a: WM_ENABLE(1)"));
}

TEST_F(FocusActivation, DestroyingTheActiveWindowActivatesItsOwner) {
  HWND dialog = rec.Create("dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{100, 100, 200, 200}, form);
  Pump();
  // Being created visible is enough to activate the dialog, so destroying it has an activation to
  // hand back.
  EXPECT_EQ(GetActiveWindow(), dialog);
  DestroyWindow(dialog);
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), form);
}

TEST_F(FocusActivation, NoActivatePopupsNeverActivateOrTakeFocus) {
  SetFocus(a);
  HWND popup = rec.Create("popup", WS_POPUP | WS_BORDER, RECT{100, 300, 200, 400}, form, WS_EX_TOPMOST);
  ShowWindow(popup, SW_SHOWNA);
  Pump();
  EXPECT_EQ(GetActiveWindow(), form);
  // A refused activation returns the window that is and stays active, while a refused SetFocus
  // returns null.
  EXPECT_EQ(SetActiveWindow(popup), form);
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(SetFocus(popup), nullptr);
  EXPECT_EQ(GetFocus(), a);
  auto info = Headless().SurfaceInfo(Headless().SurfacesBottomToTop().back());
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->flags & backend::kSurfaceNoActivate);
  EXPECT_TRUE(info->flags & backend::kSurfaceTopmost);
}

TEST_F(FocusActivation, CaptionlessWindowShownWithoutActivationNeverActivates) {
  SetFocus(a);
  HWND popup = rec.Create("popup", WS_POPUP | WS_BORDER, RECT{400, 300, 500, 400}, form);
  SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Pump();
  // The point is inside the popup, which covers 400 to 499 across and 300 to 399 down.
  Click(POINT{450, 350});
  EXPECT_EQ(GetActiveWindow(), form) << "a click leaves the activation where it was";
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(SetActiveWindow(popup), form);
  EXPECT_EQ(GetActiveWindow(), form);
  // Shown again with activation, it still never takes it.
  ShowWindow(popup, SW_HIDE);
  ShowWindow(popup, SW_SHOW);
  // Without SWP_NOACTIVATE this call would normally activate the window it raises.
  SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), a);

  // A window with a title bar shown the same way may be activated later.
  HWND dialog = rec.Create("dialog", WS_OVERLAPPEDWINDOW, RECT{400, 50, 600, 200});
  // The same flags as for the popup above: here they hold the activation back for this one call
  // and do not rule it out for good.
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Pump();
  EXPECT_EQ(GetActiveWindow(), form);
  SetActiveWindow(dialog);
  EXPECT_EQ(GetActiveWindow(), dialog);
}

}  // namespace
