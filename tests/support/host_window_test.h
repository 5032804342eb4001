// The fixture of library tests that run controls without an application: a visible top-level
// window from outside the library that hosts them, and an owner that frees them before the
// screen goes.
#pragma once

#include <memory>

#include "library/classes/component.h"
#include "tests/support/headless_test.h"
#include "tests/support/stand_in_form.h"

namespace kavro_test {

class HostWindowTest : public HeadlessTest {
 protected:
  // `background`: the system colour the host's class erases with.
  explicit HostWindowTest(int background = COLOR_WINDOW) : FBackground(background) {}
  void SetUp() override;
  void TearDown() override;

  // A stand-in form of `owner` that fills the host.
  TStandInForm* NewStandInForm();

  HWND host = nullptr;  // 400 x 300 at (100, 100), no frame
  std::unique_ptr<TComponent> owner;

 private:
  int FBackground;
};

}  // namespace kavro_test
