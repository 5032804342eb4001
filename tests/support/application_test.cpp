/*
 * Gives each test its own TApplication through the global Application pointer, which is saved in
 * SetUp and put back in TearDown. Input goes into the headless backend first and is then handled
 * by the application's own message loop in AppPump.
 */
#include "tests/support/application_test.h"

#include "platform/core/system/platform_extensions.h"

namespace kavro_test {

void ApplicationTest::SetUp() {
  HeadlessTest::SetUp();
  FSavedApplication = Application;
  Application = new TApplication(nullptr);
  Application->Initialize();
}

void ApplicationTest::TearDown() {
  // The global still points at the application while its destructor runs, and the platform is shut
  // down only after that.
  delete Application;
  Application = FSavedApplication;
  HeadlessTest::TearDown();
}

void ApplicationTest::AppPump() {
  Application->ProcessMessages();
  platform::PresentNow();
}

void ApplicationTest::AppAdvance(std::uint64_t ms) {
  AdvanceInSteps(ms, [this] { AppPump(); });
}

void ApplicationTest::AppPress(unsigned vk, unsigned modifiers) {
  Headless().InjectKeyPress(vk, modifiers);
  AppPump();
}

void ApplicationTest::AppClick(POINT screen, backend::MouseButton button) {
  Headless().InjectClick(screen.x, screen.y, button);
  AppPump();
}

void ApplicationTest::AppType(const std::string& utf8) {
  Headless().InjectText(utf8);
  AppPump();
}

void ApplicationTest::AppWheel(POINT screen, int delta) {
  Headless().InjectMouseMove(screen.x, screen.y);
  Headless().InjectWheel(screen.x, screen.y, delta);
  AppPump();
}

}  // namespace kavro_test
