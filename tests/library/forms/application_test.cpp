// The application: exceptions out of message handlers are handled per message and the loop goes
// on; losing the activation posts CM_DEACTIVATE to the application's window (where message hooks
// see it) and fires OnDeactivate; a form with KeyPreview sees keys before its controls.
#include <gmock/gmock.h>

#include "library/classes/exceptions.h"
#include "library/forms/dialogs.h"
#include "library/forms/screen.h"
#include "library/hints/hint_controller.h"
#include "library/hints/hint_window.h"
#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

// The handlers write to one list, so a test can check the order of calls across the application,
// the form and the edit.
struct TAppHandlers : TObject {
  std::vector<std::string> Calls;
  // Writes nothing to Calls itself, so an entry in the list shows that the exception reached the
  // application's handler.
  void Throw(TObject*) { throw EConvertError("bad value"); }
  void Exception(TObject* Sender, const std::exception& E) {
    Calls.push_back(std::string(E.what()) + (Sender ? " from a sender" : ""));
  }
  void Deactivate(TObject*) { Calls.push_back("deactivate"); }
  void Activate(TObject*) { Calls.push_back("activate"); }
  void FormKey(TObject*, WORD& Key, TShiftState) {
    Calls.push_back("form key " + std::to_string(Key));
    // A key set to 0 counts as handled and goes no further, so the edit's own key handler is not
    // called for X.
    if (Key == 'X') Key = 0;
  }
  void EditKey(TObject*, WORD& Key, TShiftState) { Calls.push_back("edit key " + std::to_string(Key)); }
  void EditChar(TObject*, char32_t& Key) {
    Calls.push_back("edit char " + std::string(1, static_cast<char>(Key)));
    // The character is logged before it is cleared, so it shows up in Calls but not in the edit's
    // text.
    if (Key == 'b') Key = 0;
  }
};

// A hook procedure is a plain function with no argument for context, so the list it writes to has
// to be global. While the pointer is null the hook records nothing.
std::vector<UINT>* gHooked = nullptr;
HHOOK gHook = nullptr;

LRESULT RecordingHook(int code, WPARAM wParam, LPARAM lParam) {
  // For a WH_GETMESSAGE hook lParam points to the MSG being fetched. Codes other than HC_ACTION
  // are passed on without being looked at.
  if (code == HC_ACTION && gHooked) gHooked->push_back(reinterpret_cast<MSG*>(lParam)->message);
  return CallNextHookEx(gHook, code, wParam, lParam);
}

class ApplicationTest : public FormsTest {
 protected:
  // The test framework builds a new fixture for each test, so Calls starts out empty.
  TAppHandlers handlers;
};

TEST_F(ApplicationTest, AnExceptionInAHandlerIsHandledAndTheLoopGoesOn) {
  Application->SetOnException(TExceptionEvent(&handlers, &TAppHandlers::Exception));
  TForm* form = NewForm("form");
  form->SetOnClick(TNotifyEvent(&handlers, &TAppHandlers::Throw));
  form->Show();
  AppPump();
  AppClick(HeadlessTest::CenterOf(form->Handle()));
  Headless().AdvanceClock(1000);  // a second click, not a double click
  AppClick(HeadlessTest::CenterOf(form->Handle()));
  // The second entry is the proof that the loop survived the first exception.
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("bad value from a sender", "bad value from a sender"));
}

TEST_F(ApplicationTest, LosingTheActivationPostsDeactivateToTheApplicationWindow) {
  Application->SetOnDeactivate(TNotifyEvent(&handlers, &TAppHandlers::Deactivate));
  Application->SetOnActivate(TNotifyEvent(&handlers, &TAppHandlers::Activate));
  TForm* form = NewForm("form");
  form->Show();
  AppPump();
  std::vector<UINT> hooked;
  gHooked = &hooked;
  // The hook is set for this thread only, with no module, since the procedure is in the same
  // process. It goes in after the form is shown, so messages from the activation are not recorded.
  gHook = SetWindowsHookEx(WH_GETMESSAGE, &RecordingHook, nullptr, GetCurrentThreadId());
  Headless().InjectAppDeactivated();
  AppPump();
  // The hook is removed and the pointer cleared while the local list still exists; a later message
  // would otherwise write to a list that is gone.
  UnhookWindowsHookEx(gHook);
  gHooked = nullptr;
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("activate", "deactivate"));
  // Other messages may pass through the hook as well, so the check asks only that this one is
  // among them.
  EXPECT_THAT(hooked, ::testing::Contains(CM_DEACTIVATE));
  EXPECT_FALSE(Application->Active());
}

// A runs through the form's handler, the edit's key handler and the edit's character handler in
// turn. X misses the second of these and B loses its character in the third, which leaves "ax" as
// the text.
TEST_F(ApplicationTest, KeyPreviewShowsKeysToTheFormFirst) {
  TForm* form = NewForm("form");
  form->SetKeyPreview(true);
  form->SetOnKeyDown(TKeyEvent(&handlers, &TAppHandlers::FormKey));
  TFocusEdit* edit = NewEdit(form, "Edit1", 10, 10);
  // Starts the edit empty, so the final text holds only what was typed.
  edit->SetText("");
  edit->SetOnKeyDown(TKeyEvent(&handlers, &TAppHandlers::EditKey));
  edit->SetOnKeyPress(TKeyPressEvent(&handlers, &TAppHandlers::EditChar));
  form->Show();
  AppPump();
  AppPress('A');
  // The form takes the key from the edit; its character was made before and still comes.
  AppPress('X');
  AppPress('B');  // its character swallowed by the edit's handler
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("form key 65", "edit key 65", "edit char a", "form key 88",
                                                     "edit char x", "form key 66", "edit key 66", "edit char b"));
  EXPECT_EQ(edit->Text(), "ax");
}

TEST_F(ApplicationTest, ShowMessageUsesTheTitleAndTheScreenCursorOverridesControls) {
  Application->SetTitle("Demo title");
  std::string caption;
  // ShowMessage returns only when its box is closed, so the code that reads the caption and
  // presses Return has to be set up before the call.
  WhenIdle([&](HWND box) {
    caption = GetWindowTextString(box);
    Headless().InjectKeyPress(VK_RETURN);
  });
  ShowMessage("Hello");
  EXPECT_EQ(caption, "Demo title");

  TForm* form = NewForm("form");
  TFocusEdit* edit = NewEdit(form, "Edit1", 10, 10);
  edit->SetCursor(crHandPoint);
  form->Show();
  AppPump();
  Headless().InjectMouseMove(HeadlessTest::CenterOf(edit->Handle()).x, HeadlessTest::CenterOf(edit->Handle()).y);
  AppPump();
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::Hand);
  // The screen's cursor takes effect at once, without waiting for the mouse to move.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::Wait);
  // One pixel further is still over the edit. The move makes the cursor be chosen again, and the
  // edit's hand must not win over the screen's cursor.
  Headless().InjectMouseMove(HeadlessTest::CenterOf(edit->Handle()).x + 1, HeadlessTest::CenterOf(edit->Handle()).y);
  AppPump();
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::Wait);
  // crDefault lifts the override, and the cursor of the control under the pointer returns.
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::Hand);
}

TEST_F(ApplicationTest, TheHintOfTheControlUnderThePointerShowsAfterThePause) {
  TForm* form = NewForm("form");
  TFocusEdit* plain = NewEdit(form, "Plain", 10, 10);
  TFocusEdit* hinted = NewEdit(form, "Hinted", 10, 50);
  hinted->SetHint("Saves|Saves the file under its name");
  hinted->SetShowHint(true);
  // This edit has a hint text, but ShowHint is not set on it, so resting the pointer there for a
  // second brings nothing up.
  plain->SetHint("Not shown");
  form->Show();
  AppPump();
  MoveMouse(HeadlessTest::CenterOf(plain->Handle()));
  AdvanceAndPump(1000);
  EXPECT_EQ(Application->HintController(), nullptr) << "no control with a hint to show yet";
  MoveMouse(HeadlessTest::CenterOf(hinted->Handle()));
  AdvanceAndPump(Application->HintPause());
  // The controller did not exist a moment ago and is used on the next lines, so a null one has to
  // stop the test here.
  ASSERT_NE(Application->HintController(), nullptr);
  ASSERT_TRUE(Application->HintController()->HintShowing());
  // The hint window shows the part before the bar; the longer text after it is left out.
  EXPECT_EQ(Application->HintController()->HintWindow()->Caption(), "Saves");
  AppPress('A');  // a key takes the hint away
  EXPECT_FALSE(Application->HintController()->HintShowing());
}

TEST_F(ApplicationTest, MinimizeHidesTheVisibleFormsAndRestoreBringsThemBack) {
  TForm* shown = NewForm("shown");
  TForm* hidden = NewForm("hidden");
  // Gives the second form a window without showing it, so the test can tell whether Restore brings
  // back only the forms that Minimize hid.
  hidden->HandleNeeded();
  shown->Show();
  AppPump();
  Application->Minimize();
  EXPECT_TRUE(Application->Minimized());
  EXPECT_FALSE(IsWindowVisible(shown->Handle()));
  Application->Restore();
  EXPECT_TRUE(IsWindowVisible(shown->Handle()));
  EXPECT_FALSE(IsWindowVisible(hidden->Handle()));
  EXPECT_EQ(GetActiveWindow(), shown->Handle());
}

TEST_F(ApplicationTest, RunEndsWithTheExitCodeOfTheQuitMessage) {
  // The quit message is in the queue before the loop starts, so Run finds it and returns without
  // outside help. Its argument, 3, becomes the exit code.
  PostQuitMessage(3);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->ExitCode(), 3);
}

}  // namespace
}  // namespace forms_test
