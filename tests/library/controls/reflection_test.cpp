// Notifications from child windows come back to the child control that sent them as CN_ messages:
// a push button's WM_COMMAND as CN_COMMAND, an edit's WM_CTLCOLOREDIT as CN_CTLCOLOREDIT (which
// answers with the control's own colours). The parent's default handling sees only the
// notifications of windows that are not library controls.
#include <gmock/gmock.h>

#include "library/classes/class_definition.h"
#include "platform/controls/button/button.h"
#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

// The classes below write through this pointer without checking it, so it has to be set before a
// control of theirs gets a command. SetUp points it at the log of the running test.
std::vector<std::string>* gReflectionLog = nullptr;

class TLoggingBox : public TTestBox {
  KAVRO_CLASS(TLoggingBox, TTestBox)

 public:
  explicit TLoggingBox(TComponent* AOwner) : TTestBox(AOwner) {}
  // Only WM_COMMAND is logged, because the tests compare the log as a whole and other messages
  // would add lines to it. Everything is still passed on to the base.
  void DefaultHandler(TMessage& Message) override {
    if (Message.Msg == WM_COMMAND) gReflectionLog->push_back("box default WM_COMMAND");
    TTestBox::DefaultHandler(Message);
  }
};

class TTestButton : public TWinControl {
  KAVRO_CLASS(TTestButton, TWinControl)
  KAVRO_MESSAGES(TTestButton)

 public:
  explicit TTestButton(TComponent* AOwner) : TWinControl(AOwner) {}

 protected:
  void CreateParams(TCreateParams& Params) override {
    // The base fills in the parameters first; the window class and the button style are then put
    // on top of its values.
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "Button");
    Params.Style |= BS_PUSHBUTTON;
  }

 private:
  void CNCommand(TMessage& Message) {
    // A click has the notification code BN_CLICKED, which is 0, hence the "CN_COMMAND 0" the test
    // expects.
    gReflectionLog->push_back(Name() + " CN_COMMAND " + std::to_string(TWMCommand(Message).NotifyCode()));
  }
};

}  // namespace
}  // namespace controls_test

KAVRO_IMPLEMENT_CLASS(controls_test::TLoggingBox)
KAVRO_IMPLEMENT_CLASS(controls_test::TTestButton)

void controls_test::TTestButton::MessageMap(TMessageMap<TTestButton>& m) {
  m.Handle(CN_COMMAND, &TTestButton::CNCommand);
}

namespace controls_test {
namespace {

using ::testing::ElementsAre;

class ReflectionTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    gReflectionLog = &log;
  }
};

TEST_F(ReflectionTest, AChildsCommandComesBackToItAsCnCommand) {
  auto* box = new TLoggingBox(owner.get());
  box->SetBounds(0, 0, 300, 200);
  box->SetParentWindow(host);
  auto* button = new TTestButton(owner.get());
  button->SetName("button");
  button->SetBounds(10, 10, 80, 25);
  button->SetParent(box);
  // A window made directly through the API has no control object behind it, so its command has
  // nobody to come back to and ends in the box's default handler. For a child window the menu
  // argument carries its identifier, here 900.
  HWND foreign =
      CreateWindowEx(0, "Button", "raw", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 50, 80, 25, box->Handle(),
                     reinterpret_cast<void*>(static_cast<std::intptr_t>(900)), nullptr, nullptr);
  Pump();
  Click(button->Handle());
  EXPECT_THAT(log, ElementsAre("button CN_COMMAND 0"));
  log.clear();
  Click(foreign);
  EXPECT_THAT(log, ElementsAre("box default WM_COMMAND"));
}

TEST_F(ReflectionTest, AnEditIsPaintedInTheColoursItAnswersItsParentWith) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* edit = new TTestEdit(owner.get());
  edit->SetBounds(10, 10, 120, 24);
  edit->SetColor(clLime);
  edit->SetParent(box);
  Pump();
  // The point lies near the lower right corner of the 120 by 24 edit, away from where text would
  // begin.
  const POINT inside = ScreenOf(edit, 110, 20);
  EXPECT_EQ(ScreenPixel(inside.x, inside.y), 0x00FF00u);
  edit->SetColor(clAqua);
  Pump();
  // The pixel reads as red, green, blue, so aqua is 0x00FFFF here, although a COLORREF would hold
  // it as 0xFFFF00.
  EXPECT_EQ(ScreenPixel(inside.x, inside.y), 0x00FFFFu);
}

}  // namespace
}  // namespace controls_test
