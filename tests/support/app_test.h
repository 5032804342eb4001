// The fixture of every test that runs the class library's application: a fresh application per
// test whose message loop does the pumping (so keys get its pre-processing: dialog keys, mnemonics,
// the CN_ messages), and input helpers that inject and then let the application handle it all.
#pragma once

#include <cstdint>
#include <string>

#include "library/forms/application.h"
#include "tests/support/headless_test.h"

namespace kavro_test {

class AppTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the application handle every message waiting, then shows the screen.
  void AppPump();
  // Advances the virtual clock in steps of at most 10 ms, the application pumping after each.
  void AppAdvance(std::uint64_t ms);
  void AppPress(unsigned vk, unsigned modifiers = 0);
  void AppClick(POINT screen, backend::MouseButton button = backend::MouseButton::Left);
  void AppType(const std::string& utf8);
  // The mouse moves to `screen` first: the wheel goes where the pointer is.
  void AppWheel(POINT screen, int delta);

 private:
  TApplication* FSavedApplication = nullptr;
};

}  // namespace kavro_test
