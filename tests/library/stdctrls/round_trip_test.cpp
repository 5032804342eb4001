// Each standard control loads from a small form description and writes it back unchanged:
// published names, stored defaults and references as the classic class library has them.
#include <gtest/gtest.h>

#include "library/classes/class_registry.h"
#include "library/stdctrls/button.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/combo_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/list_box.h"
#include "library/stdctrls/memo.h"
#include "library/stdctrls/radio_button.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/library/stdctrls/standard_controls_fixture.h"

namespace standard_controls_test {
namespace {

// Loads a description into a fresh root on the shown form, writes that root out again and compares
// the two texts.
class RoundTripTest : public StandardControlsTest {
 protected:
  void SetUp() override {
    StandardControlsTest::SetUp();
    // Descriptions name classes as text, and the loader looks those names up in the registry. A
    // control class added to the cases below has to be added here too.
    RegisterClasses({TTestRoot::StaticClass(), TLabel::StaticClass(), TButton::StaticClass(), TCheckBox::StaticClass(),
                     TRadioButton::StaticClass(), TEdit::StaticClass(), TMemo::StaticClass(), TListBox::StaticClass(),
                     TComboBox::StaticClass()});
  }
  // The description of a root holding `children` (each line indented by two more spaces).
  static std::string Root(const std::string& children) {
    return "object Root: TTestRoot\n"
           "  Left = 0\n"
           "  Top = 0\n"
           "  Width = 400\n"
           "  Height = 300\n" +
           children + "end\n";
  }
  // Compares whole strings, so property order, quoting, indentation and the omission of default
  // values all count. A property written in the wrong place fails just as a lost one does.
  void ExpectRoundTrip(const std::string& children) {
    TTestRoot root(nullptr);
    root.SetBounds(0, 0, 400, 300);
    // The root gets a parent on the shown form before it is read, so the controls are tested under
    // a live window and not as loose objects.
    root.SetParent(form);
    const std::string text = Root(children);
    ReadComponentFromText(&root, text);
    AppPump();
    EXPECT_EQ(WriteComponentToText(&root), text);
    // The root is a local object, so it is taken off the form before it is destroyed at the end of
    // this function.
    root.SetParent(nullptr);
  }
};

// The values are mostly ones that differ from the defaults, because a property equal to its
// default is left out of the written text and would prove nothing about loading.
TEST_F(RoundTripTest, ControlsWriteBackWhatTheyLoaded) {
  // Each entry holds the children of one root. Label1 refers to Button1 before that object
  // appears, so the reference must wait until the button exists. Unsorted items stand as 'b', 'a'
  // to show that their order is kept, while the sorted combo box lists its items already in order,
  // since sorting would otherwise change the text. Labels have no TabOrder, so Button1 starts at
  // 0.
  const char* cases[] = {
      "  object Label1: TLabel\n"
      "    Left = 8\n"
      "    Top = 12\n"
      "    Width = 181\n"
      "    Height = 26\n"
      "    Alignment = taCenter\n"
      "    AutoSize = False\n"
      "    Caption = 'Different Values for List && Field'\n"
      "    FocusControl = Button1\n"
      "    Layout = tlCenter\n"
      "    ShowAccelChar = False\n"
      "    Transparent = True\n"
      "    WordWrap = True\n"
      "    OnClick = ControlClick\n"
      "  end\n"
      "  object Button1: TButton\n"
      "    Left = 8\n"
      "    Top = 48\n"
      "    Width = 75\n"
      "    Height = 25\n"
      "    Cancel = True\n"
      "    Caption = '&OK'\n"
      "    Default = True\n"
      "    ModalResult = 1\n"
      "    TabOrder = 0\n"
      "    OnClick = ControlClick\n"
      "  end\n",
      "  object CheckBox1: TCheckBox\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 97\n"
      "    Height = 17\n"
      "    Alignment = taLeftJustify\n"
      "    AllowGrayed = True\n"
      "    Caption = 'Auto-&Expand'\n"
      "    State = cbGrayed\n"
      "    TabOrder = 0\n"
      "  end\n"
      "  object CheckBox2: TCheckBox\n"
      "    Left = 8\n"
      "    Top = 30\n"
      "    Width = 97\n"
      "    Height = 17\n"
      "    Caption = 'Sorted'\n"
      "    Checked = True\n"
      "    State = cbChecked\n"
      "    TabOrder = 1\n"
      "  end\n",
      "  object RadioButton1: TRadioButton\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 113\n"
      "    Height = 17\n"
      "    Caption = 'One'\n"
      "    TabOrder = 0\n"
      "  end\n"
      "  object RadioButton2: TRadioButton\n"
      "    Left = 8\n"
      "    Top = 30\n"
      "    Width = 113\n"
      "    Height = 17\n"
      "    Caption = 'Two'\n"
      "    Checked = True\n"
      "    TabOrder = 1\n"
      "    TabStop = True\n"
      "  end\n",
      "  object Edit1: TEdit\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 121\n"
      "    Height = 21\n"
      "    CharCase = ecUpperCase\n"
      "    MaxLength = 10\n"
      "    PasswordChar = '*'\n"
      "    ReadOnly = True\n"
      "    TabOrder = 0\n"
      "    Text = 'ABC'\n"
      "    OnClick = ControlClick\n"
      "  end\n"
      "  object Memo1: TMemo\n"
      "    Left = 8\n"
      "    Top = 40\n"
      "    Width = 185\n"
      "    Height = 89\n"
      "    Alignment = taCenter\n"
      "    Lines.Strings = (\n"
      "      'first  '\n"
      "      ''\n"
      "      '  last ')\n"
      "    ReadOnly = True\n"
      "    ScrollBars = ssBoth\n"
      "    TabOrder = 1\n"
      "    WantReturns = False\n"
      "    WantTabs = True\n"
      "    WordWrap = False\n"
      "  end\n"
      "  object ListBox1: TListBox\n"
      "    Left = 200\n"
      "    Top = 8\n"
      "    Width = 121\n"
      "    Height = 97\n"
      "    ItemHeight = 13\n"
      "    Items.Strings = (\n"
      "      'b'\n"
      "      'a')\n"
      "    TabOrder = 2\n"
      "  end\n",
      "  object ComboBox1: TComboBox\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 145\n"
      "    Height = 21\n"
      "    Style = csDropDownList\n"
      "    DropDownCount = 12\n"
      "    ItemHeight = 13\n"
      "    Items.Strings = (\n"
      "      'apple'\n"
      "      'fig'\n"
      "      'pear')\n"
      "    MaxLength = 20\n"
      "    Sorted = True\n"
      "    TabOrder = 0\n"
      "    OnClick = ControlClick\n"
      "  end\n"
      "  object ComboBox2: TComboBox\n"
      "    Left = 8\n"
      "    Top = 40\n"
      "    Width = 145\n"
      "    Height = 21\n"
      "    ItemHeight = 13\n"
      "    Items.Strings = (\n"
      "      'b'\n"
      "      'a')\n"
      "    TabOrder = 1\n"
      "    Text = 'typed'\n"
      "  end\n",
  };
  // Every entry gets its own root, which is why names are free again and TabOrder starts at 0 in
  // each.
  for (const char* children : cases) ExpectRoundTrip(children);
}

// A new control writes nothing but its bounds: every published default is the constructor's.
TEST_F(RoundTripTest, NewControlsHoldTheirStoredDefaults) {
  // A published control added to the library needs an entry here to have its defaults checked.
  const TClass classes[] = {TLabel::StaticClass(),       TButton::StaticClass(),  TCheckBox::StaticClass(),
                            TRadioButton::StaticClass(), TEdit::StaticClass(),    TMemo::StaticClass(),
                            TListBox::StaticClass(),     TComboBox::StaticClass()};
  for (TClass cls : classes) {
    // Created without an owner, so the unique_ptr alone deletes it.
    std::unique_ptr<TComponent> fresh(cls->Create(nullptr));
    for (const TPropInfo& prop : cls->Properties()) {
      // Bounds and ItemHeight are skipped because descriptions carry them even for plain controls,
      // as the cases above show. A property without a stored default has nothing to compare.
      if (prop.Name == "Left" || prop.Name == "Top" || prop.Name == "Width" || prop.Name == "Height" ||
          prop.Name == "ItemHeight" || !prop.HasDefault) {
        continue;
      }
      // The writer leaves out a value equal to the stored default, and the loader then keeps what
      // the constructor set, so the two must agree. If WantReturns were stored as False by default
      // while the constructor sets True, a memo with False would be written without it and come
      // back as True.
      EXPECT_TRUE(prop.IsDefaultValue(fresh.get())) << cls->ClassName() << "." << prop.Name;
    }
  }
}

}  // namespace
}  // namespace standard_controls_test
