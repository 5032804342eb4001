// What the standard control tests share: an active top-level window from outside the library that
// hosts a panel, which stands in for a form as the root of the controls under test (it enters and
// leaves its controls as the focus moves), and the publishing subclasses of the wrappers.
#pragma once

#include <memory>
#include <string>

#include "library/controls/custom_control.h"
#include "library/stdctrls/custom_edit.h"
#include "library/stdctrls/custom_list_box.h"
#include "tests/support/headless_test.h"

// Sends CM_EXIT and CM_ENTER as the focus moves between its controls, as a form does.
class THostPanel : public TCustomControl {
  KAVRO_CLASS(THostPanel, TCustomControl)

 public:
  explicit THostPanel(TComponent* AOwner);
  bool SetFocusedControl(TWinControl* Control) override;
  void DefocusControl(TWinControl* Control, bool Removing) override;
  void EditChange(TObject* Sender);  // a handler form descriptions may name
  TWinControl* ActiveControl = nullptr;
  int Changes = 0;

 private:
  static void DefineClass(TClassDefinition<THostPanel>& c);
};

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

class StdCtrlsTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Placed on the panel at `bounds`, shown.
  TTestEdit* NewEdit(const TRect& bounds);
  TTestListBox* NewListBox(const TRect& bounds);
  // The screen point of a control's client point.
  static POINT ScreenOf(TWinControl* control, int x, int y);
  // 0x00RRGGBB of a colour, as the screen holds it.
  static std::uint32_t ScreenColor(TColor color);

  HWND host = nullptr;  // 400 x 300 at (100, 100)
  std::unique_ptr<TComponent> owner;
  THostPanel* panel = nullptr;
  TEventLog* events = nullptr;
};

}  // namespace stdctrls_test
