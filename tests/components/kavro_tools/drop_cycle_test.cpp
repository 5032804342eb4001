// The drop cycle: placement, modal and modeless drops with their events, toggling, and the keys.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;

// Places edits by screen position and ends modal drops. A modal DropDown does not return before
// its form closes, so the closing has to be arranged beforehand and run from inside the loop.
class DropCycleTest : public DropEditTest {
 protected:
  // An edit 21 pixels high whose top-left corner is at `screen`.
  TProbeDropEdit* EditAtScreen(POINT screen) {
    // Bounds are relative to the form's client area, so its screen origin is taken off: with an
    // origin of 8, a screen x of 100 becomes 92.
    const TPoint origin = form->ClientOrigin();
    TProbeDropEdit* edit = NewEdit(Bounds(screen.x - origin.X, screen.y - origin.Y, 121, 21));
    // AutoSize goes off before the height is set, so that the edit keeps the 21 pixels on which
    // the expected drop positions rest.
    edit->SetAutoSize(false);
    edit->SetHeight(21);
    return edit;
  }
  // Closes `drop` from the modal loop once it is up.
  void CloseWhenShown(TForm* drop) {
    // Returns false while the form is not yet visible, and again after the one close. The flag
    // lives in the mutable lambda, so each call of this helper starts afresh. The handler keeps a
    // pointer to the form, so the tests remove it once the drop is over.
    Headless().SetIdleHandler([this, drop, done = false]() mutable {
      if (done || !drop->Visible()) return false;
      done = true;
      drop->Close();
      Headless().InjectMouseMove(1, 1);  // wakes the loop
      return true;
    });
  }
};

TEST_F(DropCycleTest, TheFormOpensBelowTheEditOrAboveItWithoutRoom) {
  struct Case {
    POINT edit;
    int dropLeft, dropTop, fixedLeft, fixedTop;
    TPoint expected;
  };
  // Below the edit, the form's left is 100 + 3 and its top 200 + 21 - 1 = 220, one pixel over the
  // edit's bottom. Near the right edge the left is first held to 1024 - 150 and then moved by 3,
  // giving 877; above the edit the top is 700 - 124 - 1 = 575. An edit at -20 is held to 0 and
  // gives 3. A fixed position counts only when both values are set; with one left at -1 the usual
  // place is used.
  const Case cases[] = {
      {{100, 200}, -1, -1, -1, -1, {103, 220}}, {{950, 700}, -1, -1, -1, -1, {1024 - 150 + 3, 700 - 124 - 1}},
      {{-20, 200}, -1, -1, -1, -1, {3, 220}},   {{100, 200}, 10, 20, -1, -1, {10, 20}},
      {{100, 200}, 10, -1, -1, -1, {103, 220}}, {{100, 200}, -1, 20, -1, -1, {103, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edit.x << "," << c.edit.y << " fixed " << c.dropLeft << "," << c.dropTop);
    TProbeDropEdit* edit = EditAtScreen(c.edit);
    // A modeless drop returns with the form still up, so its position can be read.
    edit->SetDropModal(false);
    edit->SetDropPosLeft(c.dropLeft);
    edit->SetDropPosTop(c.dropTop);
    TForm* drop = NewDropForm(150, 124);
    events->Supply = drop;
    edit->DropDown(nullptr);
    AppPump();
    EXPECT_TRUE(edit->IsDropped());
    EXPECT_EQ(TPoint(drop->Left(), drop->Top()), c.expected);
    EXPECT_EQ(drop->Width(), 150);
    EXPECT_EQ(drop->Height(), 124);
    edit->CloseForm();
    AppPump();
    EXPECT_FALSE(edit->IsDropped());
    // DestroyIt is not set here, so the form outlives both its close and the edit, and the test
    // frees it.
    delete edit;
    delete drop;
  }
}

TEST_F(DropCycleTest, AModalDropShowsAfterItClosedAModelessOneAtOnce) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  // Must come before DropDown, which stays in the modal loop until this handler closes the form.
  CloseWhenShown(drop);
  edit->DropDown(nullptr);
  // OnFormShow fires only after the modal loop has ended, hence after OnFormClose. A handler that
  // expects a visible form there gets one only from a modeless drop.
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormClose Edit1", "FormShow Edit1"));
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_EQ(edit->SubForm(), nullptr);
  Headless().SetIdleHandler(nullptr);

  events->Log.clear();
  edit->SetDropModal(false);
  // The same form serves again, since closing it did not free it.
  edit->DropDown(nullptr);
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormShow Edit1"));
  EXPECT_TRUE(edit->IsDropped());
  drop->Close();
  AppPump();
  // The log was not cleared after the drop, so the close adds one entry to the two already there.
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormShow Edit1", "FormClose Edit1"));
}

TEST_F(DropCycleTest, AModalDropFromTheButtonRunsInsideThePress) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  CloseWhenShown(drop);
  // The modal loop runs while the press is still being handled, so this call comes back only after
  // the form has closed.
  AppClick(OnDropButton(edit));
  Headless().SetIdleHandler(nullptr);
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormClose Edit1", "FormShow Edit1"));
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Down()) << "the release after the modal loop raises the button";
  EXPECT_EQ(GetCapture(), nullptr);
  events->Log.clear();
  // If the button still held the mouse capture, this click would go to it and not to the edit.
  AppClick(ScreenOf(edit, 5, 5));
  EXPECT_TRUE(events->Log.empty()) << "the edit takes clicks as before";
  EXPECT_TRUE(edit->Focused());
}

TEST_F(DropCycleTest, ASecondPressClosesAndAnOwnedFormIsFreed) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  TForm* drop = NewDropForm(150, 124);
  // The guard tells whether the form still exists without touching the pointer, which is dangling
  // once the form is freed.
  TControlGuard dropAlive(drop);
  events->Supply = drop;
  events->DestroyIt = true;
  AppClick(OnDropButton(edit));
  EXPECT_TRUE(edit->IsDropped());
  EXPECT_TRUE(edit->DestroyOnClose());
  // The press finds a form up and closes it. The log below has a single WantForm, so it does not
  // close and then drop again.
  AppClick(OnDropButton(edit));
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_FALSE(dropAlive.Alive()) << "DestroyOnClose: the close frees the form";
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormShow Edit1", "FormClose Edit1"));
}

TEST_F(DropCycleTest, TheEditTakesOverOnCloseAndFreesAnOwnedFormWithItself) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  TForm* kept = NewDropForm(150, 124);
  // Set before the drop, so the edit finds a handler already there and puts its own in its place.
  kept->SetOnClose(TCloseEvent(events, &TEditEvents::FormCloseAction));
  TControlGuard keptAlive(kept);
  events->Supply = kept;
  edit->DropDown(nullptr);
  kept->Close();
  AppPump();
  EXPECT_THAT(events->Log, ElementsAre("WantForm Edit1", "FormShow Edit1", "FormClose Edit1"))
      << "the form's own OnClose is replaced";
  // Dropped again so that the edit is deleted while the form is up. What happens to the form then
  // depends on DestroyIt: off here, on in the second half.
  edit->DropDown(nullptr);
  delete edit;
  EXPECT_TRUE(keptAlive.Alive()) << "a form the application keeps survives the edit";

  edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  TForm* owned = NewDropForm(150, 124);
  TControlGuard ownedAlive(owned);
  events->Supply = owned;
  events->DestroyIt = true;
  edit->DropDown(nullptr);
  delete edit;
  EXPECT_FALSE(ownedAlive.Alive());
}

TEST_F(DropCycleTest, ButtonStayDownHoldsTheButtonWhileTheFormIsUp) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  edit->SetButtonStayDown(true);
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  AppClick(OnDropButton(edit));
  // The click has already released the mouse, so it is the open form that keeps the button down.
  EXPECT_TRUE(edit->DropButton()->Down());
  drop->Close();
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Down());
  EXPECT_TRUE(edit->ButtonStayDown());

  // With no form supplied there is no later close that could raise the button, and the property
  // itself is cleared.
  events->Supply = nullptr;
  AppClick(OnDropButton(edit));
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_FALSE(edit->ButtonStayDown()) << "a drop without a form switches it off";
  EXPECT_FALSE(edit->DropButton()->Down());
}

TEST_F(DropCycleTest, ClickHandlersReplaceTheDropButAltDownStillDrops) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  Headless().InjectClick(OnDropButton(edit).x, OnDropButton(edit).y, backend::MouseButton::Right);
  AppPump();
  EXPECT_TRUE(events->Log.empty()) << "an unassigned right click does nothing";
  edit->SetOnButtonClick(TNotifyEvent(events, &TEditEvents::ButtonClick));
  edit->SetOnButtonRClick(TNotifyEvent(events, &TEditEvents::ButtonRClick));
  // With OnButtonClick assigned, a left click fires only that event: no WantForm appears in the
  // log.
  AppClick(OnDropButton(edit));
  Headless().InjectClick(OnDropButton(edit).x, OnDropButton(edit).y, backend::MouseButton::Right);
  AppPump();
  EXPECT_THAT(events->Log, ElementsAre("ButtonClick Edit1", "ButtonRClick Edit1"));
  EXPECT_FALSE(edit->IsDropped());
  edit->SetFocus();
  // The key does not go through the button's click, so the assigned handler does not stand in its
  // way.
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_TRUE(edit->IsDropped());
}

TEST_F(DropCycleTest, TheKeyboardTable) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  edit->SetDropModal(false);
  edit->SetOnSpinUpClick(TNotifyEvent(events, &TEditEvents::SpinUp));
  edit->SetOnSpinDnClick(TNotifyEvent(events, &TEditEvents::SpinDn));
  edit->SetOnKeyDown(TKeyEvent(events, &TEditEvents::KeyDown));
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  edit->SetFocus();
  AppPump();

  // OnKeyDown comes first in each row's log, before any spin or drop. A keyAfter of 0 means the
  // edit used the key up; otherwise the key goes on unchanged.
  struct Case {
    const char* name;
    bool spinOnArrows;
    TDEDropDownOn dropOn;
    unsigned vk, modifiers;
    std::vector<std::string> log;
    bool dropped;
    WORD keyAfter;
  };
  // Ctrl and Shift do not keep an arrow from spinning. For Alt+Down the drop comes before the
  // spin: with DropOnAltArrow set it opens the form even when spinning is on, and without it the
  // key spins like a plain Down. F4 depends on the same trigger.
  const Case cases[] = {
      {"up, no spin", false, {DropOnAltArrow}, VK_UP, 0, {"KeyDown 38"}, false, VK_UP},
      {"up, spin", true, {DropOnAltArrow}, VK_UP, 0, {"KeyDown 38", "SpinUp Edit1"}, false, 0},
      {"ctrl up, spin", true, {DropOnAltArrow}, VK_UP, backend::kModCtrl, {"KeyDown 38", "SpinUp Edit1"}, false, 0},
      {"down, spin", true, {DropOnAltArrow}, VK_DOWN, backend::kModShift, {"KeyDown 40", "SpinDn Edit1"}, false, 0},
      {"down, no spin", false, {DropOnAltArrow}, VK_DOWN, 0, {"KeyDown 40"}, false, VK_DOWN},
      {"alt down drops, spin",
       true,
       {DropOnAltArrow},
       VK_DOWN,
       backend::kModAlt,
       {"KeyDown 40", "WantForm Edit1", "FormShow Edit1"},
       true,
       0},
      {"alt down without the trigger spins",
       true,
       {},
       VK_DOWN,
       backend::kModAlt,
       {"KeyDown 40", "SpinDn Edit1"},
       false,
       0},
      {"alt down without the trigger, no spin", false, {}, VK_DOWN, backend::kModAlt, {"KeyDown 40"}, false, VK_DOWN},
      {"f4 drops", false, {DropOnAltArrow}, VK_F4, 0, {"KeyDown 115", "WantForm Edit1", "FormShow Edit1"}, true, 0},
      {"f4 without the trigger", false, {}, VK_F4, 0, {"KeyDown 115"}, false, VK_F4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->Log.clear();
    // One edit serves all rows, so each row sets both properties and owes nothing to the row
    // before.
    edit->SetSpinOnArrowKeys(c.spinOnArrows);
    edit->SetDropDownOn(c.dropOn);
    AppPress(c.vk, c.modifiers);
    EXPECT_EQ(events->Log, c.log);
    EXPECT_EQ(edit->IsDropped(), c.dropped);
    EXPECT_EQ(edit->LastKeyAfterKeyDown, c.keyAfter);
    // Closes the form again, as the next row has to start with nothing dropped. The focus is put
    // back on the edit first, so that the key reaches it and not the form.
    if (edit->IsDropped()) {
      events->Log.clear();
      edit->SetFocus();
      AppPress(VK_DOWN, backend::kModAlt);
      EXPECT_FALSE(edit->IsDropped()) << "Alt+Down closes what is dropped";
      EXPECT_THAT(events->Log, ElementsAre("KeyDown 40", "FormClose Edit1"));
    }
  }

  // The last row left the triggers empty, so Alt+Down and F4 are allowed again before F4 is tried
  // as a closing key.
  edit->SetDropDownOn({DropOnAltArrow});
  edit->DropDown(nullptr);
  ASSERT_TRUE(edit->IsDropped());
  edit->SetFocus();
  AppPress(VK_F4);
  EXPECT_FALSE(edit->IsDropped()) << "F4 closes what is dropped";

  edit->DropDown(nullptr);
  ASSERT_TRUE(edit->IsDropped());
  edit->SetFocus();
  AppPress(VK_ESCAPE);
  EXPECT_FALSE(edit->IsDropped());
  // Unlike the other keys that open or close the form, Escape is not set to 0.
  EXPECT_EQ(edit->LastKeyAfterKeyDown, VK_ESCAPE) << "Escape goes on after closing";
}

TEST_F(DropCycleTest, UpWithSpinStepsLeavesTheCaretWhereItWas) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 60));
  edit->SetAutoSize(false);
  edit->SetHeight(60);
  // Six characters with the line break counted as two, so position 6 is the end of the second line
  // and Up has a line to go to.
  edit->SetText("ab\r\ncd");
  edit->SetFocus();
  AppPump();
  edit->SetSelStart(6);
  AppPress(VK_UP);
  EXPECT_LT(edit->SelStart(), 6) << "without spinning the edit moves the caret up";
  edit->SetSpinOnArrowKeys(true);
  // The first Up moved the caret, so it is put back at 6 before the second try. No spin handler is
  // assigned in this test: the key is kept from the edit all the same.
  edit->SetSelStart(6);
  AppPress(VK_UP);
  EXPECT_EQ(edit->SelStart(), 6);
}

TEST_F(DropCycleTest, EnteringTheEditDropsWhenAskedTo) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 21));
  TProbeDropEdit* other = NewEdit(Bounds(10, 50, 121, 21));
  edit->SetDropModal(false);
  edit->SetDropDownOn({DropOnGetFocus});
  TForm* drop = NewDropForm(150, 124);
  events->Supply = drop;
  // The focus starts on the other edit, so that the next SetFocus really enters this one.
  other->SetFocus();
  AppPump();
  edit->SetFocus();
  AppPump();
  EXPECT_TRUE(edit->IsDropped());
  drop->Close();
  other->SetFocus();
  // Only the button is disabled. The edit can still take the focus, but entering it no longer even
  // asks for a form.
  edit->DropButton()->SetEnabled(false);
  events->Log.clear();
  edit->SetFocus();
  AppPump();
  EXPECT_TRUE(events->Log.empty()) << "a disabled drop button keeps the focus from dropping";
}

}  // namespace
}  // namespace kavro_tools_test
