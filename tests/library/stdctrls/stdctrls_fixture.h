// What the tests of the wrappers share: the host window of tests/support, active, with a stand-in
// form filling it as the root of the controls under test, and the publishing subclasses of the
// wrappers.
#pragma once

#include "library/stdctrls/custom_edit.h"
#include "library/stdctrls/custom_list_box.h"
#include "tests/support/control_screen.h"
#include "tests/support/host_window_test.h"

// The wrappers with their classic properties published.
class TTestEdit : public TCustomEdit {
  KAVRO_CLASS(TTestEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;

 private:
  static void DefineClass(TClassDefinition<TTestEdit>& c);
};

class TTestListBox : public TCustomListBox {
  KAVRO_CLASS(TTestListBox, TCustomListBox)

 public:
  using TCustomListBox::TCustomListBox;
  int SetCurSelSent = 0;  // LB_SETCURSEL messages the window was sent
  TCreateParams TestParams() {
    TCreateParams params;
    CreateParams(params);
    return params;
  }

 protected:
  void WndProc(TMessage& Message) override;

 private:
  static void DefineClass(TClassDefinition<TTestListBox>& c);
};

// Counts the events of the controls under test.
class TEventLog : public TComponent {
  KAVRO_CLASS(TEventLog, TComponent)

 public:
  using TComponent::TComponent;
  void Change(TObject*) { ++Changes; }
  void Click(TObject*) { ++Clicks; }
  void DblClick(TObject*) { ++DblClicks; }
  int Changes = 0;
  int Clicks = 0;
  int DblClicks = 0;
};

namespace stdctrls_test {

using kavro_test::ScreenColor;
using kavro_test::ScreenOf;

class StdCtrlsTest : public kavro_test::HostWindowTest {
 protected:
  StdCtrlsTest() : HostWindowTest(COLOR_BTNFACE) {}
  void SetUp() override;

  // Placed on the panel at `bounds`, shown.
  TTestEdit* NewEdit(const TRect& bounds);
  TTestListBox* NewListBox(const TRect& bounds);

  TStandInForm* panel = nullptr;
  TEventLog* events = nullptr;
};

}  // namespace stdctrls_test
