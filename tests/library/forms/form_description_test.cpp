// Forms described in form descriptions: loaded in the form's constructor from the description
// built into the program (client size, tab order, references, events), written back out the
// same, and scaled when they were designed at another resolution.
#include <gmock/gmock.h>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_resources.h"
#include "library/streaming/form_writer.h"
#include "tests/library/forms/form_fixture.h"

// Named in its description: outside any namespace.
class TSampleForm : public TForm {
  KAVRO_CLASS(TSampleForm, TForm)

 public:
  // The field initializers below run before this body, so the pointers the loader fills in are not
  // reset to null afterwards. Reading the description in a base constructor instead would lose
  // them.
  explicit TSampleForm(TComponent* AOwner) : TForm(AOwner) { ReadComponentFromResource(this); }
  // Reads no description, so a test can load its own text into a form whose published pointers are
  // still null.
  TSampleForm(TComponent* AOwner, TCreateNew) : TForm(AOwner) {}

  TTestLabel* Label1 = nullptr;
  TTestPanel* Panel1 = nullptr;
  TFocusEdit* Edit1 = nullptr;
  TFocusEdit* Edit2 = nullptr;
  int Creates = 0;
  int Exits = 0;
  bool ControlsThereOnCreate = false;

  void FormCreate(TObject*) {
    ++Creates;
    // Samples the pointers during the event itself; a check made after loading could not show that
    // the controls were there first.
    ControlsThereOnCreate = Edit1 && Edit2 && Panel1 && Label1;
  }
  void EditExit(TObject*) { ++Exits; }

 private:
  // Ties the names in a description to members: Field lets the loader store a control in a
  // pointer, and Method lets an event name its handler.
  static void DefineClass(TClassDefinition<TSampleForm>& c) {
    c.Field("Label1", &TSampleForm::Label1);
    c.Field("Panel1", &TSampleForm::Panel1);
    c.Field("Edit1", &TSampleForm::Edit1);
    c.Field("Edit2", &TSampleForm::Edit2);
    c.Method("FormCreate", &TSampleForm::FormCreate);
    c.Method("EditExit", &TSampleForm::EditExit);
  }
};

KAVRO_IMPLEMENT_CLASS(TSampleForm)

namespace forms_test {
namespace {

class FormDescriptionTest : public FormsTest {};

TEST_F(FormDescriptionTest, LoadsTheEmbeddedDescriptionAndWritesItBackTheSame) {
  TSampleForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_NE(form->Edit2, nullptr);
  EXPECT_EQ(form->Creates, 1);
  EXPECT_TRUE(form->ControlsThereOnCreate);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_EQ(form->Edit2->Parent(), form->Panel1);
  EXPECT_EQ(form->Edit1->TabOrder(), 0);
  EXPECT_EQ(form->Panel1->TabOrder(), 1);
  EXPECT_EQ(form->Panel1->BoundsRect(), Rect(0, 100, 300, 180));
  EXPECT_EQ(form->Edit1->Color(), clYellow);
  EXPECT_EQ(form->Edit2->Text(), "second");
  ASSERT_TRUE(form->HandleAllocated()) << "the main form gets its window at once";
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 180);
  EXPECT_EQ(GetWindowTextString(form->Handle()), "Sample");

  const std::optional<std::string_view> stored = FindFormResource("TSampleForm");
  // Has to stop the test when nothing is found, because the next line dereferences the optional.
  ASSERT_TRUE(stored);
  // Compared before Show and the focus move below, so the text reflects only what loading set up.
  EXPECT_EQ(WriteComponentToText(form), std::string(*stored));

  form->Show();
  AppPump();
  EXPECT_TRUE(form->Edit2->Focused());
  // Moving the focus off Edit2 must run EditExit exactly once, which also shows that the event was
  // bound to this form's method.
  form->Edit1->SetFocus();
  EXPECT_EQ(form->Exits, 1);
}

TEST_F(FormDescriptionTest, AFormDesignedAtAnotherResolutionIsScaledToTheScreen) {
  auto* form = new TSampleForm(Application, CreateNew);
  ReadComponentFromText(form, R"(object SampleForm: TSampleForm
  Left = 10
  Top = 10
  ClientHeight = 150
  ClientWidth = 240
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -15
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 120
  TextHeight = 16
  object Edit1: TFocusEdit
    Left = 10
    Top = 20
    Width = 150
    Height = 25
    TabOrder = 0
  end
end
)");
  // Lengths are multiplied by 96/120 = 0.8, so 240 by 150 becomes 192 by 120. The edit's edges 10,
  // 20, 160 and 45 become 8, 16, 128 and 36, and the font height -15 becomes -12.
  EXPECT_EQ(form->ClientWidth(), 192);
  EXPECT_EQ(form->ClientHeight(), 120);
  EXPECT_EQ(form->Edit1->BoundsRect(), Rect(8, 16, 128, 36));
  EXPECT_EQ(form->Font()->Height(), -12);
  EXPECT_EQ(form->PixelsPerInch(), 96);
  EXPECT_EQ(form->Left(), 10) << "the form's own position is not scaled";
}

TEST_F(FormDescriptionTest, AControlInsideAWindowlessOneIsAReadErrorAndLeavesNothingBehind) {
  auto* form = new TSampleForm(Application, CreateNew);
  try {
    ReadComponentFromText(form, R"(object SampleForm: TSampleForm
  object Label1: TTestLabel
    object Edit1: TFocusEdit
    end
  end
end
)");
    ADD_FAILURE() << "loaded";
  } catch (const EReadError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("could not place Edit1: A TTestLabel cannot hold controls"));
  }
  // Label1 was already read when Edit1 failed, so the loader has to undo it in three places: the
  // component list, the control list and the published pointer, which would otherwise dangle.
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(form->Label1, nullptr);
}

TEST_F(FormDescriptionTest, AFormWithoutADescriptionGetsTheClassicDefaults) {
  TForm form(nullptr);
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.ParentFont());
  EXPECT_EQ(form.Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form.Font()->Height(), -11);
  EXPECT_EQ(form.BorderStyle(), bsSizeable);
  EXPECT_EQ(form.Position(), poDesigned);
  const std::string written = WriteComponentToText(&form);
  EXPECT_THAT(written, ::testing::HasSubstr("ClientWidth = "));
  // The two leading spaces matter: without them the pattern would also match inside "ClientWidth =
  // ".
  EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("  Width = ")));
  EXPECT_THAT(written, ::testing::HasSubstr("PixelsPerInch = 96"));
}

}  // namespace
}  // namespace forms_test
