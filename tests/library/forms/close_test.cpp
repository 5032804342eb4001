// Closing forms: OnCloseQuery may refuse, OnClose chooses what happens (hide, free, nothing), a
// form freed by caFree goes only after its handlers have returned, and closing the main form ends
// the application.
#include <gmock/gmock.h>

#include "library/controls/control_guard.h"
#include "library/forms/screen.h"
#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

struct TCloseHandlers : TObject {
  bool Allow = true;
  TCloseAction Action = caHide;
  std::vector<std::string> Calls;
  TCustomForm* Form = nullptr;
  void CloseQuery(TObject*, bool& CanClose) {
    Calls.push_back("query");
    CanClose = Allow;
  }
  void Close(TObject*, TCloseAction& A) {
    Calls.push_back("close " + std::to_string(A));
    A = Action;
    // The form is whole while its handler runs, whatever it asks for.
    Calls.push_back("caption " + Form->Caption());
  }
  void Destroy(TObject*) { Calls.push_back("destroy"); }
};

class CloseTest : public FormsTest {
 protected:
  TForm* ShownForm() {
    TForm* form = NewForm("form");
    form->SetCaption("Closing");
    handlers.Form = form;
    form->SetOnCloseQuery(TCloseQueryEvent(&handlers, &TCloseHandlers::CloseQuery));
    form->SetOnClose(TCloseEvent(&handlers, &TCloseHandlers::Close));
    form->Show();
    AppPump();
    return form;
  }
  TCloseHandlers handlers;
};

TEST_F(CloseTest, CloseActionsDecideWhatHappens) {
  struct Case {
    bool allow;
    TCloseAction action;
    std::vector<std::string> calls;
    bool visible;
  };
  const Case cases[] = {
      {false, caHide, {"query"}, true},
      {true, caNone, {"query", "close 1", "caption Closing"}, true},
      {true, caHide, {"query", "close 1", "caption Closing"}, false},
  };
  for (const Case& c : cases) {
    TForm* form = ShownForm();
    handlers.Calls.clear();
    handlers.Allow = c.allow;
    handlers.Action = c.action;
    PostMessage(form->Handle(), WM_CLOSE, 0, 0);
    AppPump();
    EXPECT_EQ(handlers.Calls, c.calls) << "action " << c.action << ", allowed " << c.allow;
    EXPECT_EQ(form->Visible(), c.visible) << "action " << c.action << ", allowed " << c.allow;
    EXPECT_EQ(IsWindowVisible(form->Handle()) != 0, c.visible);
    delete form;
  }
}

TEST_F(CloseTest, CaFreeFreesTheFormAfterItsHandlersReturn) {
  TForm* form = ShownForm();
  NewEdit(form, "Edit1", 10, 10)->SetFocus();
  form->SetOnDestroy(TNotifyEvent(&handlers, &TCloseHandlers::Destroy));
  handlers.Action = caFree;
  const int forms = Screen->FormCount();
  TControlGuard guard(form);
  form->Close();
  ASSERT_TRUE(guard.Alive()) << "freed only once the messages before it are handled";
  EXPECT_THAT(handlers.Calls, ::testing::ElementsAre("query", "close 1", "caption Closing"));
  AppPump();
  EXPECT_FALSE(guard.Alive());
  EXPECT_EQ(handlers.Calls.back(), "destroy");
  EXPECT_EQ(Screen->FormCount(), forms - 1);
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Screen->ActiveControl(), nullptr);
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST_F(CloseTest, ClosingTheMainFormEndsTheApplication) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  EXPECT_EQ(Application->MainForm(), main);
  TForm* second = nullptr;
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), main);
  // Once Run shows the main form, a click on its close request ends the loop.
  WhenIdle([&](HWND) {
    PostMessage(main->Handle(), WM_CLOSE, 0, 0);
    Headless().Wake();  // the loop waits for the backend: it must look at the queue again
  });
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(main->Visible());
  delete main;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
}  // namespace forms_test
