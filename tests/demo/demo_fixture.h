// The demo as the program starts it: a fresh application with the main window and the colour
// form created from their descriptions, the main window shown, and input that the application's
// own loop handles.
#pragma once

#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "tests/support/app_test.h"

namespace demo_test {

class DemoTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  using AppTest::AppClick;
  void AppClick(TControl* control) { AppClick(Centre(control)); }

  static POINT ScreenPoint(TControl* control, int x, int y);
  static POINT Centre(TControl* control);

  TfrmDropDemo* main = nullptr;
  TfrmDropEdit* colours = nullptr;
};

}  // namespace demo_test
