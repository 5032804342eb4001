// ShowModal: a nested message loop that runs until ModalResult is set (here by a key handler, from
// input queued for the loop) or the form is closed, with the application's other windows disabled
// meanwhile and exactly those enabled again afterwards.
#include <gmock/gmock.h>

#include "library/controls/control_errors.h"
#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

struct TDialogHandlers : TObject {
  TCustomForm* Dialog = nullptr;
  int Refusals = 0;
  std::vector<std::string> Calls;
  void KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_RETURN) Dialog->SetModalResult(mrOk);
    if (Key == 'N') Dialog->SetModalResult(mrNo);
  }
  void CloseQuery(TObject*, bool& CanClose) {
    Calls.push_back("query");
    if (Refusals > 0) {
      --Refusals;
      CanClose = false;
    }
  }
  void Close(TObject*, TCloseAction&) { Calls.push_back("close"); }
};

class ModalTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    Application->CreateForm(main);
    main->SetName("main");
    NewEdit(main, "MainEdit", 10, 10);
    main->Show();
    AppPump();
    dialog = NewForm("dialog");
    dialog->SetLeft(300);
    handlers.Dialog = dialog;
    dialog->SetKeyPreview(true);
    NewEdit(dialog, "DialogEdit", 10, 10);
    dialog->SetOnKeyDown(TKeyEvent(&handlers, &TDialogHandlers::KeyDown));
    dialog->SetOnCloseQuery(TCloseQueryEvent(&handlers, &TDialogHandlers::CloseQuery));
    dialog->SetOnClose(TCloseEvent(&handlers, &TDialogHandlers::Close));
  }
  // Runs `step` each time the modal loop waits for input, until it returns false.
  void WhileWaiting(std::function<bool()> step) { Headless().SetIdleHandler(std::move(step)); }

  TForm* main = nullptr;
  TForm* dialog = nullptr;
  TDialogHandlers handlers;
};

TEST_F(ModalTest, ReturnsTheResultAHandlerSetFromQueuedInput) {
  bool mainEnabledMeanwhile = true;
  bool dialogActiveMeanwhile = false;
  WhileWaiting([&, done = false]() mutable {
    if (done) return false;
    done = true;
    mainEnabledMeanwhile = IsWindowEnabled(main->Handle());
    dialogActiveMeanwhile = GetActiveWindow() == dialog->Handle();
    Headless().InjectKeyPress(VK_RETURN);
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(dialogActiveMeanwhile);
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("query", "close"));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  EXPECT_EQ(GetActiveWindow(), main->Handle());
  EXPECT_EQ(dialog->ModalResult(), mrOk);
}

TEST_F(ModalTest, CloseQueryCanKeepTheModalFormOpen) {
  handlers.Refusals = 1;
  Headless().InjectKeyPress('N');  // refused: the loop goes on
  Headless().InjectKeyPress(VK_RETURN);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("query", "query", "close"));
}

TEST_F(ModalTest, ClosingTheModalFormCancels) {
  WhileWaiting([&, done = false]() mutable {
    if (done) return false;
    done = true;
    dialog->Close();
    // The loop waits for a message: give it one, so it looks at ModalResult again.
    PostMessage(dialog->Handle(), WM_NULL, 0, 0);
    Headless().Wake();
    return true;
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(ModalTest, LeavesDisabledWhatWasDisabledBeforeAndRefusesAVisibleForm) {
  TForm* tool = NewForm("tool");
  tool->SetLeft(600);
  tool->Show();
  AppPump();
  tool->SetEnabled(false);
  main->SetFocus();
  Headless().InjectKeyPress(VK_RETURN);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(IsWindowEnabled(tool->Handle()));
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  dialog->Show();
  EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}

}  // namespace
}  // namespace forms_test
