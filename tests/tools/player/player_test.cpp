// Scripts played against a small shown form: an edit, a button, a check box and a timer, driven
// through the application's message loop on the headless screen.
#include "tools/player/player.h"

#include <gmock/gmock.h>

#include <sstream>

#include "library/classes/class_definition.h"
#include "library/extctrls/timer.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "library/graphics/colors.h"
#include "library/stdctrls/button.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/edit.h"
#include "platform/backend/headless/png_io.h"
#include "tests/support/headless_test.h"

namespace player_test {

class TCounter : public TComponent {
  KAVRO_CLASS(TCounter, TComponent)

 public:
  using TComponent::TComponent;
  void Clicked(TObject*) { ++Clicks; }
  void Ticked(TObject*) { ++Ticks; }
  int Clicks = 0;
  int Ticks = 0;
};

KAVRO_IMPLEMENT_CLASS(TCounter)

namespace {

using ::testing::HasSubstr;

class PlayerTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    FSavedApplication = Application;
    Application = new TApplication(nullptr);
    Application->Initialize();
    form = MakeForm("frmTest", 100, 100);
    counter = new TCounter(form);
    edit = Add<TEdit>(form, "Edit1", Bounds(8, 8, 150, 21));
    edit->SetText("");
    button = Add<TButton>(form, "Button1", Bounds(8, 40, 75, 25));
    button->SetCaption("Go");
    button->SetOnClick(TNotifyEvent(counter, &TCounter::Clicked));
    check = Add<TCheckBox>(form, "Check1", Bounds(8, 72, 97, 17));
    check->SetCaption("Check");
    timer = new TTimer(form);
    timer->SetName("Timer1");
    timer->SetEnabled(false);
    timer->SetInterval(100);
    timer->SetOnTimer(TNotifyEvent(counter, &TCounter::Ticked));
    form->Show();
    Application->ProcessMessages();
  }

  void TearDown() override {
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

  template <typename T>
  static T* Add(TForm* owner, const std::string& name, const TRect& bounds) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(owner);
    return control;
  }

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
  EXPECT_EQ(counter->Clicks, 3) << "a right click does not press a button";
  EXPECT_TRUE(check->Checked());
}

TEST_F(PlayerTest, RegisteredPartsAndDumpersApplyToDerivedClasses) {
  RegisterPlayerPart("TButtonControl", "corner", [](TComponent* c) {
    const TRect r = *PlayerScreenBounds(c);
    return Bounds(r.Left, r.Top, 4, 4);
  });
  RegisterPlayerDumper("TButtonControl", [](TComponent* c, JsonObject& json) {
    if (auto* box = dynamic_cast<TCheckBox*>(c)) json.Set("checked", box->Checked());
  });
  ASSERT_EQ(Play("click Button1.corner\nclick Check1.corner\nexpect Check1 checked true\n"), 0) << err.str();
  EXPECT_EQ(counter->Clicks, 1);
  EXPECT_EQ(Play("click Button1.nose\n"), 1);
  EXPECT_THAT(err.str(), HasSubstr("line 1: TButton \"Button1\" has no component or part named \"nose\""));
}

TEST_F(PlayerTest, TypingAndKeysWithModifiersEditTheFocusedEdit) {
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
  ASSERT_EQ(Play("wait 250\n"), 0) << err.str();
  EXPECT_EQ(counter->Ticks, 2);
  ASSERT_EQ(Play("wait 0\npump\nwait 100\n"), 0) << err.str();
  EXPECT_EQ(counter->Ticks, 3);
}

TEST_F(PlayerTest, DumpPrintsOneJsonObjectPerName) {
  edit->SetText("abc");
  ASSERT_EQ(Play("click Edit1\ndump Edit1 frmTest.Timer1\n"), 0) << err.str();
  const TPoint topLeft = form->ClientToScreen(TPoint{8, 8});
  const std::string expected =
      "{\"name\": \"Edit1\", \"class\": \"TEdit\", \"bounds\": [" + std::to_string(topLeft.X) + ", " +
      std::to_string(topLeft.Y) +
      ", 150, 21], \"visible\": true, \"enabled\": true, \"focused\": true, \"text\": \"abc\", "
      "\"color\": \"" +
      ColorToString(edit->Color()) + "\", \"fontColor\": \"" + ColorToString(edit->Font()->Color()) +
      "\"}\n"
      "{\"name\": \"Timer1\", \"class\": \"TTimer\"}\n";
  EXPECT_EQ(out.str(), expected);

  button->SetCaption("say \"hi\"");
  ASSERT_EQ(Play("dump Button1\n"), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("\"focused\": false, \"text\": \"say \\\"hi\\\"\""));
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
  EXPECT_EQ(FindPlayerComponent("Button1", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("more than one form"));
  EXPECT_EQ(FindPlayerComponent("frmTest..Edit1", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("bad component name"));
}

TEST_F(PlayerTest, MalformedLinesAreErrorsNamingTheLine) {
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
  EXPECT_EQ(counter->Clicks, 0);
}

TEST_F(PlayerTest, ScreenshotWritesTheWholeScreenUnderTheOutputDirectory) {
  PlayerOptions options;
  options.outputDir = kavro_test::TestOutputDir();
  ASSERT_EQ(Play("click Edit1\ntype shot\nscreenshot shots/screen.png\n", options), 0) << err.str();
  const auto image = backend::ReadPng(options.outputDir + "/shots/screen.png");
  ASSERT_TRUE(image.has_value());
  kavro_test::ExpectImagesNear(*image, CaptureScreen(), 0, "screenshot");
}

TEST(PlayerKeyNames, NamesMapToVirtualKeys) {
  EXPECT_EQ(PlayerKeyCode("a"), 'A');
  EXPECT_EQ(PlayerKeyCode("7"), '7');
  EXPECT_EQ(PlayerKeyCode("Return"), VK_RETURN);
  EXPECT_EQ(PlayerKeyCode("PageDown"), VK_NEXT);
  EXPECT_EQ(PlayerKeyCode("F12"), VK_F1 + 11);
  EXPECT_EQ(PlayerKeyCode("F0"), 0u);
  EXPECT_EQ(PlayerKeyCode("F01"), 0u);
  EXPECT_EQ(PlayerKeyCode("return"), 0u);
  EXPECT_EQ(PlayerKeyCode("!"), 0u);
}

}  // namespace
}  // namespace player_test
