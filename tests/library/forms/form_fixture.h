// What the forms tests share: the application fixture of tests/support, and controls that log
// their focus messages.
#pragma once

#include <string>
#include <vector>

#include "library/controls/custom_control.h"
#include "library/controls/graphic_control.h"
#include "library/forms/form.h"
#include "tests/support/app_test.h"

// The test controls are named as classes in descriptions, so they live outside any namespace.

// Where the test controls write "name: MESSAGE"; null for nowhere.
extern std::vector<std::string>* gFocusLog;

// A platform edit that takes the focus with Tab and logs WM_SETFOCUS, WM_KILLFOCUS, CM_ENTER
// and CM_EXIT (after the inherited handling).
class TFocusEdit : public TWinControl {
  KAVRO_CLASS(TFocusEdit, TWinControl)
  KAVRO_MESSAGES(TFocusEdit)

 public:
  explicit TFocusEdit(TComponent* AOwner);

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  static void DefineClass(TClassDefinition<TFocusEdit>& c);
  void Logged(TMessage& Message);
};

// A container that paints itself and logs CM_ENTER and CM_EXIT.
class TTestPanel : public TCustomControl {
  KAVRO_CLASS(TTestPanel, TCustomControl)
  KAVRO_MESSAGES(TTestPanel)

 public:
  explicit TTestPanel(TComponent* AOwner);

 protected:
  void Paint() override;

 private:
  static void DefineClass(TClassDefinition<TTestPanel>& c);
  void Logged(TMessage& Message);
};

class TTestLabel : public TGraphicControl {
  KAVRO_CLASS(TTestLabel, TGraphicControl)

 public:
  explicit TTestLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

 private:
  static void DefineClass(TClassDefinition<TTestLabel>& c);
};

namespace forms_test {

class FormsTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A form of the application with an edit at (x, y).
  TForm* NewForm(const std::string& name);
  TFocusEdit* NewEdit(TWinControl* parent, const std::string& name, int x, int y);
  TTestPanel* NewPanel(TWinControl* parent, const std::string& name, const TRect& bounds);

  std::vector<std::string> log;
};

}  // namespace forms_test
