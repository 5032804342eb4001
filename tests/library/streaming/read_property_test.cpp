#include <gtest/gtest.h>

#include <string>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/streaming/form_loader.h"
#include "tests/library/streaming/test_components.h"

namespace {

// A control with a value that can be read but not set.
class TCountingControl : public TTestControl {
  KAVRO_CLASS(TCountingControl, TTestControl)

 public:
  using TTestControl::TTestControl;
  int Count() const { return 3; }

 private:
  static void DefineClass(TClassDefinition<TCountingControl>& c) { c.Property("Count", &TCountingControl::Count); }
};

}  // namespace

KAVRO_IMPLEMENT_CLASS(TCountingControl)

namespace {

class ReadPropertyTest : public ::testing::Test {
 protected:
  ReadPropertyTest() : form(nullptr) {
    RegisterTestColors();
    form.SetName("Form1");
    edit = new TCountingControl(&form);
    edit->SetName("Edit1");
    label = new TTestControl(&form);
    label->SetName("Label1");
    TestLog().clear();
  }

  std::string Error(const std::string& text) {
    try {
      ReadPropertyFromText(&form, edit, text);
    } catch (const EReadError& e) {
      return e.Message();
    }
    return "no error";
  }

  TTestForm form;
  TCountingControl* edit;
  TTestControl* label;
};

TEST_F(ReadPropertyTest, SetsEachKindOfValueAsTheLoaderReadsIt) {
  ReadPropertyFromText(&form, edit, "Left = -8");
  ReadPropertyFromText(&form, edit, "Caption = 'two words'");
  ReadPropertyFromText(&form, edit, "visible = False");
  ReadPropertyFromText(&form, edit, "Align = taClient");
  ReadPropertyFromText(&form, edit, "Options = [toItalic, toWide]");
  ReadPropertyFromText(&form, edit, "Color = clTestRed");
  ReadPropertyFromText(&form, edit, "Ratio = 2.25");
  ReadPropertyFromText(&form, edit, "PasswordChar = '*'");
  ReadPropertyFromText(&form, edit, "Font.Style = [toBold]");
  ReadPropertyFromText(&form, edit, "Lines.Strings = ('one' 'two')");
  ReadPropertyFromText(&form, edit, "FocusControl = Label1");
  ReadPropertyFromText(&form, edit, "OnClick = ButtonClick");

  EXPECT_EQ(edit->Left, -8);
  EXPECT_EQ(edit->Caption(), "two words");
  EXPECT_FALSE(edit->Visible);
  EXPECT_EQ(edit->Align, taClient);
  EXPECT_EQ(edit->Options, (TTestOptions{toItalic, toWide}));
  EXPECT_EQ(edit->Color, clTestRed);
  EXPECT_DOUBLE_EQ(edit->Ratio, 2.25);
  EXPECT_EQ(edit->PasswordChar, '*');
  EXPECT_EQ(edit->Font()->Style, TTestOptions{toBold});
  EXPECT_EQ(edit->Lines()->Text(), "one\r\ntwo\r\n");
  EXPECT_EQ(edit->FocusControl(), label);
  edit->OnClick()(edit);
  EXPECT_EQ(form.Clicks, 1) << "the handler is bound to the root";
  EXPECT_EQ(TestLog(), std::vector<std::string>{"Edit1.Caption"}) << "the setter runs outside the loading state";
}

TEST_F(ReadPropertyTest, RefusesWhatALoadWouldRefuseAndChangesNothing) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"Colour = clTestRed", "expected a published property of TCountingControl, found Colour"},
      {"Count = 4", "expected a writable property, Count is read-only"},
      {"Left = 'eight'", "expected an integer for Left, found a string"},
      {"Visible = Yes", "expected True or False for Visible, found Yes"},
      {"Align = taLeft", "expected one of taNone, taTop, taClient for Align, found taLeft"},
      {"Options = [toBold, toThin]", "expected a set of toBold, toItalic, toWide for Options, found toThin"},
      {"Color = clBlurple", "expected an integer or a TTestColor name for Color, found clBlurple"},
      {"FocusControl = Nobody", "expected the name of a component for FocusControl, found Nobody"},
      {"OnClick = Measure", "expected a method of the event type of OnClick, found Measure of another type"},
      {"Left 8", "expected '=' after the property name Left"},
      {"Left = 8 9", "expected nothing after the value of Left"},
      {"Options = [toBold", "expected ',' or ']' in the set"},
      {"Left =", "expected a value for the property Left"},
      {"Caption = 'a\nb'", "expected the property and its value on one line"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Error(c.text), c.error) << c.text;
  }
  EXPECT_EQ(edit->Left, 0);
  EXPECT_EQ(edit->Color, clTestWindow);
  EXPECT_EQ(edit->Options, TTestOptions{toBold});
  EXPECT_FALSE(edit->OnClick().Assigned());
}

TEST_F(ReadPropertyTest, ASetterThatRefusesTheValueIsReported) {
  TPickyControl picky(nullptr);
  try {
    ReadPropertyFromText(&form, &picky, "Width = 7");
    ADD_FAILURE() << "an odd width was taken";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "could not set Width: the width must be even");
  }
  EXPECT_EQ(picky.Width, 100);
}

}  // namespace
