/*
 * Defines the behaviour and published properties of the components that the streaming tests read
 * and write. The DefineClass methods tie the names used in form text to fields, getters, setters
 * and handlers. The setters and Loaded methods leave traces in TestLog, and TTestControl counts
 * its live instances, so tests can see what loading did. Log and counter are shared by the whole
 * process, and nothing here resets them.
 */
#include "tests/library/streaming/test_components.h"

#include "library/classes/class_definition.h"
#include "library/classes/integer_idents.h"

// A local static is built on first use, so the log is ready whatever the order in which other
// globals are initialised.
std::vector<std::string>& TestLog() {
  static std::vector<std::string> log;
  return log;
}

int& LiveTestControls() {
  static int live = 0;
  return live;
}

void RegisterTestColors() {
  // The initialiser of a local static runs once, however often the function is called, so the
  // names are registered a single time.
  static const bool registered = [] {
    RegisterIntegerIdents(
        "TTestColor",
        {{clTestWindow, "clTestWindow"}, {clTestWindowText, "clTestWindowText"}, {clTestRed, "clTestRed"}});
    return true;
  }();
  (void)registered;
}

KAVRO_IMPLEMENT_CLASS(TTestFont)

void TTestFont::DefineClass(TClassDefinition<TTestFont>& c) {
  c.Property("Name", &TTestFont::Name, &TTestFont::Name).Default("Sans");
  c.Property("Height", &TTestFont::Height, &TTestFont::Height).Default(-11);
  c.Property("Color", &TTestFont::Color, &TTestFont::Color).Idents("TTestColor").Default(clTestWindowText);
  c.Property("Style", &TTestFont::Style, &TTestFont::Style).Default({});
}

KAVRO_IMPLEMENT_CLASS(TTestBitmap)

void TTestBitmap::DefineClass(TClassDefinition<TTestBitmap>& c) {
  c.Property("Data", &TTestBitmap::Pixels, &TTestBitmap::Pixels).Stored(&TTestBitmap::HasPixels);
}

KAVRO_IMPLEMENT_CLASS(TTestControl)

void TTestControl::DefineClass(TClassDefinition<TTestControl>& c) {
  c.Property("Left", &TTestControl::Left, &TTestControl::Left).Default(0);
  c.Property("Width", &TTestControl::Width, &TTestControl::Width).Default(100);
  // Goes through the setter, so loading a caption leaves an entry in TestLog.
  c.Property("Caption", &TTestControl::Caption, &TTestControl::SetCaption);
  c.Property("Visible", &TTestControl::Visible, &TTestControl::Visible).Default(true);
  c.Property("Align", &TTestControl::Align, &TTestControl::Align).Default(taNone);
  c.Property("Options", &TTestControl::Options, &TTestControl::Options).Default({toBold});
  c.Property("PasswordChar", &TTestControl::PasswordChar, &TTestControl::PasswordChar).Default('\0');
  c.Property("Symbol", &TTestControl::Symbol, &TTestControl::Symbol).Default(U'\0');
  c.Property("Ratio", &TTestControl::Ratio, &TTestControl::Ratio).Default(1.5);
  c.Property("Color", &TTestControl::Color, &TTestControl::Color).Idents("TTestColor").Default(clTestWindow);
  c.Property("Hint", &TTestControl::Hint, &TTestControl::Hint);
  // Has a getter and no setter: the font belongs to the control and is filled in place. Its values
  // appear in the text under dotted names such as Font.Color.
  c.Property("Font", &TTestControl::Font).Stored(&TTestControl::IsFontStored);
  c.Property("Lines", &TTestControl::Lines);
  c.Property("Glyph", &TTestControl::Glyph);
  c.Property("FocusControl", &TTestControl::FocusControl, &TTestControl::SetFocusControl);
  c.Property("OnClick", &TTestControl::OnClick, &TTestControl::SetOnClick);
  c.Property("OnMeasure", &TTestControl::OnMeasure, &TTestControl::OnMeasure);
}

TTestControl::TTestControl(TComponent* AOwner) : TComponent(AOwner) {
  ++LiveTestControls();
}

TTestControl::~TTestControl() {
  --LiveTestControls();
}

void TTestControl::SetCaption(const std::string& value) {
  FCaption = value;
  // The csLoading state is noted at the moment of the call, giving for example "Edit1.Caption
  // while loading".
  TestLog().push_back(Name() + ".Caption" + (ComponentState().Contains(csLoading) ? " while loading" : ""));
}

void TTestControl::SetFocusControl(TTestControl* value) {
  // The old target must be released before the pointer is overwritten, since afterwards it is no
  // longer known. Setting the same control again removes the notification and asks for it anew.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = value;
  if (FFocusControl) FFocusControl->FreeNotification(this);
}

void TTestControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Walks the components of root, not of this control, because the form owns the nested controls
  // too; the parent alone tells whose child each one is.
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    if (component->GetParentComponent() == this) proc(component);
  }
}

void TTestControl::Loaded() {
  inherited::Loaded();
  TestLog().push_back("Loaded " + Name());
}

void TTestControl::Notification(TComponent* AComponent, TOperation operation) {
  inherited::Notification(AComponent, operation);
  // Clears the reference when its target is removed, so it does not dangle. SetFocusControl asked
  // for this notification.
  if (operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

KAVRO_IMPLEMENT_CLASS(TPickyControl)

void TPickyControl::DefineClass(TClassDefinition<TPickyControl>& c) {
  c.Property("Width", &TPickyControl::Width, &TPickyControl::SetEvenWidth).Default(100);
}

void TPickyControl::SetEvenWidth(int value) {
  // Thrown before the assignment, so a refused value leaves Width as it was. Comparing with 0 also
  // catches negative odd values, where -3 % 2 is -1.
  if (value % 2 != 0) throw EConvertError("the width must be even");
  Width = value;
}

KAVRO_IMPLEMENT_CLASS(TTestForm)

void TTestForm::DefineClass(TClassDefinition<TTestForm>& c) {
  // An event in form text is a bare name such as OnClick = ButtonClick, so a handler has to be
  // listed here to be written or found.
  c.Method("ButtonClick", &TTestForm::ButtonClick);
  c.Method("OtherClick", &TTestForm::OtherClick);
  c.Method("Measure", &TTestForm::Measure);
  c.Field("Panel1", &TTestForm::Panel1);
  c.Field("Edit1", &TTestForm::Edit1);
}

void TTestForm::ButtonClick(TObject*) {
  ++Clicks;
}

void TTestForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    // Takes components without a parent as well as those placed directly on root. One nested in a
    // control is skipped here and reported by that control's GetChildren instead.
    if (component->GetParentComponent() == nullptr || component->GetParentComponent() == root) proc(component);
  }
}

void TTestForm::Loaded() {
  inherited::Loaded();
  TestLog().push_back("Loaded " + Name());
}

KAVRO_IMPLEMENT_CLASS(TFieldOnlyForm)

void TFieldOnlyForm::DefineClass(TClassDefinition<TFieldOnlyForm>& c) {
  c.Field("Only", &TFieldOnlyForm::Only);
}
