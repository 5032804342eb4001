/*
 * Checks the metadata a class publishes through DefineClass: properties, methods and component
 * fields, found by name on the TClass that StaticClass returns. TBox, TPlainBox and TFancyBox form
 * one line of descent in which a class publishes members, adds nothing, or adds many kinds and
 * republishes an inherited property. The tests look up an entry, then use its accessors on a live
 * object passed as TObject and compare the result with the C++ member behind it. A last test
 * covers the named maps between integers and identifiers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/classes/integer_idents.h"

namespace {

enum TShade { shLight, shDark, shDeep };
// The names stand in enumerator order, because the kinds test expects the value of shDeep, 2, to
// give "shDeep" and "SHDARK" to give 1.
KAVRO_ENUM_NAMES(TShade, "shLight", "shDark", "shDeep")
using TShades = TSet<TShade>;

class TFrame : public TPersistent {
  KAVRO_CLASS(TFrame, TPersistent)

 public:
  int Width() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }

 private:
  static void DefineClass(TClassDefinition<TFrame>& c) {
    c.Property("Width", &TFrame::Width, &TFrame::SetWidth).Default(1);
  }
  int FWidth = 1;
};
KAVRO_IMPLEMENT_CLASS(TFrame)

class TBox : public TComponent {
  KAVRO_CLASS(TBox, TComponent)

 public:
  explicit TBox(TComponent* AOwner) : TComponent(AOwner) {}
  int Width() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }
  int Height = 10;

 private:
  // Private on purpose: the metaclass still finds it.
  static void DefineClass(TClassDefinition<TBox>& c) {
    // The default repeats the initial value of FWidth. Change the two together, or a new box no
    // longer counts as being at its default.
    c.Property("Width", &TBox::Width, &TBox::SetWidth).Default(20);
    // Passing the data member itself as getter and setter publishes it without accessor functions.
    c.Property("Height", &TBox::Height, &TBox::Height).Default(10);
  }
  int FWidth = 20;
};
KAVRO_IMPLEMENT_CLASS(TBox)

// Publishes nothing of its own.
class TPlainBox : public TBox {
  KAVRO_CLASS(TPlainBox, TBox)

 public:
  using TBox::TBox;
};
KAVRO_IMPLEMENT_CLASS(TPlainBox)

class TFancyBox : public TBox {
  KAVRO_CLASS(TFancyBox, TBox)

 public:
  // The base leaves the width at 20. Setting 64 here matches the default republished in
  // DefineClass, so a new fancy box still reports Width as unchanged.
  explicit TFancyBox(TComponent* AOwner) : TBox(AOwner) { SetWidth(64); }

  bool Flag = true;
  TShade Shade = shDark;
  TShades Shades{shLight};
  char Mark = '*';
  char32_t Symbol = U'λ';
  std::string Caption;
  double Ratio = 0.5;
  std::int64_t Color = 5;
  std::vector<std::string> Lines;
  TBytes Data;
  TComponent* Link = nullptr;
  TNotifyEvent OnClick;
  TFrame* Frame() { return &FFrame; }
  bool HasData() const { return !Data.empty(); }
  void Clicked(TObject*) {}
  void Resized(TObject*) {}
  int Measure(int) { return 0; }
  TBox* Box1 = nullptr;
  TFrame FFrame;

  // The order of the calls matters: Properties() reports new names in this order, after the
  // inherited Name, Tag, Width and Height.
  static void DefineClass(TClassDefinition<TFancyBox>& c) {
    c.Property("Flag", &TFancyBox::Flag, &TFancyBox::Flag).Default(true);
    c.Property("Shade", &TFancyBox::Shade, &TFancyBox::Shade).Default(shDark);
    c.Property("Shades", &TFancyBox::Shades, &TFancyBox::Shades).Default({shLight});
    c.Property("Mark", &TFancyBox::Mark, &TFancyBox::Mark).Default('*');
    // Has no Default call on purpose of the defaults test: IsDefaultValue must be false even while
    // Symbol holds its initial value.
    c.Property("Symbol", &TFancyBox::Symbol, &TFancyBox::Symbol);
    c.Property("Caption", &TFancyBox::Caption, &TFancyBox::Caption);
    c.Property("Ratio", &TFancyBox::Ratio, &TFancyBox::Ratio).Default(0.5);
    // Idents ties the integer to a map by name. The tests read that name back from IdentMap and do
    // not need the map to be registered.
    c.Property("Color", &TFancyBox::Color, &TFancyBox::Color).Idents("TTestShade").Default(5);
    c.Property("Lines", &TFancyBox::Lines, &TFancyBox::Lines);
    // The stored rule is asked of the instance each time: empty Data gives false, and {1} gives
    // true.
    c.Property("Data", &TFancyBox::Data, &TFancyBox::Data).Stored(&TFancyBox::HasData);
    c.Property("Link", &TFancyBox::Link, &TFancyBox::Link);
    c.Property("OnClick", &TFancyBox::OnClick, &TFancyBox::OnClick);
    // With a getter alone the entry has no SetObject. The frame is a member of the box, so it can
    // be changed in place but not replaced.
    c.Property("Frame", &TFancyBox::Frame);
    // Published again with another default: keeps its place among the base's properties.
    c.Property("Width", &TFancyBox::Width, &TFancyBox::SetWidth).Default(64);
    c.Method("Clicked", &TFancyBox::Clicked);
    c.Method("Resized", &TFancyBox::Resized);
    // Its signature differs from that of the two handlers above, which lets the tests see that
    // each method carries its own signature id.
    c.Method("Measure", &TFancyBox::Measure);
    // The published name must equal the component name that is to fill the field, and the member's
    // type, TBox, limits which components fit.
    c.Field("Box1", &TFancyBox::Box1);
  }
};
KAVRO_IMPLEMENT_CLASS(TFancyBox)

std::vector<std::string> PropertyNames(TClass c) {
  std::vector<std::string> names;
  for (const TPropInfo& info : c->Properties()) names.push_back(info.Name);
  return names;
}

TEST(MetaClassTest, PropertiesComeBaseFirstInRegistrationOrder) {
  EXPECT_EQ(PropertyNames(TBox::StaticClass()), (std::vector<std::string>{"Name", "Tag", "Width", "Height"}));
  // TPlainBox has no DefineClass of its own, yet its list must hold everything it inherits.
  EXPECT_EQ(PropertyNames(TPlainBox::StaticClass()), PropertyNames(TBox::StaticClass()));
  EXPECT_EQ(PropertyNames(TFancyBox::StaticClass()),
            (std::vector<std::string>{"Name", "Tag", "Width", "Height", "Flag", "Shade", "Shades", "Mark", "Symbol",
                                      "Caption", "Ratio", "Color", "Lines", "Data", "Link", "OnClick", "Frame"}));
  EXPECT_EQ(TBox::StaticClass()->FindProperty("width")->DefaultOrdinal, 20);
  // Republishing makes a separate entry for the derived class: TBox still answers 20 while
  // TFancyBox answers 64. The lookup of "width" above also shows that case is ignored.
  EXPECT_EQ(TFancyBox::StaticClass()->FindProperty("Width")->DefaultOrdinal, 64);
  EXPECT_EQ(TFancyBox::StaticClass()->FindProperty("Missing"), nullptr);
}

TEST(MetaClassTest, KindsFollowTheGetterTypes) {
  struct Case {
    const char* name;
    TPropKind kind;
  };
  const Case cases[] = {
      {"Tag", TPropKind::Integer},    {"Flag", TPropKind::Boolean},   {"Shade", TPropKind::Enumeration},
      {"Shades", TPropKind::Set},     {"Mark", TPropKind::Char},      {"Symbol", TPropKind::Char},
      {"Caption", TPropKind::String}, {"Ratio", TPropKind::Float},    {"Lines", TPropKind::StringList},
      {"Data", TPropKind::Binary},    {"Link", TPropKind::Component}, {"OnClick", TPropKind::Method},
      {"Frame", TPropKind::Object},
  };
  for (const Case& c : cases) {
    const TPropInfo* info = TFancyBox::StaticClass()->FindProperty(c.name);
    // Stops the test here when a name is missing, since the next line dereferences info.
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_EQ(info->Kind, c.kind) << c.name;
  }
  const TClass meta = TFancyBox::StaticClass();
  EXPECT_EQ(meta->FindProperty("Shade")->EnumType->Name(shDeep), "shDeep");
  EXPECT_EQ(meta->FindProperty("Shades")->EnumType->ValueOf("SHDARK"), shDark);
  EXPECT_EQ(meta->FindProperty("Frame")->ObjectClass(), TFrame::StaticClass());
  EXPECT_EQ(meta->FindProperty("Link")->ObjectClass(), TComponent::StaticClass());
  EXPECT_EQ(meta->FindProperty("OnClick")->Signature, MethodSignatureId<void(TObject*)>());
  // The range is that of an unsigned byte, 0 to 255, even on platforms where char is signed.
  EXPECT_EQ(meta->FindProperty("Mark")->MaxValue, 255);
  // This is the highest Unicode code point, not the largest value a char32_t can hold.
  EXPECT_EQ(meta->FindProperty("Symbol")->MaxValue, 0x10FFFF);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  EXPECT_EQ(TBox::StaticClass()->FindProperty("Width")->MinValue, -2147483647 - 1);
  EXPECT_EQ(meta->FindProperty("Color")->IdentMap, "TTestShade");
}

TEST(MetaClassTest, AccessorsReadAndWriteThroughTheInstance) {
  TFancyBox box(nullptr);
  TObject* object = &box;
  const TClass meta = TFancyBox::StaticClass();
  meta->FindProperty("Width")->SetOrdinal(object, 99);
  EXPECT_EQ(box.Width(), 99);
  // A set passes through the ordinal accessors as its bits, so one call replaces the whole set and
  // shLight drops out.
  meta->FindProperty("Shades")->SetOrdinal(object, TShades{shDark, shDeep}.Bits());
  EXPECT_EQ(box.Shades, (TShades{shDark, shDeep}));
  // 0xE9 is 233, which a signed char holds as -23. Reading it back must give 233 again.
  meta->FindProperty("Mark")->SetOrdinal(object, 0xE9);
  EXPECT_EQ(meta->FindProperty("Mark")->GetOrdinal(object), 0xE9) << "characters read back unsigned";
  meta->FindProperty("Caption")->SetString(object, "Hello");
  EXPECT_EQ(box.Caption, "Hello");
  meta->FindProperty("Name")->SetString(object, "Box7");
  EXPECT_EQ(box.Name(), "Box7");
  EXPECT_EQ(meta->FindProperty("Frame")->GetObject(object), box.Frame());
  TComponent other(nullptr);
  meta->FindProperty("Link")->SetComponent(object, &other);
  EXPECT_EQ(box.Link, &other);
  EXPECT_FALSE(meta->FindProperty("Frame")->SetObject) << "a getter-only object property";
}

TEST(MetaClassTest, DefaultsAndStoredRulesDecideWhatIsWritten) {
  TFancyBox box(nullptr);
  TObject* object = &box;
  const TClass meta = TFancyBox::StaticClass();
  // Name, Symbol and Frame are left out. Caption, Lines, Data, Link and OnClick declare no
  // default, yet they count as being at it while they are empty, null or unassigned.
  const std::vector<std::string> atDefault = {"Tag",     "Width", "Height", "Flag",  "Shade", "Shades", "Mark",
                                              "Caption", "Ratio", "Color",  "Lines", "Data",  "Link",   "OnClick"};
  for (const std::string& name : atDefault) {
    EXPECT_TRUE(meta->FindProperty(name)->IsDefaultValue(object)) << name;
  }
  EXPECT_FALSE(meta->FindProperty("Symbol")->IsDefaultValue(object)) << "no default: always written";
  EXPECT_FALSE(meta->FindProperty("Name")->IsStored(object));
  EXPECT_FALSE(meta->FindProperty("Data")->IsStored(object));
  box.Data = {1};
  EXPECT_TRUE(meta->FindProperty("Data")->IsStored(object));
  // An empty set is a change here, because the default is {shLight} and not the empty set.
  box.Shades = {};
  box.Caption = "x";
  box.OnClick = TNotifyEvent(&box, &TFancyBox::Clicked);
  for (const char* name : {"Shades", "Caption", "OnClick"}) {
    EXPECT_FALSE(meta->FindProperty(name)->IsDefaultValue(object)) << name;
  }
}

TEST(MetaClassTest, PublishedMethodsAreFoundByNameAndByCode) {
  TFancyBox box(nullptr);
  const TClass meta = TFancyBox::StaticClass();
  const TMethodInfo* clicked = meta->FindMethod("CLICKED");
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->Method.Signature, MethodSignatureId<void(TObject*)>());
  EXPECT_EQ(meta->FindMethod("Measure")->Method.Signature, MethodSignatureId<int(int)>());
  // BindMethod joins the entry to an object without a static type. FromMethod then turns that into
  // a typed event, which must equal one built directly.
  const TNotifyEvent bound = TNotifyEvent::FromMethod(meta->BindMethod(*clicked, &box));
  EXPECT_EQ(bound, TNotifyEvent(&box, &TFancyBox::Clicked));
  EXPECT_EQ(bound.MethodName(), "Clicked");
  // The search also runs the other way, from the code of a bound method to its published name.
  EXPECT_EQ(meta->FindMethod(TNotifyEvent(&box, &TFancyBox::Resized).Method())->Name, "Resized");
  EXPECT_EQ(TBox::StaticClass()->FindMethod("Clicked"), nullptr);
}

TEST(MetaClassTest, PublishedFieldFollowsTheComponentOfItsName) {
  TFancyBox form(nullptr);
  auto* box = new TBox(&form);
  EXPECT_EQ(form.Box1, nullptr);
  // Naming the component is what fills the field. Until then the form owns a box that Box1 does
  // not point to.
  box->SetName("Box1");
  EXPECT_EQ(form.Box1, box);
  box->SetName("Box2");
  EXPECT_EQ(form.Box1, nullptr) << "renamed away";
  box->SetName("Box1");
  // Deleting the box directly must clear the field as well, or the form would keep a dangling
  // pointer.
  delete box;
  EXPECT_EQ(form.Box1, nullptr) << "freed";
  auto* wrongClass = new TComponent(&form);
  wrongClass->SetName("Box1");
  EXPECT_EQ(form.Box1, nullptr) << "a component of another class does not fit the field";
  // The class of a published field can be found by name, ignoring case, without being registered
  // in this test.
  EXPECT_EQ(TFancyBox::StaticClass()->FindFieldClass("tbox"), TBox::StaticClass());
  EXPECT_EQ(TFancyBox::StaticClass()->FindFieldClass("TComponent"), TComponent::StaticClass())
      << "the field class's ancestors are known too";
}

TEST(IntegerIdentsTest, NamesMapBothWays) {
  RegisterIntegerIdents("TTestColor", {{0xFF, "clTestRed"}, {-16, "clTestWindow"}});
  std::int64_t value = 0;
  EXPECT_TRUE(IdentToInt("TTestColor", "CLTESTWINDOW", value));
  EXPECT_EQ(value, -16);
  std::string name;
  EXPECT_TRUE(IntToIdent("TTestColor", 0xFF, name));
  EXPECT_EQ(name, "clTestRed");
  EXPECT_FALSE(IntToIdent("TTestColor", 3, name));
  // An unknown map gives false, just like an unknown value in a known map, and raises nothing.
  EXPECT_FALSE(IdentToInt("TNoSuchMap", "clTestRed", value));
}

}  // namespace
