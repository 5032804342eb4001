// The fixture of every test that runs windows: a fresh headless screen (virtual clock) per test,
// input helpers that inject and pump, and screen capture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/image.h"
#include "platform/platform.h"

namespace kavro_test {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Screen size of the headless backend; override before SetUp runs (in the constructor).
  backend::HeadlessBackend::Options options_;

  backend::HeadlessBackend& Headless() { return *headless_; }

  // Retrieves, translates and dispatches until nothing is left (WM_PAINT and due WM_TIMER
  // included), then presents. Fails the test when messages never run out.
  void Pump();
  // Advances the virtual clock in steps of at most 10 ms, pumping after each.
  void AdvanceAndPump(std::uint64_t ms);
  // Runs `step` once, the first time a message loop waits for input (a modal loop, a message
  // box); `active` is the active window by then.
  void WhenIdle(std::function<void(HWND active)> step);
  // The exit code of a WM_QUIT that Pump took from the queue.
  const std::optional<int>& QuitCode() const { return quitCode_; }

  // Screen coordinates; a window means the centre of its client area.
  static POINT CenterOf(HWND hwnd);
  void MoveMouse(POINT screen);
  void Click(POINT screen, backend::MouseButton button = backend::MouseButton::Left);
  void Click(HWND hwnd, backend::MouseButton button = backend::MouseButton::Left);
  void PressKey(unsigned vk, unsigned modifiers = 0);
  void Type(const std::string& utf8);

  backend::Image CaptureScreen();
  // The pixels of a window's whole rectangle, as the screen shows them.
  backend::Image CaptureWindow(HWND hwnd);
  std::uint32_t ScreenPixel(int x, int y);

  // Advances the virtual clock in steps of at most 10 ms, running `pump` first and after each
  // step, so timers fire one by one as they fall due.
  void AdvanceInSteps(std::uint64_t ms, const std::function<void()>& pump);

 private:
  backend::HeadlessBackend* headless_ = nullptr;
  std::optional<int> quitCode_;
};

// Compares two images pixel by pixel, each channel within `tolerance`. On failure writes
// <name>-actual.png, <name>-expected.png and <name>-diff.png into TestOutputDir().
void ExpectImagesNear(const backend::Image& actual, const backend::Image& expected, int tolerance,
                      const std::string& name);
// test-output/<suite>.<test>/ under the working directory (KAVRO_TEST_OUTPUT overrides the base).
std::string TestOutputDir();

}  // namespace kavro_test
