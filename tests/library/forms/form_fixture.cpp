/*
 * Supplies the forms, edits and panels that the forms tests are built from, and a log of the focus
 * messages those controls receive. The controls pass each logged message to the inherited handling
 * first and then append a line through one global pointer. The fixture points it at its own list
 * in SetUp and clears it in TearDown, so logging happens only in between. The helper methods
 * choose an owner for each new control and set its name and place before giving it a parent.
 */
#include "tests/library/forms/form_fixture.h"

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/controls/control_publishing.h"

KAVRO_IMPLEMENT_CLASS(TFocusEdit)
KAVRO_IMPLEMENT_CLASS(TTestPanel)
KAVRO_IMPLEMENT_CLASS(TTestLabel)

std::vector<std::string>* gFocusLog = nullptr;

namespace {

const char* MessageName(UINT msg) {
  switch (msg) {
    case WM_SETFOCUS:
      return "WM_SETFOCUS";
    case WM_KILLFOCUS:
      return "WM_KILLFOCUS";
    case CM_ENTER:
      return "CM_ENTER";
    case CM_EXIT:
      return "CM_EXIT";
    default:
      return "?";
  }
}

void LogMessage(const TComponent* control, UINT msg) {
  // With no log set the message is dropped, so these controls also work outside a running test.
  if (gFocusLog) gFocusLog->push_back(control->Name() + ": " + MessageName(msg));
}

}  // namespace

TFocusEdit::TFocusEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetParentColor(false);
  SetColor(clWindow);
  // This and the window colour are the same values that DefineClass passes when it publishes the
  // two properties, so change them together.
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TFocusEdit::DefineClass(TClassDefinition<TFocusEdit>& c) {
  publish::Color(c, clWindow);
  publish::Font(c);
  publish::ParentFont(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Text(c);
  publish::OnEnter(c);
  publish::OnExit(c);
}

void TFocusEdit::MessageMap(TMessageMap<TFocusEdit>& m) {
  // One handler serves the four messages and tells them apart by the number in the message.
  for (UINT msg : {WM_SETFOCUS, WM_KILLFOCUS, CM_ENTER, CM_EXIT}) m.Handle(msg, &TFocusEdit::Logged);
}

void TFocusEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // Works on the parameters the base class has just filled in, so it has to come second.
  CreateSubClass(Params, "Edit");
}

void TFocusEdit::Logged(TMessage& Message) {
  // Inherited handling runs first, so messages it sets off are logged ahead of this one. If an
  // exit handler puts the focus back, the new CM_ENTER and WM_SETFOCUS appear before the CM_EXIT
  // that caused them.
  Inherited(Message);
  LogMessage(this, Message.Msg);
}

TTestPanel::TTestPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // Adds to the inherited style, which a plain assignment would lose. The flag lets the panel hold
  // other controls.
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetParentColor(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TTestPanel::DefineClass(TClassDefinition<TTestPanel>& c) {
  publish::Align(c);
  publish::Caption(c);
  publish::Color(c, clBtnFace);
  publish::ParentColor(c, false);
  publish::Font(c);
  publish::ParentFont(c);
  publish::TabOrder(c);
  publish::TabStop(c);
  publish::Visible(c);
}

void TTestPanel::MessageMap(TMessageMap<TTestPanel>& m) {
  // The panel logs only the focus entering or leaving it, which includes moves to and from the
  // controls inside it.
  for (UINT msg : {CM_ENTER, CM_EXIT}) m.Handle(msg, &TTestPanel::Logged);
}

void TTestPanel::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(ClientRect());
}

void TTestPanel::Logged(TMessage& Message) {
  Inherited(Message);
  LogMessage(this, Message.Msg);
}

void TTestLabel::DefineClass(TClassDefinition<TTestLabel>& c) {
  publish::Caption(c);
  publish::Color(c);
  publish::ParentColor(c);
  publish::Font(c);
  publish::ParentFont(c);
  publish::Visible(c);
  publish::OnClick(c);
}

namespace forms_test {

void FormsTest::SetUp() {
  AppTest::SetUp();
  // A static local is initialised once, so the classes are registered for the first test that runs
  // and not again for the later ones.
  static const bool registered = [] {
    RegisterClasses({TFocusEdit::StaticClass(), TTestPanel::StaticClass(), TTestLabel::StaticClass()});
    return true;
  }();
  (void)registered;
  gFocusLog = &log;
}

void FormsTest::TearDown() {
  // Cleared before the base class tears down, so messages sent during that step do not reach the
  // log.
  gFocusLog = nullptr;
  AppTest::TearDown();
}

TForm* FormsTest::NewForm(const std::string& name) {
  auto* form = new TForm(Application);
  form->SetName(name);
  form->SetBounds(100, 100, 400, 300);
  return form;
}

TFocusEdit* FormsTest::NewEdit(TWinControl* parent, const std::string& name, int x, int y) {
  // A parent owned by the application is taken to be a form and becomes the owner itself.
  // Otherwise the parent's owner is used, so an edit inside a panel on a form belongs to the form,
  // not to the panel.
  auto* edit = new TFocusEdit(parent->Owner() == Application ? static_cast<TComponent*>(parent) : parent->Owner());
  edit->SetName(name);
  edit->SetLeft(x);
  edit->SetTop(y);
  // The parent comes last, when the name and position are already in place.
  edit->SetParent(parent);
  return edit;
}

TTestPanel* FormsTest::NewPanel(TWinControl* parent, const std::string& name, const TRect& bounds) {
  // Follows the same owner rule as NewEdit, which relies on it when an edit is put inside this
  // panel.
  auto* panel = new TTestPanel(parent->Owner() == Application ? static_cast<TComponent*>(parent) : parent->Owner());
  panel->SetName(name);
  panel->SetBoundsRect(bounds);
  panel->SetParent(parent);
  return panel;
}

}  // namespace forms_test
