// Scripts played against a small shown form: an edit, a button, a check box and a timer, driven
// through the application's message loop on the headless screen; and the modal loops that the
// form's buttons and its edit's popup menu open.
#include "tools/player/player.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <utility>

#include "library/classes/class_definition.h"
#include "library/extctrls/timer.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "library/graphics/colors.h"
#include "library/menus/menu_item.h"
#include "library/menus/popup_menu.h"
#include "library/stdctrls/button.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/list_box.h"
#include "library/stdctrls/memo.h"
#include "platform/backend/headless/png_io.h"
#include "platform/controls/edit/edit.h"
#include "platform/dialogs/message_box.h"
#include "tests/support/headless_test.h"
#include "tools/player/player_modal_targets.h"

namespace player_test {

// Receives the button's clicks and the timer's ticks, so a test can tell how often they fired and,
// after a failed script line, that a later click was not played.
class TCounter : public TComponent {
  KAVRO_CLASS(TCounter, TComponent)

 public:
  using TComponent::TComponent;
  void Clicked(TObject*) { ++Clicks; }
  void Ticked(TObject*) { ++Ticks; }
  // The getter behind the published Clicks. It is registered without a setter, which is what makes
  // a script's set on it fail as read-only.
  int ClickCount() const { return Clicks; }
  int Clicks = 0;
  int Ticks = 0;

 private:
  // A published value that a script can read but not set.
  static void DefineClass(TClassDefinition<TCounter>& c) { c.Property("Clicks", &TCounter::ClickCount); }
};

KAVRO_IMPLEMENT_CLASS(TCounter)

// An event handler that runs a function.
class TAction : public TComponent {
  KAVRO_CLASS(TAction, TComponent)

 public:
  TAction(TComponent* AOwner, std::function<void(TObject*)> action) : TComponent(AOwner), Action(std::move(action)) {}
  void Run(TObject* Sender) { Action(Sender); }
  // The event points at this object, so the action must live as long as a control can still fire
  // it.
  TNotifyEvent Event() { return TNotifyEvent(this, &TAction::Run); }
  std::function<void(TObject*)> Action;
};

KAVRO_IMPLEMENT_CLASS(TAction)

namespace {

using ::testing::HasSubstr;

// Gives each test a new TApplication and one shown form with controls at fixed bounds, so the
// points in a script can be worked out from the numbers in SetUp.
class PlayerTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    FSavedApplication = Application;
    // Comes before the form, because MakeForm passes the global Application to it as owner. The
    // former value is kept for TearDown to put back.
    Application = new TApplication(nullptr);
    Application->Initialize();
    form = MakeForm("frmTest", 100, 100);
    counter = new TCounter(form);
    counter->SetName("Counter1");
    edit = Add<TEdit>(form, "Edit1", Bounds(8, 8, 150, 21));
    edit->SetText("");
    button = Add<TButton>(form, "Button1", Bounds(8, 40, 75, 25));
    button->SetCaption("Go");
    button->SetOnClick(TNotifyEvent(counter, &TCounter::Clicked));
    check = Add<TCheckBox>(form, "Check1", Bounds(8, 72, 97, 17));
    check->SetCaption("Check");
    timer = new TTimer(form);
    timer->SetName("Timer1");
    // Off until a test enables it, so the clock can advance in other scripts without adding ticks.
    timer->SetEnabled(false);
    timer->SetInterval(100);
    timer->SetOnTimer(TNotifyEvent(counter, &TCounter::Ticked));
    form->Show();
    // Handles the messages that showing the form has queued, so a script starts from a settled
    // form.
    Application->ProcessMessages();
  }

  void TearDown() override {
    // The form was created with this application as its owner and is not deleted separately here.
    // The saved pointer goes back only after the delete.
    delete Application;
    Application = FSavedApplication;
    HeadlessTest::TearDown();
  }

  static TForm* MakeForm(const std::string& name, int left, int top) {
    auto* f = new TForm(Application);
    f->SetName(name);
    f->SetBounds(left, top, 320, 240);
    return f;
  }

  // Makes the form both the owner, through which a script finds the control as in frmTest.Button1,
  // and the parent that it is shown in.
  template <typename T>
  static T* Add(TForm* owner, const std::string& name, const TRect& bounds) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(owner);
    return control;
  }

  // Empties both streams first, so after a call out and err hold the output of the latest script
  // alone. Returns the player's status, which the tests expect to be 0 for a script played through
  // and 1 for one that stopped at an error.
  int Play(const std::string& script, const PlayerOptions& options = {}) {
    out.str("");
    err.str("");
    return RunPlayerScript(script, out, err, options);
  }

  TForm* form = nullptr;
  TCounter* counter = nullptr;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
  TCheckBox* check = nullptr;
  TTimer* timer = nullptr;
  std::ostringstream out;
  std::ostringstream err;

 private:
  TApplication* FSavedApplication = nullptr;
};

TEST_F(PlayerTest, ClicksReachNamedControlsByCentreOffsetClientPointAndScreenPoint) {
  // Button1 is 75 by 25, so 37,12 is its middle. press and release take screen points, hence the
  // conversion, while click-in takes a point in the control's own client area.
  const TPoint centre = button->ClientToScreen(TPoint{37, 12});
  const std::string script =
      "# every form of click\n"
      "click frmTest.Button1\n"
      "click Button1 3 3\n"
      "press " +
      std::to_string(centre.X) + " " + std::to_string(centre.Y) +
      "\n"
      "release " +
      std::to_string(centre.X) + " " + std::to_string(centre.Y) +
      " left\n"
      "click Button1 right\n"
      "click-in Check1 6 8\n";
  ASSERT_EQ(Play(script), 0) << err.str();
  // The three are the click by full name, the click with an offset, and the press with its release
  // at the screen point.
  EXPECT_EQ(counter->Clicks, 3) << "a right click does not press a button";
  EXPECT_TRUE(check->Checked());
}

TEST_F(PlayerTest, RegisteredPartsAndDumpersApplyToDerivedClasses) {
  // Registered once for TButtonControl, the part must work for both TButton and TCheckBox. It is a
  // rectangle in screen coordinates, here 4 by 4 at the control's top left.
  RegisterPlayerPart("TButtonControl", "corner", [](TComponent* c) {
    const TRect r = *PlayerScreenBounds(c);
    return Bounds(r.Left, r.Top, 4, 4);
  });
  RegisterPlayerDumper("TButtonControl", [](TComponent* c, JsonObject& json) {
    // The dumper is registered for the shared base class, so the object may be a plain button; the
    // cast then gives null and no field is added.
    if (auto* box = dynamic_cast<TCheckBox*>(c)) json.Set("checked", box->Checked());
  });
  ASSERT_EQ(Play("click Button1.corner\nclick Check1.corner\nexpect Check1 checked true\n"), 0) << err.str();
  EXPECT_EQ(counter->Clicks, 1);
  EXPECT_EQ(Play("click Button1.nose\n"), 1);
  EXPECT_THAT(err.str(), HasSubstr("line 1: TButton \"Button1\" has no component or part named \"nose\""));
}

TEST_F(PlayerTest, TypingAndKeysWithModifiersEditTheFocusedEdit) {
  // Both blanks in the middle of the typed text must survive. Ctrl+A then selects all, so X
  // replaces the whole text, Back empties it, and expect writes the empty text as a pair of
  // quotes. Last, Shift+Left selects the b of ab and Z replaces it, which leaves aZ.
  ASSERT_EQ(Play("click Edit1\ntype hello  world\nexpect Edit1 text hello  world\n"
                 "key A +ctrl\ntype X\nexpect Edit1 text X\n"
                 "key Back\nexpect Edit1 text \"\"\n"
                 "type ab\nkey Left +shift\ntype Z\nexpect Edit1 text aZ\n"),
            0)
      << err.str();
  EXPECT_EQ(edit->Text(), "aZ");
}

TEST_F(PlayerTest, WaitAdvancesTheVirtualClockSoTimersFire) {
  timer->SetEnabled(true);
  // With an interval of 100, a wait of 250 passes the ticks due at 100 and 200 and stops 50 short
  // of the third.
  ASSERT_EQ(Play("wait 250\n"), 0) << err.str();
  EXPECT_EQ(counter->Ticks, 2);
  // The clock carries on from 250 between scripts. wait 0 and pump do not move it, and wait 100
  // takes it to 350, past the one tick due at 300.
  ASSERT_EQ(Play("wait 0\npump\nwait 100\n"), 0) << err.str();
  EXPECT_EQ(counter->Ticks, 3);
}

TEST_F(PlayerTest, WheelTurnsNotchesOverANamedControlOrAPoint) {
  auto* list = Add<TListBox>(form, "List1", Bounds(170, 8, 120, 100));
  // Forty rows do not fit into a height of 100, so the list has room to scroll.
  for (int i = 0; i < 40; ++i) list->Items()->Add("Row " + std::to_string(i));
  list->SetFocus();  // the wheel goes to the focus
  Application->ProcessMessages();
  ASSERT_EQ(Play("wheel List1 -2\n"), 0) << err.str();
  const int down = list->TopIndex();
  EXPECT_GT(down, 0) << "turned towards the user, the list scrolls down";
  const TPoint corner = list->ClientToScreen(TPoint{4, 4});
  // One notch up over the list with an offset of 4 4, then one at a screen point, undo the two
  // notches down. In the first form the last number is the notches and the two before it are the
  // offset.
  ASSERT_EQ(Play("wheel List1 4 4 1\nwheel " + std::to_string(corner.X) + " " + std::to_string(corner.Y) + " 1\n"), 0)
      << err.str();
  EXPECT_EQ(list->TopIndex(), 0);
  EXPECT_EQ(list->ItemIndex(), -1) << "the wheel selects nothing";
}

TEST_F(PlayerTest, DumpPrintsOneJsonObjectPerName) {
  edit->SetText("abc");
  ASSERT_EQ(Play("click Edit1\ndump Edit1 frmTest.Timer1\n"), 0) << err.str();
  // A dump gives bounds in screen coordinates, so the edit's 8,8 has to be converted, while its
  // size stays 150 by 21.
  const TPoint topLeft = form->ClientToScreen(TPoint{8, 8});
  const std::string expected =
      "{\"name\": \"Edit1\", \"class\": \"TEdit\", \"bounds\": [" + std::to_string(topLeft.X) + ", " +
      std::to_string(topLeft.Y) +
      ", 150, 21], \"visible\": true, \"enabled\": true, \"focused\": true, \"text\": \"abc\", "
      "\"color\": \"" +
      ColorToString(edit->Color()) + "\", \"fontColor\": \"" + ColorToString(edit->Font()->Color()) +
      "\"}\n"
      "{\"name\": \"Timer1\", \"class\": \"TTimer\"}\n";
  // Compared as a whole, so the order of the fields and their spacing count. Timer1 is no control
  // and prints just its name and class, and the name comes without the form that the script put
  // before it.
  EXPECT_EQ(out.str(), expected);

  button->SetCaption("say \"hi\"");
  ASSERT_EQ(Play("dump Button1\n"), 0) << err.str();
  // Quotes inside a caption must come out escaped for JSON. The button is not focused because the
  // earlier script clicked Edit1.
  EXPECT_THAT(out.str(), HasSubstr("\"focused\": false, \"text\": \"say \\\"hi\\\"\""));
}

TEST_F(PlayerTest, AMemoDumpsTheLinesItHoldsAndTheLinesItShows) {
  auto* memo = Add<TMemo>(form, "Memo1", Bounds(170, 8, 120, 100));
  memo->Lines()->Clear();
  memo->Lines()->Add("short");
  Application->ProcessMessages();
  // Add ends the line with a break, which leaves an empty last line in the control: lines counts
  // the one held, shownLines counts both. The set line then replaces the strings with two, written
  // as a form description writes a list.
  ASSERT_EQ(Play("expect Memo1 lines 1\nexpect Memo1 shownLines 2\n"
                 "set Memo1 Lines.Strings ('short' 'a line far too wide for a memo of this width')\n"
                 "expect Memo1 lines 2\n"),
            0)
      << err.str();
  ASSERT_EQ(Play("dump Memo1\n"), 0) << err.str();
  // Where the long line wraps depends on the font, so the expected count is asked of the control
  // instead of being written down.
  const auto shown = static_cast<int>(SendMessage(memo->Handle(), EM_GETLINECOUNT, 0, 0));
  // Without wrapping there would be three: the short line, the long one and the empty one after
  // the last break.
  EXPECT_GT(shown, 3) << "the long line wraps";
  EXPECT_THAT(out.str(), HasSubstr("\"lines\": 2, \"shownLines\": " + std::to_string(shown) + "}"));
}

TEST_F(PlayerTest, ExpectFailureNamesLineExpectedAndActualAndStops) {
  edit->SetText("abc");
  EXPECT_EQ(Play("expect Edit1 visible true\n\nexpect Edit1 text nope\nclick Button1\n"), 1);
  EXPECT_EQ(err.str(), "line 3: expect Edit1 text: expected \"nope\", actual \"abc\"\n");
  EXPECT_EQ(counter->Clicks, 0) << "nothing after a failed expect runs";
  EXPECT_EQ(Play("expect Edit1 colour red\n"), 1);
  EXPECT_THAT(err.str(), HasSubstr("line 1: \"Edit1\" has no property \"colour\""));
}

TEST_F(PlayerTest, NamesResolveAcrossFormsAndAmbiguityIsAnError) {
  TForm* other = MakeForm("frmOther", 500, 100);
  auto* second = Add<TButton>(other, "Button1", Bounds(8, 8, 75, 25));
  other->Show();
  Application->ProcessMessages();
  EXPECT_EQ(FindPlayerComponent("frmOther.Button1"), second);
  EXPECT_EQ(FindPlayerComponent("frmTest.Button1"), button);
  EXPECT_EQ(FindPlayerComponent("Edit1"), edit);
  std::string error;
  // Both forms now have a Button1, so the bare name gives null and a reason. The bare Edit1 above
  // still resolves, because just one form has it.
  EXPECT_EQ(FindPlayerComponent("Button1", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("more than one form"));
  // The empty piece between the two dots makes the name itself malformed, which is reported
  // differently from a name that nothing bears.
  EXPECT_EQ(FindPlayerComponent("frmTest..Edit1", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("bad component name"));
}

TEST_F(PlayerTest, MalformedLinesAreErrorsNamingTheLine) {
  // A first word that is a number starts a point, so click 10 lacks its Y and is not looked up as
  // a name. For wait, 2147483647 fits an int and is refused by the limit of 600000, while
  // 99999999999 does not fit and is refused as no whole number.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"click 10", "a point needs X and Y"},
      {"click 10 x", "Y must be a whole number, not \"x\""},
      {"press 1 2 sideways", "unknown mouse button \"sideways\""},
      {"move 1 2 3", "unexpected \"3\""},
      {"key Foo", "unknown key \"Foo\""},
      {"key F13", "unknown key \"F13\""},
      {"key A +meta", "unknown modifier \"+meta\""},
      {"wait soon", "MS must be a whole number"},
      {"wait -5", "MS must not be negative"},
      {"wait 2147483647", "MS must be at most 600000, not 2147483647"},
      {"wait 99999999999", "MS must be a whole number"},
      {"click 2147483647 5", "X must be between -1000000 and 1000000, not 2147483647"},
      {"move 5 -2147483648", "Y must be between -1000000 and 1000000, not -2147483648"},
      {"click Edit1 2147483000 0", "DX must be between"},
      {"click-in Edit1 0 2147483647", "Y must be between"},
      {"screenshot /", "cannot write /: it is a directory, not a regular file"},
      {"wheel Edit1", "usage: wheel X Y NOTCHES or NAME [DX DY] NOTCHES"},
      {"wheel 10 1", "a point needs X and Y"},
      {"wheel Edit1 0", "NOTCHES must not be 0"},
      {"wheel Edit1 -101", "NOTCHES must be between -100 and 100, not -101"},
      {"wheel Edit1 up", "NOTCHES must be a whole number, not \"up\""},
      {"wheel Nobody 1", "no form or component named \"Nobody\""},
      {"type", "usage: type TEXT"},
      {"dump", "usage: dump NAME..."},
      {"expect Edit1", "usage: expect NAME PROPERTY VALUE"},
      {"click Nobody", "no form or component named \"Nobody\""},
      {"click frmTest.Timer1", "\"frmTest.Timer1\" is not a control"},
      {"click-in Timer1 1 1", "\"Timer1\" is not a control"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Play(std::string("# header\n\n  pump\n") + c.line + "\nclick Button1\n"), 1);
    EXPECT_THAT(err.str(), HasSubstr(std::string("line 4: ") + c.message));
  }
  // Checked after the whole table: one click played after a bad line in any row would show here.
  EXPECT_EQ(counter->Clicks, 0);
}

TEST_F(PlayerTest, ScreenshotWritesTheWholeScreenUnderTheOutputDirectory) {
  PlayerOptions options;
  options.outputDir = kavro_test::TestOutputDir();
  ASSERT_EQ(Play("click Edit1\ntype shot\nscreenshot shots/screen.png\n", options), 0) << err.str();
  const auto image = backend::ReadPng(options.outputDir + "/shots/screen.png");
  ASSERT_TRUE(image.has_value());
  // Nothing has run since the script's last line, so a new capture of the screen must match what
  // the file holds.
  kavro_test::ExpectImagesNear(*image, CaptureScreen(), 0, "screenshot");
}

TEST_F(PlayerTest, SetAssignsPublishedPropertiesAsAFormDescriptionWritesThem) {
  PlayerOptions options;
  options.outputDir = kavro_test::TestOutputDir();
  // set reads its value in form description syntax, so the text needs quotes, whereas expect takes
  // the rest of the line as it stands. Both must keep the two blanks.
  ASSERT_EQ(Play("set Edit1 Text 'two  words'\n"
                 "expect Edit1 text two  words\n"
                 "set frmTest.Check1 Checked True\n"
                 "set Edit1 Color clRed\n"
                 "set Edit1 Font.Style [fsBold, fsItalic]\n"
                 "set Timer1 Interval 250\n"
                 "expect Edit1 color clRed\n"
                 "screenshot set.png\n",
                 options),
            0)
      << err.str();
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(edit->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(timer->Interval(), 250u);
  const auto shot = backend::ReadPng(options.outputDir + "/set.png");
  ASSERT_TRUE(shot.has_value());
  // Near the right end of the 150 wide edit and clear of the short text, so the pixel shows the
  // background colour.
  const TPoint inside = edit->ClientToScreen(TPoint{140, 10});
  EXPECT_EQ(shot->At(inside.X, inside.Y), 0xFF0000u) << "the edit was red by the next line";
}

TEST_F(PlayerTest, SetRefusesWhatAFormDescriptionCouldNotSayAndChangesNothing) {
  // The rows cover a component, a property and a colour name that do not exist, a property without
  // a setter, text left over after a value, a string without quotes, a set that is not closed and
  // a missing value.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"set Edit9 Text 'x'", "no form or component named \"Edit9\""},
      {"set Edit1 Colour clRed", "cannot set Edit1 Colour: expected a published property of TEdit, found Colour"},
      {"set Counter1 Clicks 3", "cannot set Counter1 Clicks: expected a writable property, Clicks is read-only"},
      {"set Edit1 Color clBlurple",
       "cannot set Edit1 Color: expected an integer or a TColor name for Color, found clBlurple"},
      {"set Check1 Checked yes please", "cannot set Check1 Checked: expected nothing after the value of Checked"},
      {"set Edit1 Text unquoted", "cannot set Edit1 Text: expected a string for Text, found unquoted"},
      {"set Edit1 Font.Style [fsBold", "cannot set Edit1 Font.Style: expected ',' or ']' in the set"},
      {"set Edit1 Text", "usage: set NAME PROPERTY VALUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Play(std::string("pump\n") + c.line + "\nclick Button1\n"), 1);
    EXPECT_EQ(err.str(), std::string("line 2: ") + c.message + "\n");
  }
  EXPECT_EQ(counter->Clicks, 0) << "nothing after the failed line runs";
  // The rows share one form, so these are still the values it had after SetUp.
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(edit->Color(), clWindow);
  EXPECT_FALSE(check->Checked());
}

// A form whose buttons open the three kinds of modal loop: a message box, a modal form and (by a
// right click on the edit) a popup menu. Each writes what was chosen into the edit.
class PlayerModalTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    auto* ask = Add<TButton>(form, "Ask", Bounds(100, 40, 75, 25));
    ask->SetOnClick(Handler([this](TObject*) { AskClick(); }));
    auto* modal = Add<TButton>(form, "Modal", Bounds(100, 72, 75, 25));
    modal->SetOnClick(Handler([this](TObject*) { ModalClick(); }));
    auto* quit = Add<TButton>(form, "Quit", Bounds(100, 104, 75, 25));
    quit->SetOnClick(Handler([](TObject*) { Application->Terminate(); }));
    // Made but not shown: it appears when ModalClick calls ShowModal.
    dialog = MakeForm("frmDialog", 500, 300);
    auto* ok = Add<TButton>(dialog, "OkButton", Bounds(8, 8, 75, 25));
    ok->SetCaption("OK");
    // Needs no click handler: a button with a modal result ends ShowModal with that result, which
    // ModalClick turns into the text modal ok.
    ok->SetModalResult(mrOk);
    menu = new TPopupMenu(form);
    menu->SetName("PopupMenu1");
    for (const char* caption : {"&Cut", "&Paste"}) {
      auto* item = new TMenuItem(form);
      // Skips the & of the caption, so the items are named miCut and miPaste.
      item->SetName(std::string("mi") + (caption + 1));
      item->SetCaption(caption);
      // Stores the caption as it was set, & included, so the tests expect &Cut in the edit
      // although the menu itself is dumped with Cut.
      item->SetOnClick(Handler([this](TObject* Sender) { edit->SetText(static_cast<TMenuItem*>(Sender)->Caption()); }));
      menu->Items()->Add(item);
    }
    edit->SetPopupMenu(menu);
    Application->ProcessMessages();
  }

  // An event takes an object and a method, so the function is wrapped in a TAction that has the
  // form as its owner.
  TNotifyEvent Handler(std::function<void(TObject*)> action) { return (new TAction(form, std::move(action)))->Event(); }

  void AskClick() {
    // Does not return until the box closes, so the script's next lines are played inside this
    // call. The edit changes only after a line has dismissed the box.
    const int answer = MessageBox(form->Handle(), "Go on?", "Question", MB_OKCANCEL | MB_ICONQUESTION);
    edit->SetText(answer == IDOK ? "ok" : "cancel");
  }
  // Waits in ShowModal in the same way, and any result other than mrOk counts as a cancel.
  void ModalClick() { edit->SetText(dialog->ShowModal() == mrOk ? "modal ok" : "modal cancel"); }

  TForm* dialog = nullptr;
  TPopupMenu* menu = nullptr;
};

TEST_F(PlayerModalTest, AMessageBoxIsDismissedByReturnAndByAClickOnItsButton) {
  timer->SetEnabled(true);
  // The first box is closed by Return, which takes the default button OK. In the second, Tab moves
  // the default to Cancel before the click. The one wait is played while the first box is open, so
  // the 250 give the ticks at 100 and 200 to a timer that must run there.
  ASSERT_EQ(Play("click Ask\n"
                 "expect MessageBox open true\n"
                 "expect MessageBox caption Question\n"
                 "expect MessageBox text Go on?\n"
                 "expect MessageBox buttons [\"OK\", \"Cancel\"]\n"
                 "expect MessageBox default OK\n"
                 "wait 250\n"
                 "key Return\n"
                 "expect MessageBox open false\n"
                 "expect Edit1 text ok\n"
                 "click Ask\n"
                 "key Tab\n"
                 "expect MessageBox default Cancel\n"
                 "click MessageBox.Cancel\n"
                 "expect MessageBox open false\n"
                 "expect Edit1 text cancel\n"),
            0)
      << err.str();
  EXPECT_EQ(counter->Ticks, 2) << "the timers ran inside the box's loop";
}

TEST_F(PlayerModalTest, DumpShowsTheRunningMessageBoxAndTheOpenMenu) {
  ASSERT_EQ(Play("dump MessageBox Menu\nclick Ask\ndump MessageBox\nkey Escape\n"
                 "click Edit1 right\nkey Down\ndump Menu\nkey Escape\n"),
            0)
      << err.str();
  const std::string text = out.str();
  // MessageBox and Menu can be dumped with nothing open; they then report open false and the
  // script goes on.
  EXPECT_THAT(text, HasSubstr("{\"name\": \"MessageBox\", \"class\": \"message box\", \"open\": false}\n"
                              "{\"name\": \"Menu\", \"class\": \"popup menu\", \"open\": false}\n"));
  EXPECT_THAT(text, HasSubstr("\"caption\": \"Question\", \"text\": \"Go on?\", \"buttons\": [\"OK\", \"Cancel\"], "
                              "\"default\": \"OK\"}"));
  // Down selects the first item of the newly opened menu, so Cut is the selected one.
  EXPECT_THAT(text, HasSubstr("\"levels\": 1, \"items\": [\"Cut\", \"Paste\"], \"selected\": \"Cut\"}"));
  // Escape answered the box with cancel, and the second Escape closed the menu without picking an
  // item, which would have replaced this text.
  EXPECT_EQ(edit->Text(), "cancel");
}

TEST_F(PlayerModalTest, APopupMenuItemIsPickedByNameByCaptionAndByKeys) {
  // Three ways to pick: by the item's name, by its caption after Menu and a dot, and by keys,
  // where the first Down selects Cut, the second Paste, and Return takes it. move only highlights,
  // so the menu is still open for the click that follows.
  ASSERT_EQ(Play("click Edit1 right\n"
                 "expect Menu open true\n"
                 "expect miPaste shown true\n"
                 "move miPaste\n"
                 "expect Menu selected Paste\n"
                 "expect miPaste selected true\n"
                 "click miPaste\n"
                 "expect Menu open false\n"
                 "expect miPaste shown false\n"
                 "expect Edit1 text &Paste\n"
                 "click Edit1 right\n"
                 "click Menu.Cut\n"
                 "expect Edit1 text &Cut\n"
                 "click Edit1 right\n"
                 "key Down\n"
                 "key Down\n"
                 "key Return\n"
                 "expect Edit1 text &Paste\n"),
            0)
      << err.str();
}

TEST_F(PlayerModalTest, AModalFormIsPlayedLikeAnyOther) {
  // Button1 belongs to the form behind the dialog and must still report enabled true while the
  // dialog is open. The edit's text is checked last, since ModalClick sets it once ShowModal has
  // returned.
  ASSERT_EQ(Play("click Modal\n"
                 "expect frmDialog visible true\n"
                 "expect Button1 enabled true\n"
                 "click frmDialog.OkButton\n"
                 "expect frmDialog visible false\n"
                 "expect Edit1 text modal ok\n"),
            0)
      << err.str();
}

TEST_F(PlayerModalTest, AScriptThatEndsInsideAModalLoopNamesTheLineThatOpenedIt) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"pump\nclick Ask\nexpect MessageBox open true\n",
       "line 2: the script ended inside a modal loop that this line opened: the message box \"Question\" still waits "
       "for input\n"},
      {"click Modal\n\n# left open\n",
       "line 1: the script ended inside a modal loop that this line opened: the modal form frmDialog still waits for "
       "input\n"},
      {"click Edit1 right\nwait 20\n",
       "line 1: the script ended inside a modal loop that this line opened: the popup menu still waits for input\n"},
      {"click Ask\nexpect MessageBox text Stop?\nkey Return\n",
       "line 2: expect MessageBox text: expected \"Stop?\", actual \"Go on?\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Play(c.script), 1);
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(DescribeModalLoop(), "") << "every modal loop has ended";
    // Ending a modal form's loop ends the application too, as it ends a program's run.
    TearDown();
    // Gives the next row a new application, form, dialog and menu, and new pointers to them in the
    // fixture.
    SetUp();
  }
}

TEST_F(PlayerModalTest, AProgramThatEndsBeforeTheScriptIsAnError) {
  EXPECT_EQ(Play("click Quit\n# gone\nexpect Edit1 text never\n"), 1);
  EXPECT_EQ(err.str(), "line 3: the program ended before this line was played\n");
}

TEST_F(PlayerModalTest, TargetsOfClosedModalWindowsAreErrors) {
  // miCut exists as a component all the time, so its error is about the menu not being open, not
  // about an unknown name. The last row is refused for another reason: a button of the box is a
  // target for clicks but has no dump.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"click MessageBox.OK", "no message box is open"},
      {"click Menu.Cut", "no popup menu is open"},
      {"click miCut", "\"miCut\" is not in an open menu"},
      {"dump MessageBox.OK", "\"MessageBox.OK\" cannot be dumped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Play(std::string(c.line) + "\n"), 1);
    EXPECT_THAT(err.str(), HasSubstr(std::string("line 1: ") + c.message));
  }
  // Here the box is open, so the error is about the button's name and not about a missing box.
  EXPECT_EQ(Play("click Ask\nclick MessageBox.Maybe\n"), 1);
  EXPECT_THAT(err.str(), HasSubstr("line 2: the message box has no button \"Maybe\""));
}

TEST(PlayerKeyNames, NamesMapToVirtualKeys) {
  // A letter gives its upper case code, but the longer names must match in case, as the refused
  // return below shows.
  EXPECT_EQ(PlayerKeyCode("a"), 'A');
  EXPECT_EQ(PlayerKeyCode("7"), '7');
  EXPECT_EQ(PlayerKeyCode("Return"), VK_RETURN);
  EXPECT_EQ(PlayerKeyCode("PageDown"), VK_NEXT);
  // The function keys have consecutive codes, so F12 is eleven after F1.
  EXPECT_EQ(PlayerKeyCode("F12"), VK_F1 + 11);
  // 0 means that the name is unknown. F0 is below the range, and F01 is refused although its
  // number would be 1.
  EXPECT_EQ(PlayerKeyCode("F0"), 0u);
  EXPECT_EQ(PlayerKeyCode("F01"), 0u);
  EXPECT_EQ(PlayerKeyCode("return"), 0u);
  EXPECT_EQ(PlayerKeyCode("!"), 0u);
}

}  // namespace
}  // namespace player_test
