/*
 * Loads forms from text descriptions and checks both the finished object tree and what remains
 * after a failure. Tests share a class registry and a global log, so SetUp registers the classes
 * and empties the log, and TearDown checks that no test control is still alive. Successful loads
 * are checked for parents, fields, values, events, references and the order of notifications.
 * Failing loads must give an exact message with its position and leave the form as empty as
 * before.
 */
#include "library/streaming/form_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/classes/exceptions.h"
#include "tests/library/streaming/test_components.h"

namespace {

// Frees the component of its owner named in its Hint when loaded, then fails when its Caption asks.
class TLoadedFreer : public TTestControl {
  KAVRO_CLASS(TLoadedFreer, TTestControl)

 public:
  using TTestControl::TTestControl;
  // The base runs first, so the log already has "Loaded Freer" when the other component is freed
  // or the exception leaves.
  void Loaded() override {
    TTestControl::Loaded();
    delete Owner()->FindComponent(Hint);
    if (Caption() == "fail") throw EComponentError("refused");
  }
};

}  // namespace

KAVRO_IMPLEMENT_CLASS(TLoadedFreer)

namespace {

class FormLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestColors();
    // Registered again for each test, as one of them takes TTestControl out. TStringList is here
    // because it is registered but is no component, and TComponent because it can be created yet
    // does not fit a field of type TTestControl; both have an error case below.
    RegisterClasses({TTestControl::StaticClass(), TPickyControl::StaticClass(), TComponent::StaticClass(),
                     TStringList::StaticClass(), TLoadedFreer::StaticClass()});
    TestLog().clear();
  }
  // Runs after the test body has returned, so forms declared there are already destroyed and the
  // count must be back at zero.
  void TearDown() override { EXPECT_EQ(LiveTestControls(), 0) << "a control outlived its form"; }

  // Returns the message so that a case can compare it whole. Success gives "no error", which then
  // fails the comparison readably, and an exception of another type is not caught and fails the
  // test.
  std::string LoadError(TComponent* root, const std::string& text) {
    try {
      ReadComponentFromText(root, text);
    } catch (const EReadError& e) {
      return e.Message();
    }
    return "no error";
  }
};

// Edit1 sits inside Panel1 and refers to Label1, which is described after both, so the reference
// cannot be resolved at the point where it is read. Color is written once as a name and once as a
// plain number to cover both notations.
const char* const kForm =
    "object Form1: TTestForm\n"
    "  Tag = 7\n"
    "  object Panel1: TTestControl\n"
    "    Left = 8\n"
    "    Caption = 'Panel'\n"
    "    Font.Name = 'Arial'\n"
    "    Font.Style = [toBold, toWide]\n"
    "    Color = clTestRed\n"
    "    object Edit1: TTestControl\n"
    "      Caption = 'Edit'\n"
    "      FocusControl = Label1\n"
    "      OnClick = ButtonClick\n"
    "      OnMeasure = Measure\n"
    "      Lines.Strings = (\n"
    "        'one'\n"
    "        'two')\n"
    "      Glyph.Data = {0102}\n"
    "    end\n"
    "  end\n"
    "  object Label1: TTestControl\n"
    "    Align = taClient\n"
    "    Symbol = #955\n"
    "    PasswordChar = '*'\n"
    "    Ratio = 2\n"
    "    Color = 33023\n"
    "  end\n"
    "end\n";

TEST_F(FormLoaderTest, CreatesNestedComponentsWithParentsFieldsEventsAndReferences) {
  TTestForm form(nullptr);
  ReadComponentFromText(&form, kForm);

  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.Tag(), 7);
  ASSERT_EQ(form.ComponentCount(), 3) << "everything is owned by the root";
  ASSERT_NE(form.Panel1, nullptr);
  ASSERT_NE(form.Edit1, nullptr);
  auto* label = dynamic_cast<TTestControl*>(form.FindComponent("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(form.Panel1->Parent(), &form);
  EXPECT_EQ(form.Edit1->Parent(), form.Panel1) << "the enclosing object is the parent";
  EXPECT_EQ(label->Parent(), &form);

  EXPECT_EQ(form.Panel1->Left, 8);
  EXPECT_EQ(form.Panel1->Font()->Name, "Arial");
  EXPECT_EQ(form.Panel1->Font()->Style, (TTestOptions{toBold, toWide}));
  EXPECT_EQ(form.Panel1->Color, clTestRed);
  // The list in parentheses becomes one line per string, and Text() ends each of them with a
  // carriage return and line feed.
  EXPECT_EQ(form.Edit1->Lines()->Text(), "one\r\ntwo\r\n");
  EXPECT_EQ(form.Edit1->Glyph()->Pixels, (TBytes{1, 2}));
  EXPECT_EQ(label->Align, taClient);
  // #955 is the decimal code of the Greek letter lambda. Symbol can hold it, while PasswordChar
  // takes codes up to 255 and refuses the same value in an error case below.
  EXPECT_EQ(label->Symbol, U'λ');
  EXPECT_EQ(label->PasswordChar, '*');
  EXPECT_DOUBLE_EQ(label->Ratio, 2.0);
  EXPECT_EQ(label->Color, 33023);

  EXPECT_EQ(form.Edit1->FocusControl(), label) << "a reference to a component read later";
  ASSERT_TRUE(form.Edit1->OnClick().Assigned());
  // The description holds just a method name; the loader looks it up in the root and binds it to
  // that object, so calling the event below raises the form's own counter.
  EXPECT_EQ(form.Edit1->OnClick().Data(), &form);
  EXPECT_EQ(form.Edit1->OnClick().MethodName(), "ButtonClick");
  form.Edit1->OnClick()(form.Edit1);
  EXPECT_EQ(form.Clicks, 1);
  EXPECT_EQ(form.Edit1->OnMeasure(2), 6);

  // Properties are set in reading order while the load is still running. The Loaded calls come
  // after all of that, in the order the components were created and with the root last, so a
  // Loaded may count on its siblings being filled in.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"Panel1.Caption while loading", "Edit1.Caption while loading",
                                                 "Loaded Panel1", "Loaded Edit1", "Loaded Label1", "Loaded Form1"}));
  // Both state flags must be gone from the children as well as the root, or they would go on
  // behaving as if half read.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    EXPECT_FALSE(form.Components(i)->ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.Components(i)->ComponentState().Contains(csReading));
  }
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));

  // Edit1 outlives the label here, so a reference that was not cleared would point at freed
  // memory.
  delete label;
  EXPECT_EQ(form.Edit1->FocusControl(), nullptr) << "the reference is cleared when its target goes";
}

TEST_F(FormLoaderTest, BadDescriptionsReportWhereAndWhatAndLeaveNothingBehind) {
  // Each case breaks the last object, so the others were already created when the error comes.
  const std::string head =
      "object Form1: TTestForm\n"
      "  object Panel1: TTestControl\n"
      "    object Edit1: TTestControl\n"
      "    end\n"
      "  end\n";
  const auto with = [&](const std::string& lastObject) { return head + lastObject + "end\n"; };
  struct Case {
    std::string text;
    std::string message;
  };
  // Lines and columns count from 1, and the column is that of the word at fault. In "    Left =
  // 'x'" the name starts in column 5 and the value in column 12, so an unknown property is
  // reported at 5 and a bad value at 12.
  const std::vector<Case> cases = {
      {with("  object Label1: TNoSuch\n  end\n"),
       "line 6, column 18: expected a registered component class, found TNoSuch"},
      {with("  object List1: TStringList\n  end\n"),
       "line 6, column 17: expected a component class that can be created, found TStringList"},
      {with("  object Label1: TTestControl\n    Foo = 1\n  end\n"),
       "line 7, column 5: expected a published property of TTestControl, found Foo"},
      {with("  object Label1: TTestControl\n    Font.Size = 1\n  end\n"),
       "line 7, column 5: expected a published property of TTestFont, found Size"},
      {with("  object Label1: TTestControl\n    Left.X = 1\n  end\n"),
       "line 7, column 5: expected an object property of TTestControl before '.', found Left"},
      {with("  object Label1: TTestControl\n    Left = 'x'\n  end\n"),
       "line 7, column 12: expected an integer for Left, found a string"},
      {with("  object Label1: TTestControl\n    Left = 3000000000\n  end\n"),
       "line 7, column 12: expected an integer from -2147483648 to 2147483647 for Left, found the integer 3000000000"},
      {with("  object Label1: TTestControl\n    Color = clTestBlue\n  end\n"),
       "line 7, column 13: expected an integer or a TTestColor name for Color, found clTestBlue"},
      {with("  object Label1: TTestControl\n    Visible = Yes\n  end\n"),
       "line 7, column 15: expected True or False for Visible, found Yes"},
      {with("  object Label1: TTestControl\n    Align = taLeft\n  end\n"),
       "line 7, column 13: expected one of taNone, taTop, taClient for Align, found taLeft"},
      {with("  object Label1: TTestControl\n    Options = [toBold, toFat]\n  end\n"),
       "line 7, column 15: expected a set of toBold, toItalic, toWide for Options, found toFat"},
      {with("  object Label1: TTestControl\n    Options = toBold\n  end\n"),
       "line 7, column 15: expected a set in brackets for Options, found toBold"},
      {with("  object Label1: TTestControl\n    PasswordChar = 'ab'\n  end\n"),
       "line 7, column 20: expected a single character for PasswordChar, found a string"},
      {with("  object Label1: TTestControl\n    PasswordChar = #955\n  end\n"),
       "line 7, column 20: expected a character up to #255 for PasswordChar, found a string"},
      {with("  object Label1: TTestControl\n    Caption = 12\n  end\n"),
       "line 7, column 15: expected a string for Caption, found the integer 12"},
      {with("  object Label1: TTestControl\n    Ratio = 'x'\n  end\n"),
       "line 7, column 13: expected a number for Ratio, found a string"},
      {with("  object Label1: TTestControl\n    Font = 1\n  end\n"),
       "line 7, column 12: expected the properties of Font, written Font.Name = value for Font, found the integer 1"},
      {with("  object Label1: TTestControl\n    Lines.Strings = < >\n  end\n"),
       "line 7, column 21: expected a list of strings in parentheses for Lines.Strings, found a collection"},
      {with("  object Label1: TTestControl\n    Lines.Strings = ('a' 5)\n  end\n"),
       "line 7, column 26: expected a string in the list for Lines.Strings, found the integer 5"},
      {with("  object Label1: TTestControl\n    Glyph.Data = 'x'\n  end\n"),
       "line 7, column 18: expected binary data in braces for Glyph.Data, found a string"},
      {with("  object Label1: TTestControl\n    FocusControl = Nobody\n  end\n"),
       "line 7, column 20: expected the name of a component for FocusControl, found Nobody"},
      {with("  object Label1: TTestControl\n    FocusControl = Form1\n  end\n"),
       "line 7, column 20: expected a TTestControl for FocusControl, found Form1 (a TTestForm)"},
      {with("  object Label1: TTestControl\n    FocusControl = 'Edit1'\n  end\n"),
       "line 7, column 20: expected the name of a component for FocusControl, found a string"},
      {with("  object Label1: TTestControl\n    OnClick = NoHandler\n  end\n"),
       "line 7, column 15: expected a published method of TTestForm for OnClick, found NoHandler"},
      {with("  object Label1: TTestControl\n    OnClick = Measure\n  end\n"),
       "line 7, column 15: expected a method of the event type of OnClick, found Measure of another type"},
      {with("  object Panel1: TComponent\n  end\n"),
       "line 6, column 18: expected a TTestControl for the field Panel1, found TComponent"},
      {with("  object Edit1: TTestControl\n  end\n"),
       "line 6, column 10: could not name the component Edit1: A component named Edit1 already exists"},
      {with("  object Label1: TPickyControl\n    Width = 3\n  end\n"),
       "line 7, column 13: could not set Width: the width must be even"},
      {"object Form1: TOtherForm\nend\n", "line 1, column 15: expected the class TTestForm, found TOtherForm"},
      {with("  object Label1: TTestControl\n    Left = )\n  end\n"),
       "line 7, column 12: expected a value for the property Left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TTestForm form(nullptr);
    // The cases share one global log, so entries from the case before must go or the search for
    // "Loaded" below would mix them up.
    TestLog().clear();
    EXPECT_EQ(LoadError(&form, c.text), c.message);
    // Panel1 and Edit1 existed when most of these errors came, so the loader has to free them
    // itself; the form is still alive here and its destructor has not helped.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(LiveTestControls(), 0);
    // The fields must be set back as well, since they would otherwise point at the freed
    // components.
    EXPECT_EQ(form.Panel1, nullptr);
    EXPECT_EQ(form.Edit1, nullptr);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.ComponentState().Contains(csReading));
    // Loaded tells a component that its description is complete, so after a failed load nobody may
    // have received it.
    for (const std::string& entry : TestLog()) EXPECT_EQ(entry.find("Loaded"), std::string::npos) << entry;
  }
}

TEST_F(FormLoaderTest, EveryPrefixOfADescriptionLoadsOrFailsCleanly) {
  const std::string text = kForm;
  // Runs from the empty text up to and including the whole one, which cuts the description inside
  // names, strings, lists and binary data alike. An exception other than EReadError escapes the
  // catch and fails the test.
  for (std::size_t length = 0; length <= text.size(); ++length) {
    TTestForm form(nullptr);
    try {
      ReadComponentFromText(&form, std::string_view(text).substr(0, length));
    } catch (const EReadError&) {
      // Asserts instead of expecting, so the first bad length ends the test and does not repeat
      // the same failure for hundreds of others.
      ASSERT_EQ(form.ComponentCount(), 0) << length;
      ASSERT_EQ(form.Panel1, nullptr) << length;
    }
  }
}

// A component freed by another's Loaded gets no Loaded of its own, and a load failing after that
// frees the rest once.
TEST_F(FormLoaderTest, ComponentsFreedWhileLoadingAreLeftAlone) {
  for (const char* caption : {"ok", "fail"}) {
    SCOPED_TRACE(caption);
    TestLog().clear();
    TTestForm form(nullptr);
    // Victim comes after Freer, so it has been created but has not had its Loaded call when Freer
    // deletes it. Other stands behind it to show that the loader carries on past the gap.
    const std::string text = std::string(
                                 "object Form1: TTestForm\n"
                                 "  object Freer: TLoadedFreer\n"
                                 "    Hint = 'Victim'\n"
                                 "    Caption = '") +
                             caption +
                             "'\n"
                             "  end\n"
                             "  object Victim: TTestControl\n"
                             "  end\n"
                             "  object Other: TTestControl\n"
                             "  end\n"
                             "end\n";
    const bool fails = std::string(caption) == "fail";
    std::string error = "no error";
    try {
      ReadComponentFromText(&form, text);
    } catch (const Exception& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, fails ? "refused" : "no error");
    // Victim appears in neither list. In the failing run the exception leaves the first Loaded
    // call, so Other and the form never get theirs.
    const std::vector<std::string> loaded =
        fails ? std::vector<std::string>{"Freer.Caption while loading", "Loaded Freer"}
              : std::vector<std::string>{"Freer.Caption while loading", "Loaded Freer", "Loaded Other", "Loaded Form1"};
    EXPECT_EQ(TestLog(), loaded);
    // Three components were created and one was freed, which leaves Freer and Other. After the
    // failure those two must be freed as well, and Victim not a second time.
    EXPECT_EQ(form.ComponentCount(), fails ? 0 : 2);
  }
}

TEST_F(FormLoaderTest, FieldClassesNeedNoRegistration) {
  // With the class out of the registry, the loader can still create Only because the form has a
  // field of that name and class. The plain TComponent below has no such field, so the same class
  // name is an error there.
  UnRegisterClass(TTestControl::StaticClass());
  TFieldOnlyForm form(nullptr);
  ReadComponentFromText(&form, "object Form: TFieldOnlyForm\n  object Only: TTestControl\n  end\nend\n");
  EXPECT_NE(form.Only, nullptr);
  TComponent other(nullptr);
  EXPECT_EQ(LoadError(&other, "object F: TComponent\n  object X: TTestControl\n  end\nend\n"),
            "line 2, column 13: expected a registered component class, found TTestControl");
  // Puts the class back for whatever runs next in the same process.
  RegisterClass(TTestControl::StaticClass());
}

TEST_F(FormLoaderTest, ReferencesReachTheRootAndOtherRoots) {
  TTestForm other(nullptr);
  other.SetName("Other");
  auto* target = new TTestControl(&other);
  target->SetName("Target");
  // The hook finds other roots by name. It returns null for "Form1", so the reference to
  // Form1.Edit1 below has to be resolved from the root being loaded, without its help.
  SetFindGlobalComponent([&](std::string_view name) -> TComponent* { return name == "Other" ? &other : nullptr; });
  TTestForm form(nullptr);
  // Edit1 refers to a component of another form and Panel1 to one of its own form through the
  // root's name. The nil for OnClick must be accepted as no handler and not looked up as a method.
  ReadComponentFromText(&form,
                        "object Form1: TTestForm\n"
                        "  object Edit1: TTestControl\n"
                        "    FocusControl = Other.Target\n"
                        "  end\n"
                        "  object Panel1: TTestControl\n"
                        "    FocusControl = Form1.Edit1\n"
                        "    OnClick = nil\n"
                        "  end\n"
                        "end\n");
  // The hook is global and captures a local variable by reference, so it is removed before that
  // variable goes. The references checked below were resolved during the read and no longer need
  // it.
  SetFindGlobalComponent(nullptr);
  EXPECT_EQ(form.Edit1->FocusControl(), target);
  EXPECT_EQ(form.Panel1->FocusControl(), form.Edit1);
  delete target;
  EXPECT_EQ(form.Edit1->FocusControl(), nullptr) << "cleared across roots through free notification";
}

}  // namespace
