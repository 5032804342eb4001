// The focus bookkeeping of forms: CM_EXIT to the controls the focus leaves and CM_ENTER to those it
// enters, before the entered control handles WM_SETFOCUS; nothing of it when the focus goes to
// another form; the active control focused again when its form is activated again.
#include <gmock/gmock.h>

#include "library/controls/control_errors.h"
#include "library/forms/screen.h"
#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

using ::testing::ElementsAre;

class FocusTest : public FormsTest {};

TEST_F(FocusTest, ExitAndEnterComeBetweenTheKillAndTheSetFocus) {
  TForm* form = NewForm("form");
  TFocusEdit* edit1 = NewEdit(form, "Edit1", 10, 10);
  TTestPanel* panel = NewPanel(form, "Panel1", Rect(10, 50, 300, 150));
  TFocusEdit* edit2 = NewEdit(panel, "Edit2", 10, 10);
  form->SetActiveControl(edit2);
  form->Show();
  AppPump();
  EXPECT_THAT(log, ElementsAre("Panel1: CM_ENTER", "Edit2: CM_ENTER", "Edit2: WM_SETFOCUS"));
  EXPECT_EQ(Screen->ActiveControl(), edit2);
  EXPECT_EQ(Screen->ActiveForm(), form);

  log.clear();
  edit1->SetFocus();
  EXPECT_THAT(log, ElementsAre("Edit2: WM_KILLFOCUS", "Edit2: CM_EXIT", "Panel1: CM_EXIT", "Edit1: CM_ENTER",
                               "Edit1: WM_SETFOCUS"));
  EXPECT_EQ(form->ActiveControl(), edit1);

  // A click moves the focus the same way.
  log.clear();
  AppClick(HeadlessTest::CenterOf(edit2->Handle()));
  EXPECT_THAT(log, ElementsAre("Edit1: WM_KILLFOCUS", "Edit1: CM_EXIT", "Panel1: CM_ENTER", "Edit2: CM_ENTER",
                               "Edit2: WM_SETFOCUS"));
}

TEST_F(FocusTest, NoExitWhenTheFocusGoesToAnotherFormAndNoEnterWhenItComesBack) {
  TForm* form = NewForm("form");
  TFocusEdit* edit1 = NewEdit(form, "Edit1", 10, 10);
  NewEdit(form, "Edit3", 10, 40);
  TForm* other = NewForm("other");
  other->SetLeft(550);
  TFocusEdit* edit2 = NewEdit(other, "Edit2", 10, 10);
  form->Show();
  AppPump();
  ASSERT_TRUE(edit1->Focused()) << "the first control in tab order is focused when no control is active";
  other->Show();
  AppPump();
  EXPECT_TRUE(edit2->Focused());
  EXPECT_EQ(Screen->ActiveForm(), other);

  log.clear();
  SetActiveWindow(form->Handle());
  AppPump();
  EXPECT_THAT(log, ElementsAre("Edit2: WM_KILLFOCUS", "Edit1: WM_SETFOCUS"));
  EXPECT_EQ(Screen->ActiveForm(), form);
  EXPECT_EQ(Screen->ActiveControl(), edit1);
}

TEST_F(FocusTest, AnExitHandlerThatTakesTheFocusBackEndsTheMove) {
  // A control that refuses to be left puts the focus back from its CM_EXIT.
  struct TRefuser : TObject {
    TFocusEdit* Target = nullptr;
    void Exit(TObject*) { Target->SetFocus(); }
  } refuser;
  TForm* form = NewForm("form");
  TFocusEdit* edit1 = NewEdit(form, "Edit1", 10, 10);
  TFocusEdit* edit2 = NewEdit(form, "Edit2", 10, 40);
  form->Show();
  AppPump();
  refuser.Target = edit1;
  edit1->SetOnExit(TNotifyEvent(&refuser, &TRefuser::Exit));
  log.clear();
  edit2->SetFocus();
  edit1->SetOnExit(nullptr);
  EXPECT_TRUE(edit1->Focused());
  EXPECT_EQ(form->ActiveControl(), edit1);
  // Edit2 never got as far as its own handling of WM_SETFOCUS, so it is not told of losing it either.
  EXPECT_THAT(log, ElementsAre("Edit1: WM_KILLFOCUS", "Edit1: CM_ENTER", "Edit1: WM_SETFOCUS", "Edit1: CM_EXIT"));
}

TEST_F(FocusTest, HiddenOrDisabledControlsCannotBeFocused) {
  TForm* form = NewForm("form");
  TFocusEdit* edit = NewEdit(form, "Edit1", 10, 10);
  TTestPanel* panel = NewPanel(form, "Panel1", Rect(10, 50, 300, 150));
  TFocusEdit* inner = NewEdit(panel, "Inner", 10, 10);
  form->Show();
  AppPump();
  edit->SetEnabled(false);
  panel->SetVisible(false);
  for (TFocusEdit* control : {edit, inner}) {
    EXPECT_FALSE(control->CanFocus()) << control->Name();
    try {
      control->SetFocus();
      ADD_FAILURE() << control->Name() << " took the focus";
    } catch (const EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Cannot focus a disabled or invisible window");
    }
    EXPECT_THROW(form->SetActiveControl(control), EInvalidOperation);
  }
}

TEST_F(FocusTest, ActiveControlIsForgottenWhenItIsFreed) {
  TForm* form = NewForm("form");
  TFocusEdit* edit1 = NewEdit(form, "Edit1", 10, 10);
  TFocusEdit* edit2 = NewEdit(form, "Edit2", 10, 40);
  form->Show();
  AppPump();
  edit2->SetFocus();
  delete edit2;
  AppPump();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(Screen->ActiveControl(), form);
  log.clear();
  edit1->SetFocus();
  EXPECT_THAT(log, ElementsAre("Edit1: CM_ENTER", "Edit1: WM_SETFOCUS"));
}

}  // namespace
}  // namespace forms_test
