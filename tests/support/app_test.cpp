/*
 * Puts a fresh TApplication in the global Application for each test and restores the earlier
 * pointer afterwards. The input helpers inject into the headless backend and then pump, so the
 * application has handled the input when they return.
 */
#include "tests/support/app_test.h"

#include "platform/core/system/platform_extensions.h"

namespace kavro_test {

void AppTest::SetUp() {
  HeadlessTest::SetUp();
  FSavedApplication = Application;
  // Created after the base set-up, so the headless backend is already installed when Initialize
  // runs.
  Application = new TApplication(nullptr);
  Application->Initialize();
}

void AppTest::TearDown() {
  // Deleted before the base tear-down shuts the platform down.
  delete Application;
  Application = FSavedApplication;
  HeadlessTest::TearDown();
}

void AppTest::AppPump() {
  Application->ProcessMessages();
  platform::PresentNow();
}

void AppTest::AppAdvance(std::uint64_t ms) {
  AdvanceInSteps(ms, [this] { AppPump(); });
}

void AppTest::AppPress(unsigned vk, unsigned modifiers) {
  Headless().InjectKeyPress(vk, modifiers);
  AppPump();
}

void AppTest::AppClick(POINT screen, backend::MouseButton button) {
  Headless().InjectClick(screen.x, screen.y, button);
  AppPump();
}

void AppTest::AppType(const std::string& utf8) {
  Headless().InjectText(utf8);
  AppPump();
}

void AppTest::AppWheel(POINT screen, int delta) {
  Headless().InjectMouseMove(screen.x, screen.y);
  Headless().InjectWheel(screen.x, screen.y, delta);
  AppPump();
}

}  // namespace kavro_test
