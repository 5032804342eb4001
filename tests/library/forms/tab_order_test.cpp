// Tab and Shift+Tab move the focus through the form's controls in tab order, into and out of
// nested containers, past controls that cannot take it; WM_NEXTDLGCTL does the same.
#include <gmock/gmock.h>

#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

class TabOrderTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    form = NewForm("form");
    last = NewEdit(form, "Last", 10, 200);
    first = NewEdit(form, "First", 10, 10);
    panel = NewPanel(form, "Panel", Rect(10, 40, 300, 150));
    inner2 = NewEdit(panel, "Inner2", 10, 60);
    inner1 = NewEdit(panel, "Inner1", 10, 10);
    TFocusEdit* disabled = NewEdit(panel, "Disabled", 150, 10);
    disabled->SetEnabled(false);
    TFocusEdit* noStop = NewEdit(panel, "NoStop", 150, 60);
    noStop->SetTabStop(false);
    // Creation order is not tab order.
    first->SetTabOrder(0);
    panel->SetTabOrder(1);
    last->SetTabOrder(2);
    inner1->SetTabOrder(0);
    form->Show();
    AppPump();
  }

  std::string FocusedName() {
    TWinControl* focused = FindControl(GetFocus());
    return focused ? focused->Name() : "(none)";
  }

  TForm* form = nullptr;
  TFocusEdit* first = nullptr;
  TFocusEdit* last = nullptr;
  TTestPanel* panel = nullptr;
  TFocusEdit* inner1 = nullptr;
  TFocusEdit* inner2 = nullptr;
};

TEST_F(TabOrderTest, TabAndShiftTabWalkTheTabOrderAcrossTheContainer) {
  ASSERT_EQ(FocusedName(), "First");
  std::vector<std::string> forward;
  for (int i = 0; i < 4; ++i) {
    AppPress(VK_TAB);
    forward.push_back(FocusedName());
  }
  EXPECT_THAT(forward, ::testing::ElementsAre("Inner1", "Inner2", "Last", "First"));
  std::vector<std::string> backward;
  for (int i = 0; i < 4; ++i) {
    AppPress(VK_TAB, backend::kModShift);
    backward.push_back(FocusedName());
  }
  EXPECT_THAT(backward, ::testing::ElementsAre("Last", "Inner2", "Inner1", "First"));
  // The Tab never reached the edits as a character.
  EXPECT_EQ(first->Text(), "First");
}

TEST_F(TabOrderTest, NextDialogControlMessageMovesLikeTab) {
  PostMessage(form->Handle(), WM_NEXTDLGCTL, 0, 0);
  AppPump();
  EXPECT_EQ(FocusedName(), "Inner1");
  PostMessage(form->Handle(), WM_NEXTDLGCTL, 1, 0);
  PostMessage(form->Handle(), WM_NEXTDLGCTL, 1, 0);
  AppPump();
  EXPECT_EQ(FocusedName(), "Last");
  PostMessage(form->Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(inner2->Handle()), 1);
  AppPump();
  EXPECT_EQ(FocusedName(), "Inner2");
}

TEST_F(TabOrderTest, ArrowsMoveAmongSiblingsOfControlsThatDoNotWantThem) {
  // Edits want the arrows for their caret: they keep them.
  inner1->SetFocus();
  AppPress(VK_DOWN);
  EXPECT_EQ(FocusedName(), "Inner1");
  std::vector<TWinControl*> order;
  panel->GetTabOrderList(order);
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], inner1);
  EXPECT_EQ(order[1], inner2);
  EXPECT_EQ(form->FindNextControl(inner2, true, true, false), last);
  EXPECT_EQ(panel->FindNextControl(inner2, true, false, true), order[3]) << "without tab stops: NoStop";
}

}  // namespace
}  // namespace forms_test
