#include "tests/demo/demo_fixture.h"

#include "platform/core/system/platform_extensions.h"

namespace demo_test {

void DemoTest::SetUp() {
  HeadlessTest::SetUp();
  static const bool registered = (RegisterDemoClasses(), true);
  (void)registered;
  FSavedApplication = Application;
  Application = new TApplication(nullptr);
  Application->Initialize();
  Application->CreateForm(frmDropDemo);
  Application->CreateForm(frmDropEdit);
  main = frmDropDemo;
  colours = frmDropEdit;
  main->Show();
  AppPump();
}

void DemoTest::TearDown() {
  delete Application;
  Application = FSavedApplication;
  frmDropDemo = nullptr;
  frmDropEdit = nullptr;
  HeadlessTest::TearDown();
}

void DemoTest::AppPump() {
  Application->ProcessMessages();
  platform::PresentNow();
}

void DemoTest::AppClick(POINT screen) {
  Headless().InjectClick(screen.x, screen.y);
  AppPump();
}

void DemoTest::AppPress(unsigned vk, unsigned modifiers) {
  Headless().InjectKeyPress(vk, modifiers);
  AppPump();
}

void DemoTest::AppType(const std::string& utf8) {
  Headless().InjectText(utf8);
  AppPump();
}

void DemoTest::AppWheel(POINT screen, int delta) {
  Headless().InjectMouseMove(screen.x, screen.y);
  Headless().InjectWheel(screen.x, screen.y, delta);
  AppPump();
}

POINT DemoTest::ScreenPoint(TControl* control, int x, int y) {
  const TPoint p = control->ClientToScreen(TPoint{x, y});
  return POINT{p.X, p.Y};
}

POINT DemoTest::Centre(TControl* control) {
  return ScreenPoint(control, control->ClientWidth() / 2, control->ClientHeight() / 2);
}

}  // namespace demo_test
