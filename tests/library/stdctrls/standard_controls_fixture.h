// What the tests of the standard controls share: a fresh application whose message loop does the
// pumping (so keys get the application's pre-processing: dialog keys and mnemonics), a shown form
// to put the controls on, and a log of the events they fire.
#pragma once

#include <string>
#include <vector>

#include "library/controls/custom_control.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "tests/support/headless_test.h"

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

class StandardControlsTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the application handle every message waiting, then shows the screen.
  void AppPump();
  void AppPress(unsigned vk, unsigned modifiers = 0);
  void AppClick(POINT screen);
  void AppType(const std::string& utf8);
  void AppWheel(POINT screen, int delta);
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

 private:
  TApplication* FSavedApplication = nullptr;
};

}  // namespace standard_controls_test
