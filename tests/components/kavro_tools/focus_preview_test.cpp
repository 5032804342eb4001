// The caret and selection on entry, and the design-time preview of the drop.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

// A drop edit that supplies its form itself, as a derived control does in the designer.
class TPreviewDropEdit : public TProbeDropEdit {
  KAVRO_CLASS(TPreviewDropEdit, TProbeDropEdit)

 public:
  using TProbeDropEdit::TProbeDropEdit;
  TForm* Supplied = nullptr;

 protected:
  // Replaces the inherited method without calling it, so these edits leave no "WantForm" entry in
  // the log.
  void WantForm() override {
    // A call while the form is down closes it and leaves FSubForm as it is, so a second request
    // does not drop the form again.
    if (IsDropped()) {
      CloseForm();
      return;
    }
    FSubForm = Supplied;
  }
};

KAVRO_IMPLEMENT_CLASS(TPreviewDropEdit)

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;

using FocusPreviewTest = DropEditTest;

// Shift+Left reveals the caret, which SelStart cannot do for a full selection. With the caret at
// the end, 5 selected characters shrink to 4; at the start it cannot move and 5 remain. Without
// AutoSelect nothing is selected on entry, so the key selects 1.
TEST_F(FocusPreviewTest, EnteringPlacesTheCaretAndSelectionByAutoSelectAndCaretAtEnd) {
  struct Case {
    bool autoSelect, caretAtEnd;
    int selStart, selLength;      // right after the focus
    int selLengthAfterShiftLeft;  // tells at which end the caret is
  };
  const Case cases[] = {
      {true, true, 0, 5, 4},
      {true, false, 0, 5, 5},
      {false, true, 5, 0, 1},
      {false, false, 2, 0, 1},
  };
  TProbeDropEdit* other = NewEdit(Bounds(10, 50, 121, 21));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoSelect << c.caretAtEnd);
    TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
    edit->SetText("hello");
    edit->SetAutoSelect(c.autoSelect);
    edit->SetCaretAtEnd(c.caretAtEnd);
    // Position 2 differs from both the start and the end of "hello", so the last case can tell a
    // caret that was kept from one that was moved.
    edit->SetSelStart(2);
    // The focus has to be elsewhere first, or the SetFocus below would not count as entering the
    // edit.
    other->SetFocus();
    AppPump();
    edit->SetFocus();
    AppPump();
    EXPECT_EQ(edit->SelStart(), c.selStart);
    EXPECT_EQ(edit->SelLength(), c.selLength);
    AppPress(VK_LEFT, backend::kModShift);
    EXPECT_EQ(edit->SelLength(), c.selLengthAfterShiftLeft);
    delete edit;
  }
}

TEST_F(FocusPreviewTest, InTheDesignerAClickOnTheStripDropsForOneAndAHalfSeconds) {
  auto* edit = new TPreviewDropEdit(form);
  edit->SetName("Preview1");
  edit->SetBounds(10, 10, 121, 21);
  edit->SetParent(form);
  edit->SetOnFormShow(TNotifyEvent(events, &TEditEvents::FormShow));
  edit->SetOnFormClose(TNotifyEvent(events, &TEditEvents::FormClose));
  edit->SetButtonStayDown(true);
  TForm* drop = NewDropForm(150, 124);
  // The guard answers whether the form still exists after the edit may have freed it; drop itself
  // must not be touched by then.
  TControlGuard dropAlive(drop);
  edit->Supplied = drop;
  AppPump();
  edit->SetDesigning(true);
  bool shown = false;
  // The click below does not return until the modal form has closed, so its visibility can only be
  // sampled from inside, while the loop is idle.
  Headless().SetIdleHandler([&] {
    if (drop->Visible()) shown = true;
    return false;
  });
  const DWORD start = GetTickCount();
  AppClick(ScreenOf(edit, edit->ClientWidth() - 2, 5));
  // The clock is virtual, which is why the elapsed time can be compared exactly and not within a
  // margin.
  const DWORD elapsed = GetTickCount() - start;
  // The handler holds references to locals of this test and must be gone before they are.
  Headless().SetIdleHandler(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(elapsed, 1500u) << "the preview timer closed the modal form";
  // The close is logged ahead of the show, and this order is part of what is tested.
  EXPECT_THAT(events->Log, ElementsAre("FormClose Preview1", "FormShow Preview1"));
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_FALSE(edit->DropButton()->Down());
  EXPECT_FALSE(edit->PreviewTimer());
  // The form's release is checked after another pump, not right after the click.
  AppPump();
  EXPECT_FALSE(dropAlive.Alive()) << "a form the override supplies is the edit's to free";
}

TEST_F(FocusPreviewTest, TheBaseClassBeepsAndExplainsInTheDesigner) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetButtonStayDown(true);
  Application->SetTitle("Designer");
  std::string caption;
  // Runs while the message box waits for input: it takes the caption, then presses Return, without
  // which the click below would not come back.
  WhenIdle([&](HWND box) {
    caption = GetWindowTextString(box);
    Headless().InjectKeyPress(VK_RETURN);
  });
  edit->SetDesigning(true);
  AppClick(ScreenOf(edit, edit->ClientWidth() - 2, 5));
  Headless().SetIdleHandler(nullptr);
  // Stops the test here when nothing beeped, since front() must not be called on an empty list.
  ASSERT_FALSE(Headless().Beeps().empty());
  EXPECT_EQ(Headless().Beeps().front(), 1u) << "the edit's beep comes before the message box";
  EXPECT_EQ(caption, "Designer");
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_FALSE(edit->ButtonStayDown()) << "no form was supplied";
}

TEST_F(FocusPreviewTest, AtRunTimeTheEdgesOfTheEditDropNothing) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetButtonShow(btnShowNo);
  // A form is on offer, so an edge click that did drop would show up as entries in the log checked
  // below.
  events->Supply = NewDropForm(150, 124);
  AppClick(ScreenOf(edit, edit->ClientWidth() - 1, 5));
  AppClick(ScreenOf(edit, 0, 5));
  EXPECT_TRUE(events->Log.empty());
  EXPECT_FALSE(edit->PreviewTimer());
}

}  // namespace
}  // namespace kavro_tools_test
