// What the container tests share: the host window of tests/support, active, with a stand-in form
// filling it; key messages reach the library controls first as CN_ messages, as the application's
// loop delivers them, so Tab and Shift+Tab move the focus.
#pragma once

#include <string>

#include "tests/support/control_screen.h"
#include "tests/support/host_window_test.h"

namespace container_test {

using kavro_test::ScreenColor;
using kavro_test::ScreenOf;

class ContainerTest : public kavro_test::HostWindowTest {
 protected:
  ContainerTest() : HostWindowTest(COLOR_BTNFACE) {}
  void SetUp() override;
  void TearDown() override;

  // Loads a description into a fresh stand-in form on the host; the root of the text is
  // "Root: TStandInForm".
  TStandInForm* Load(const std::string& text);
  HWND Focus() { return GetFocus(); }

  TStandInForm* root = nullptr;
};

}  // namespace container_test
