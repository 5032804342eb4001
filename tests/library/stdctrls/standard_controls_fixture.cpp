/*
 * Puts a shown form with an event recorder on it up before the test body runs, and turns events
 * into log lines of the form "name: event". The form goes first, because the recorder is created
 * with it as owner.
 */
#include "tests/library/stdctrls/standard_controls_fixture.h"

#include "library/classes/class_definition.h"
#include "tests/support/control_screen.h"

namespace standard_controls_test {

KAVRO_IMPLEMENT_CLASS(TEventRecorder)
KAVRO_IMPLEMENT_CLASS(TTestRoot)

void TEventRecorder::Record(TObject* Sender, const std::string& event) {
  // The cast gives null both for a null sender and for one that is no component; either is logged
  // as "?".
  const auto* component = dynamic_cast<TComponent*>(Sender);
  Log.push_back((component ? component->Name() : std::string("?")) + ": " + event);
}

TTestRoot::TTestRoot(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TTestRoot::DefineClass(TClassDefinition<TTestRoot>& c) {
  c.Method("ControlClick", &TTestRoot::ControlClick);
}

void StandardControlsTest::SetUp() {
  AppTest::SetUp();
  form = new TForm(Application);
  form->SetName("Form1");
  form->SetBounds(100, 100, 420, 340);
  // Set after the outer bounds, so the client area ends up at this size whatever the frame takes.
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  events = new TEventRecorder(form);
  form->Show();
  AppPump();
}

POINT StandardControlsTest::ScreenPoint(TControl* control, int x, int y) {
  return kavro_test::ScreenOf(control, x, y);
}

POINT StandardControlsTest::Centre(TControl* control) {
  return ScreenPoint(control, control->ClientWidth() / 2, control->ClientHeight() / 2);
}

}  // namespace standard_controls_test
