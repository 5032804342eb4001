// What the controls tests share: the host window of tests/support (window-coloured) for the
// controls under test, a self-painting container and a windowless shape that paint a plain colour
// and log their mouse input.
#pragma once

#include <string>
#include <vector>

#include "library/controls/custom_control.h"
#include "library/controls/graphic_control.h"
#include "tests/support/control_screen.h"
#include "tests/support/host_window_test.h"

namespace controls_test {

using kavro_test::ScreenOf;

// Fills its client area with Color and logs "name: down 3,4".
class TTestBox : public TCustomControl {
  KAVRO_CLASS(TTestBox, TCustomControl)

 public:
  explicit TTestBox(TComponent* AOwner);
  int Paints = 0;
  std::vector<std::string>* Log = nullptr;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
};

// A platform edit control of the library.
class TTestEdit : public TWinControl {
  KAVRO_CLASS(TTestEdit, TWinControl)

 public:
  explicit TTestEdit(TComponent* AOwner) : TWinControl(AOwner) {}

 protected:
  void CreateParams(TCreateParams& Params) override;
};

// Fills itself with Fill and logs "name: down 3,4", "name: move 5,6", "name: up 5,6".
class TTestShape : public TGraphicControl {
  KAVRO_CLASS(TTestShape, TGraphicControl)

 public:
  explicit TTestShape(TComponent* AOwner) : TGraphicControl(AOwner) {}
  TColor Fill = clRed;
  int Overdraw = 0;  // pixels painted beyond each edge
  int Paints = 0;
  std::vector<std::string>* Log = nullptr;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
};

class ControlsTest : public kavro_test::HostWindowTest {
 protected:
  void SetUp() override;

  // A box hosted in the host window at `bounds` (host client coordinates).
  TTestBox* HostedBox(const TRect& bounds, const std::string& name = "box");
  TTestShape* Shape(TWinControl* parent, const TRect& bounds, const std::string& name);

  std::vector<std::string> log;
};

}  // namespace controls_test
