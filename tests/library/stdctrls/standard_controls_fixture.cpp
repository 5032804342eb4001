#include "tests/library/stdctrls/standard_controls_fixture.h"

#include "library/classes/class_definition.h"
#include "platform/core/system/platform_extensions.h"

namespace standard_controls_test {

KAVRO_IMPLEMENT_CLASS(TEventRecorder)
KAVRO_IMPLEMENT_CLASS(TTestRoot)

void TEventRecorder::Record(TObject* Sender, const std::string& event) {
  const auto* component = dynamic_cast<TComponent*>(Sender);
  Log.push_back((component ? component->Name() : std::string("?")) + ": " + event);
}

TTestRoot::TTestRoot(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TTestRoot::DefineClass(TClassDefinition<TTestRoot>& c) {
  c.Method("ControlClick", &TTestRoot::ControlClick);
}

void StandardControlsTest::SetUp() {
  HeadlessTest::SetUp();
  FSavedApplication = Application;
  Application = new TApplication(nullptr);
  Application->Initialize();
  form = new TForm(Application);
  form->SetName("Form1");
  form->SetBounds(100, 100, 420, 340);
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  events = new TEventRecorder(form);
  form->Show();
  AppPump();
}

void StandardControlsTest::TearDown() {
  delete Application;
  Application = FSavedApplication;
  HeadlessTest::TearDown();
}

void StandardControlsTest::AppPump() {
  Application->ProcessMessages();
  platform::PresentNow();
}

void StandardControlsTest::AppPress(unsigned vk, unsigned modifiers) {
  Headless().InjectKeyPress(vk, modifiers);
  AppPump();
}

void StandardControlsTest::AppClick(POINT screen) {
  Headless().InjectClick(screen.x, screen.y);
  AppPump();
}

void StandardControlsTest::AppType(const std::string& utf8) {
  Headless().InjectText(utf8);
  AppPump();
}

void StandardControlsTest::AppWheel(POINT screen, int delta) {
  Headless().InjectMouseMove(screen.x, screen.y);
  Headless().InjectWheel(screen.x, screen.y, delta);
  AppPump();
}

POINT StandardControlsTest::ScreenPoint(TControl* control, int x, int y) {
  const TPoint p = control->ClientToScreen(TPoint{x, y});
  return POINT{p.X, p.Y};
}

POINT StandardControlsTest::Centre(TControl* control) {
  return ScreenPoint(control, control->ClientWidth() / 2, control->ClientHeight() / 2);
}

}  // namespace standard_controls_test
