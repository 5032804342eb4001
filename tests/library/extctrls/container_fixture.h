// What the container tests share: an active top-level window from outside the library that hosts
// a root control standing in for a form (it enters and leaves controls as the focus moves and
// moves it with Tab and Shift+Tab), and a log of the events the controls fire.
#pragma once

#include <memory>
#include <string>

#include "library/controls/custom_control.h"
#include "tests/support/headless_test.h"

class TTestRoot : public TCustomControl {
  KAVRO_CLASS(TTestRoot, TCustomControl)
  KAVRO_MESSAGES(TTestRoot)

 public:
  explicit TTestRoot(TComponent* AOwner);
  bool SetFocusedControl(TWinControl* Control) override;
  void DefocusControl(TWinControl* Control, bool Removing) override;
  TWinControl* ActiveControl = nullptr;

  // Handlers form descriptions may name.
  void Clicked(TObject* Sender);
  int Clicks = 0;

 private:
  static void DefineClass(TClassDefinition<TTestRoot>& c);
  void CMDialogKey(TMessage& Message);
};

namespace container_test {

class ContainerTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a description into a fresh root on the host; the root of the text is "Root: TTestRoot".
  TTestRoot* Load(const std::string& text);
  static POINT ScreenOf(TWinControl* control, int x, int y);
  // 0x00RRGGBB of a colour, as the screen holds it.
  static std::uint32_t ScreenColor(TColor color);
  HWND Focus() { return GetFocus(); }

  HWND host = nullptr;  // 400 x 300 at (100, 100)
  std::unique_ptr<TComponent> owner;
  TTestRoot* root = nullptr;
};

}  // namespace container_test
