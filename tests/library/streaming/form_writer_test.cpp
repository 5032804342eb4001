#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

#include "library/classes/class_registry.h"
#include "library/classes/exceptions.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_parser.h"
#include "library/streaming/form_writer.h"
#include "tests/library/streaming/test_components.h"

namespace {

// SetUp runs before each test, so both registrations are repeated within one process; the colour
// names guard themselves against that.
class FormWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestColors();
    RegisterClass(TTestControl::StaticClass());
  }
};

TEST_F(FormWriterTest, ValuesAtTheirDefaultsAreLeftOut) {
  TTestForm form(nullptr);
  form.SetName("Form1");
  (new TTestControl(&form))->SetName("Edit1");
  // Without a name the object line carries the class alone.
  new TTestControl(&form);
  EXPECT_EQ(WriteComponentToText(&form),
            "object Form1: TTestForm\n"
            "  object Edit1: TTestControl\n"
            "  end\n"
            "  object TTestControl\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriterTest, WritesEachKindInItsSpelling) {
  TTestForm form(nullptr);
  form.SetName("Form1");
  auto* panel = new TTestControl(&form);
  panel->SetName("Panel1");
  auto* edit = new TTestControl(&form);
  edit->SetName("Edit1");
  // The form stays the owner, but the new parent decides the nesting: Edit1 is written inside
  // Panel1, after Panel1's own properties.
  edit->SetParentComponent(panel);
  panel->Left = -3;
  panel->Visible = false;
  panel->Align = taClient;
  // The default is {toBold}, so an empty set is a change and has to be written, as [].
  panel->Options = {};
  // This value has a registered name and is written as clTestRed; the font's 12345 below has none
  // and stays a number.
  panel->Color = clTestRed;
  panel->SetCaption("It's\r\nGrüße");
  panel->Font()->Name = "Arial";
  panel->Font()->Style = {toItalic, toWide};
  panel->Font()->Color = 12345;
  // The blank line in the middle is an entry of its own and must appear as '' in the list.
  panel->Lines()->SetText("one\n\ntwo");
  edit->PasswordChar = '\'';
  edit->Symbol = U'λ';
  edit->Ratio = 0.1;
  edit->Hint = "\x01";
  // 40 bytes show the line wrapping: 32 fill the first line, ending with 31 * 7 = 217 = D9, and 8
  // go on the next. The cast wraps at 256, so 37 * 7 = 259 is written as 03.
  for (int i = 0; i < 40; ++i) edit->Glyph()->Pixels.push_back(static_cast<std::uint8_t>(i * 7));
  edit->SetFocusControl(panel);
  edit->SetOnClick(TNotifyEvent(&form, &TTestForm::ButtonClick));
  // A handler with a signature other than TNotifyEvent's is also written by its published method
  // name.
  edit->OnMeasure = TMethodPtr<int(int)>(&form, &TTestForm::Measure);
  EXPECT_EQ(WriteComponentToText(&form),
            "object Form1: TTestForm\n"
            "  object Panel1: TTestControl\n"
            "    Left = -3\n"
            "    Caption = 'It''s'#13#10'Grüße'\n"
            "    Visible = False\n"
            "    Align = taClient\n"
            "    Options = []\n"
            "    Color = clTestRed\n"
            "    Font.Name = 'Arial'\n"
            "    Font.Color = 12345\n"
            "    Font.Style = [toItalic, toWide]\n"
            "    Lines.Strings = (\n"
            "      'one'\n"
            "      ''\n"
            "      'two')\n"
            "    object Edit1: TTestControl\n"
            "      PasswordChar = ''''\n"
            "      Symbol = 'λ'\n"
            "      Ratio = 0.1\n"
            "      Hint = #1\n"
            "      Glyph.Data = {\n"
            "        00070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BDC4CBD2D9\n"
            "        E0E7EEF5FC030A11}\n"
            "      FocusControl = Panel1\n"
            "      OnClick = ButtonClick\n"
            "      OnMeasure = Measure\n"
            "    end\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriterTest, StorageRulesAndUnnameableValuesAreLeftOut) {
  TTestForm form(nullptr);
  form.SetName("Form1");
  auto* edit = new TTestControl(&form);
  edit->SetName("Edit1");
  // The rule covers the whole font, so the changed Height is left out along with the name.
  edit->Font()->Name = "Hidden";  // the font's storage rule says no
  edit->Font()->Height = 30;
  TTestForm stranger(nullptr);
  edit->SetOnClick(TNotifyEvent(&stranger, &TTestForm::ButtonClick));  // not the root's method
  auto* unnamed = new TTestControl(&form);
  // A reference is written as the target's name, and this target has none. The control itself
  // still appears in the text.
  edit->SetFocusControl(unnamed);
  EXPECT_EQ(WriteComponentToText(&form),
            "object Form1: TTestForm\n"
            "  object Edit1: TTestControl\n"
            "  end\n"
            "  object TTestControl\n"
            "  end\n"
            "end\n");
}

TEST_F(FormWriterTest, ReadingWhatWasWrittenGivesTheSameValues) {
  TTestForm form(nullptr);
  form.SetName("Form1");
  form.SetTag(-12);
  auto* panel = new TTestControl(&form);
  panel->SetName("Panel1");
  auto* edit = new TTestControl(&form);
  edit->SetName("Edit1");
  edit->SetParentComponent(panel);
  auto* label = new TTestControl(&form);
  label->SetName("Label1");
  // Spelled as a subtraction because 2147483648 does not fit in a 32-bit int, so the minus cannot
  // simply be put before it. With Width below, this covers both ends of the range.
  panel->Left = -2147483647 - 1;
  panel->Width = 2147483647;
  // The s suffix keeps the length of the literal; as a plain C string it would end at the \0.
  panel->SetCaption("quote ' and \"double\" \t tab, ünïcode ☺, nul \0 end"s);
  panel->Align = taTop;
  panel->Options = {toItalic, toWide};
  panel->Color = -1;
  panel->Ratio = -1e-300;
  panel->Font()->Style = {toBold};
  panel->Lines()->SetText("\n first\n\x7f\n");
  // A lone 0xC8 is not valid UTF-8, and neither are the first bytes of Hint below; both must still
  // come back unchanged.
  edit->PasswordChar = static_cast<char>(0xC8);
  edit->Symbol = U'\U0001F600';
  edit->Hint = std::string("\xFF\xFE raw bytes");
  for (int i = 0; i < 100; ++i) edit->Glyph()->Pixels.push_back(static_cast<std::uint8_t>(255 - i));
  // Edit1 is written before Label1, so its reference names an object the reader has not met yet.
  // The reference back from the label closes a cycle.
  edit->SetFocusControl(label);
  label->SetFocusControl(edit);
  label->SetOnClick(TNotifyEvent(&form, &TTestForm::OtherClick));

  const std::string text = WriteComponentToText(&form);
  TTestForm copy(nullptr);
  ReadComponentFromText(&copy, text);
  // Equal texts alone would miss a value that the writer drops both times, so the values are
  // compared one by one below.
  EXPECT_EQ(WriteComponentToText(&copy), text);

  ASSERT_NE(copy.Panel1, nullptr);
  ASSERT_NE(copy.Edit1, nullptr);
  EXPECT_EQ(copy.Tag(), -12);
  EXPECT_EQ(copy.Panel1->Left, panel->Left);
  EXPECT_EQ(copy.Panel1->Width, panel->Width);
  EXPECT_EQ(copy.Panel1->Caption(), panel->Caption());
  EXPECT_EQ(copy.Panel1->Options, panel->Options);
  EXPECT_EQ(copy.Panel1->Color, -1);
  EXPECT_EQ(copy.Panel1->Ratio, panel->Ratio);
  EXPECT_EQ(copy.Panel1->Font()->Style, panel->Font()->Style);
  EXPECT_TRUE(copy.Panel1->Lines()->Equals(panel->Lines()));
  EXPECT_EQ(copy.Edit1->Parent(), copy.Panel1);
  EXPECT_EQ(copy.Edit1->PasswordChar, edit->PasswordChar);
  EXPECT_EQ(copy.Edit1->Symbol, edit->Symbol);
  EXPECT_EQ(copy.Edit1->Hint, edit->Hint);
  EXPECT_EQ(copy.Edit1->Glyph()->Pixels, edit->Glyph()->Pixels);
  auto* copiedLabel = dynamic_cast<TTestControl*>(copy.FindComponent("Label1"));
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_EQ(copy.Edit1->FocusControl(), copiedLabel);
  EXPECT_EQ(copiedLabel->FocusControl(), copy.Edit1);
  // The handler must be bound to the form that was read, not to the one that was written.
  EXPECT_EQ(copiedLabel->OnClick(), TNotifyEvent(&copy, &TTestForm::OtherClick));
}

// The writer takes what the reader takes: a text of the reader's limit is written and read back,
// one byte more is refused, and the components are left as they were.
TEST_F(FormWriterTest, ATextPastTheReadersLimitIsRefused) {
  const std::string frame =
      "object Form1: TTestForm\n"
      "  object Edit1: TTestControl\n"
      "    Caption = ''\n"
      "  end\n"
      "end\n";
  for (const std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
    SCOPED_TRACE(extra);
    TTestForm form(nullptr);
    form.SetName("Form1");
    auto* edit = new TTestControl(&form);
    edit->SetName("Edit1");
    edit->SetCaption(std::string(kMaxFormTextSize - frame.size() + extra, 'x'));
    if (extra == 0) {
      const std::string text = WriteComponentToText(&form);
      EXPECT_EQ(text.size(), kMaxFormTextSize);
      TTestForm copy(nullptr);
      ReadComponentFromText(&copy, text);
      EXPECT_EQ(dynamic_cast<TTestControl*>(copy.FindComponent("Edit1"))->Caption(), edit->Caption());
      continue;
    }
    try {
      WriteComponentToText(&form);
      ADD_FAILURE() << "a text of " << kMaxFormTextSize + 1 << " bytes was written";
    } catch (const EWriteError& e) {
      EXPECT_EQ(e.Message(),
                "The form description of Form1 would be longer than 67108864 bytes, the most that can be read");
    }
    EXPECT_FALSE(form.ComponentState().Contains(csWriting));
    EXPECT_FALSE(edit->ComponentState().Contains(csWriting));
  }
}

}  // namespace
