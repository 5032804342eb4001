// The demo as the program starts it: a fresh application with the main window and the colour
// form created from their descriptions, the main window shown, and input that the application's
// own loop handles.
#pragma once

#include <string>

#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "library/forms/application.h"
#include "tests/support/headless_test.h"

namespace demo_test {

class DemoTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void AppPump();
  void AppClick(POINT screen);
  void AppClick(TControl* control) { AppClick(Centre(control)); }
  void AppPress(unsigned vk, unsigned modifiers = 0);
  void AppType(const std::string& utf8);
  void AppWheel(POINT screen, int delta);

  static POINT ScreenPoint(TControl* control, int x, int y);
  static POINT Centre(TControl* control);

  TfrmDropDemo* main = nullptr;
  TfrmDropEdit* colours = nullptr;

 private:
  TApplication* FSavedApplication = nullptr;
};

}  // namespace demo_test
