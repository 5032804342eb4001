// What the tests of the standard controls share: the application fixture of tests/support, a shown
// form to put the controls on, and a log of the events they fire.
#pragma once

#include <string>
#include <vector>

#include "library/controls/custom_control.h"
#include "library/forms/form.h"
#include "tests/support/app_test.h"

namespace standard_controls_test {

// Writes "Name: Event" for every event it is handed.
class TEventRecorder : public TComponent {
  KAVRO_CLASS(TEventRecorder, TComponent)

 public:
  using TComponent::TComponent;
  void Click(TObject* Sender) { Record(Sender, "Click"); }
  void Change(TObject* Sender) { Record(Sender, "Change"); }
  void Select(TObject* Sender) { Record(Sender, "Select"); }
  void DropDown(TObject* Sender) { Record(Sender, "DropDown"); }
  void CloseUp(TObject* Sender) { Record(Sender, "CloseUp"); }
  void KeyDown(TObject* Sender, WORD& Key, TShiftState) { Record(Sender, "KeyDown " + std::to_string(Key)); }
  void KeyPress(TObject* Sender, char32_t& Key) { Record(Sender, "KeyPress " + std::to_string(Key)); }
  std::vector<std::string> Log;

 private:
  void Record(TObject* Sender, const std::string& event);
};

// The root of the descriptions the round-trip tests load: it names the handlers they refer to.
class TTestRoot : public TCustomControl {
  KAVRO_CLASS(TTestRoot, TCustomControl)

 public:
  explicit TTestRoot(TComponent* AOwner);
  void ControlClick(TObject*) {}

 private:
  static void DefineClass(TClassDefinition<TTestRoot>& c);
};

class StandardControlsTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;

  // A point of a control in screen coordinates (its client's for windowed controls).
  static POINT ScreenPoint(TControl* control, int x, int y);
  static POINT Centre(TControl* control);

  // Owned by the form, placed on it at `bounds` unless that is empty.
  template <typename T>
  T* Add(const std::string& name, const TRect& bounds = TRect()) {
    auto* control = new T(form);
    control->SetName(name);
    if (!bounds.IsEmpty()) control->SetBoundsRect(bounds);
    control->SetParent(form);
    return control;
  }

  TForm* form = nullptr;  // 400 x 300 client area, shown, owned by the application
  TEventRecorder* events = nullptr;
};

}  // namespace standard_controls_test
