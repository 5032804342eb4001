/*
 * Gives each test both demo forms and a shown main window, pumped once; the two helpers turn
 * points inside a control into the screen points that clicks take.
 */
#include "tests/demo/demo_fixture.h"

namespace demo_test {

void DemoTest::SetUp() {
  AppTest::SetUp();
  // The static initialiser registers the classes once per process, however many tests run.
  static const bool registered = (RegisterDemoClasses(), true);
  (void)registered;
  Application->CreateForm(frmDropDemo);
  Application->CreateForm(frmDropEdit);
  main = frmDropDemo;
  colours = frmDropEdit;
  main->Show();
  AppPump();
}

void DemoTest::TearDown() {
  AppTest::TearDown();
  frmDropDemo = nullptr;
  frmDropEdit = nullptr;
}

POINT DemoTest::ScreenPoint(TControl* control, int x, int y) {
  const TPoint p = control->ClientToScreen(TPoint{x, y});
  return POINT{p.X, p.Y};
}

POINT DemoTest::Centre(TControl* control) {
  return ScreenPoint(control, control->ClientWidth() / 2, control->ClientHeight() / 2);
}

}  // namespace demo_test
