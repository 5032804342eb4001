// Component classes with every kind of published property, for the streaming tests.
#pragma once

#include <string>
#include <vector>

#include "library/classes/component.h"
#include "library/classes/enum_info.h"
#include "library/classes/meta_class.h"
#include "library/classes/string_list.h"

// The enumerators' names are also their spelling in form text, as in Align = taClient, so renaming
// one changes what the writer tests expect.
enum TTestAlign { taNone, taTop, taClient };
KAVRO_ENUM_NAMES(TTestAlign, "taNone", "taTop", "taClient")
enum TTestOption { toBold, toItalic, toWide };
KAVRO_ENUM_NAMES(TTestOption, "toBold", "toItalic", "toWide")
using TTestOptions = TSet<TTestOption>;

// Values of a Color property that have a name in form text once RegisterTestColors has run. Other
// values, such as -1 in the writer tests, are plain numbers there.
inline constexpr int clTestWindow = -5;
inline constexpr int clTestWindowText = -8;
inline constexpr int clTestRed = 0x0000FF;
// Registers the colour names of "TTestColor" (once).
void RegisterTestColors();

// What happened during a test: Loaded calls, csLoading seen by setters, and so on.
std::vector<std::string>& TestLog();
// Instances of TTestControl alive now.
int& LiveTestControls();

class TTestFont : public TPersistent {
  KAVRO_CLASS(TTestFont, TPersistent)

 public:
  // The initialisers of this class must agree with the defaults in its DefineClass, or a value
  // left out by the writer would come back different.
  std::string Name = "Sans";
  int Height = -11;
  int Color = clTestWindowText;
  TTestOptions Style;

 private:
  static void DefineClass(TClassDefinition<TTestFont>& c);
};

// A picture whose pixels are stored as binary data.
class TTestBitmap : public TPersistent {
  KAVRO_CLASS(TTestBitmap, TPersistent)

 public:
  TBytes Pixels;

 private:
  static void DefineClass(TClassDefinition<TTestBitmap>& c);
  // Storage rule of Data: a bitmap without pixels writes nothing.
  bool HasPixels() const { return !Pixels.empty(); }
};

// Holds a property of each kind: plain fields, values behind setters, owned sub-objects, a
// reference to another control and two event types. Its parent is separate from its owner, so a
// form can own a control that is nested inside another.
class TTestControl : public TComponent {
  KAVRO_CLASS(TTestControl, TComponent)

 public:
  explicit TTestControl(TComponent* AOwner);
  ~TTestControl() override;

  int Left = 0;
  int Width = 100;
  bool Visible = true;
  TTestAlign Align = taNone;
  // Starts non-empty, so the empty set differs from the default and has to be written.
  TTestOptions Options{toBold};
  char PasswordChar = '\0';
  char32_t Symbol = U'\0';
  double Ratio = 1.5;
  int Color = clTestWindow;
  std::string Hint;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  // Font, Lines and Glyph return pointers to members of the control. They stay valid as long as
  // the control lives and must not be deleted.
  TTestFont* Font() { return &FFont; }
  TStringList* Lines() { return &FLines; }
  TTestBitmap* Glyph() { return &FGlyph; }
  // Returns the base type although the setter takes a TTestControl, because the stored pointer is
  // compared with the TComponent passed to Notification.
  TComponent* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TTestControl* value);
  TNotifyEvent OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent value) { FOnClick = value; }
  // A public field rather than a getter and setter pair; DefineClass publishes it directly.
  TMethodPtr<int(int)> OnMeasure;

  TComponent* Parent() const { return FParent; }
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return FParent; }
  // Just stores the pointer. The parent keeps no list of children; GetChildren finds them by
  // comparing parents.
  void SetParentComponent(TComponent* value) override { FParent = value; }
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

 protected:
  void Notification(TComponent* AComponent, TOperation operation) override;

 private:
  static void DefineClass(TClassDefinition<TTestControl>& c);
  // The font name "Hidden" acts as a switch that keeps the whole font out of the written text,
  // whatever its other values.
  bool IsFontStored() const { return FFont.Name != "Hidden"; }

  std::string FCaption;
  TTestFont FFont;
  TStringList FLines;
  TTestBitmap FGlyph;
  // Not owned. Set through SetFocusControl, so that the notification that clears it is in place.
  TComponent* FFocusControl = nullptr;
  TComponent* FParent = nullptr;
  TNotifyEvent FOnClick;
};

// Refuses to be created with an odd Width, to show a setter's exception becoming a read error.
class TPickyControl : public TTestControl {
  KAVRO_CLASS(TPickyControl, TTestControl)

 public:
  using TTestControl::TTestControl;

 private:
  static void DefineClass(TClassDefinition<TPickyControl>& c);
  // Writes the inherited Width field, which stays public: code that assigns Width directly
  // bypasses the check.
  void SetEvenWidth(int value);
};

class TTestForm : public TComponent {
  KAVRO_CLASS(TTestForm, TComponent)

 public:
  explicit TTestForm(TComponent* AOwner) : TComponent(AOwner) {}

  // Published fields: reading a description that has objects named Panel1 and Edit1 sets them, and
  // they stay null until then.
  TTestControl* Panel1 = nullptr;
  TTestControl* Edit1 = nullptr;
  int Clicks = 0;
  void ButtonClick(TObject* sender);
  void OtherClick(TObject*) {}
  // Takes and returns an int, matching OnMeasure rather than TNotifyEvent.
  int Measure(int value) { return value * 3; }
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

 private:
  static void DefineClass(TClassDefinition<TTestForm>& c);
};

// A form class whose descriptions name TTestControl only through its published field.
class TFieldOnlyForm : public TComponent {
  KAVRO_CLASS(TFieldOnlyForm, TComponent)

 public:
  explicit TFieldOnlyForm(TComponent* AOwner) : TComponent(AOwner) {}
  // Published under its own name in DefineClass, which is what links the object "Only" in a
  // description to TTestControl.
  TTestControl* Only = nullptr;

 private:
  static void DefineClass(TClassDefinition<TFieldOnlyForm>& c);
};
