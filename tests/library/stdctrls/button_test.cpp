// Push buttons, check boxes and radio buttons on a shown form, driven by real clicks and keys.
#include "library/stdctrls/button.h"

#include <gmock/gmock.h>

#include "library/stdctrls/check_box.h"
#include "library/stdctrls/radio_button.h"
#include "platform/controls/button/button.h"
#include "tests/library/stdctrls/standard_controls_fixture.h"

namespace standard_controls_test {
namespace {

using ::testing::ElementsAre;

// Adds helpers for controls that report their clicks and for reading the button type from the live
// window.
class ButtonTest : public StandardControlsTest {
 protected:
  // The controls made here share one recorder, so its log shows the order of clicks across
  // controls, each entry led by the control's name.
  template <typename T>
  T* AddWithClick(const std::string& name, const std::string& caption, const TRect& bounds) {
    T* control = Add<T>(name, bounds);
    control->SetCaption(caption);
    control->SetOnClick(TNotifyEvent(events, &TEventRecorder::Click));
    return control;
  }
  static DWORD Kind(TWinControl* control) {
    // The mask cuts off flags such as BS_LEFTTEXT, so the result can be compared with a single
    // type.
    return static_cast<DWORD>(GetWindowLong(control->Handle(), GWL_STYLE)) & BS_TYPEMASK;
  }
};

TEST_F(ButtonTest, DefaultsAndStyles) {
  // The first three controls have no owner or parent, so their defaults are read without a form
  // around them.
  TButton button(nullptr);
  EXPECT_EQ(button.Width(), 75);
  EXPECT_EQ(button.Height(), 25);
  EXPECT_TRUE(button.TabStop());
  TCheckBox check(nullptr);
  EXPECT_EQ(check.Width(), 97);
  EXPECT_EQ(check.Height(), 17);
  EXPECT_TRUE(check.TabStop());
  EXPECT_EQ(check.Alignment(), taRightJustify);
  TRadioButton radio(nullptr);
  EXPECT_EQ(radio.Width(), 113);
  EXPECT_EQ(radio.Height(), 17);
  EXPECT_FALSE(radio.TabStop()) << "only a checked radio button is a tab stop";

  auto* box = Add<TCheckBox>("Check1", Bounds(8, 8, 97, 17));
  // BS_3STATE and BS_RADIOBUTTON are the types that do not change their check by themselves, so
  // toggling and exclusiveness are up to the library.
  EXPECT_EQ(Kind(box), BS_3STATE);
  EXPECT_EQ(GetWindowLong(box->Handle(), GWL_STYLE) & BS_LEFTTEXT, 0);
  box->SetAlignment(taLeftJustify);
  EXPECT_NE(GetWindowLong(box->Handle(), GWL_STYLE) & BS_LEFTTEXT, 0) << "made again with the text on the left";
  EXPECT_EQ(Kind(Add<TRadioButton>("Radio1", Bounds(8, 30, 113, 17))), BS_RADIOBUTTON);
  auto* ok = Add<TButton>("Ok", Bounds(8, 60, 75, 25));
  EXPECT_EQ(Kind(ok), BS_PUSHBUTTON);
}

TEST_F(ButtonTest, CheckBoxTogglesByMouseAndSpaceWithOneClickPerChange) {
  auto* box = AddWithClick<TCheckBox>("Check1", "&Check", Bounds(8, 8, 97, 17));
  AppPump();
  AppClick(ScreenPoint(box, 6, 8));
  EXPECT_TRUE(box->Checked());
  // Asks the window as well as the property, since the two hold the state separately.
  EXPECT_EQ(SendMessage(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(box->Focused());
  AppPress(VK_SPACE);
  EXPECT_FALSE(box->Checked());
  // One entry for the mouse and one for Space.
  EXPECT_EQ(events->Log.size(), 2u);

  // The program's changes fire OnClick too, but only real ones.
  box->SetChecked(true);
  // Repeats the current state, so the count rises from 2 to 3 over both calls.
  box->SetChecked(true);
  EXPECT_EQ(events->Log.size(), 3u);
  box->SetState(cbUnchecked);
  EXPECT_EQ(events->Log.size(), 4u);

  // With AllowGrayed the user goes through the greyed state.
  box->SetAllowGrayed(true);
  // The box starts unchecked, so three presses go round the full cycle and add three entries, from
  // 4 to 7.
  const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked};
  for (TCheckBoxState state : expected) {
    AppPress(VK_SPACE);
    EXPECT_EQ(box->State(), state);
  }
  EXPECT_EQ(events->Log.size(), 7u);

  // The state survives a new window.
  box->SetState(cbGrayed);
  // Changing the alignment makes the window again, so the next message goes to a new handle and
  // shows that the greyed state was carried over.
  box->SetAlignment(taLeftJustify);
  EXPECT_EQ(SendMessage(box->Handle(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
}

TEST_F(ButtonTest, CheckBoxMnemonicFocusesAndToggles) {
  auto* button = Add<TButton>("Button1", Bounds(200, 8, 75, 25));
  auto* box = AddWithClick<TCheckBox>("Check1", "&Check", Bounds(8, 8, 97, 17));
  // Puts the focus elsewhere first, so that the later check proves the mnemonic moved it.
  button->SetFocus();
  AppPump();
  AppPress('C', backend::kModAlt);
  EXPECT_TRUE(box->Focused());
  EXPECT_TRUE(box->Checked());
  EXPECT_THAT(events->Log, ElementsAre("Check1: Click"));
  box->SetEnabled(false);
  AppPress('C', backend::kModAlt);
  // A working mnemonic would have cleared the check.
  EXPECT_TRUE(box->Checked()) << "a disabled check box has no mnemonic";
}

TEST_F(ButtonTest, RadioButtonsOfOneParentAreExclusive) {
  auto* a = AddWithClick<TRadioButton>("RadioA", "&Alpha", Bounds(8, 8, 113, 17));
  auto* b = AddWithClick<TRadioButton>("RadioB", "&Beta", Bounds(8, 30, 113, 17));
  auto* c = AddWithClick<TRadioButton>("RadioC", "&Gamma", Bounds(8, 52, 113, 17));
  // One in another parent is not touched.
  auto* panel = Add<TTestRoot>("Panel1", Bounds(200, 8, 150, 100));
  // Owned by the form like the others but placed on the panel, which shows that the group is
  // formed by parent and not by owner. It has no OnClick, so checking it leaves no entry.
  auto* elsewhere = new TRadioButton(form);
  elsewhere->SetParent(panel);
  elsewhere->SetChecked(true);
  // Checking from code fires OnClick too, which accounts for the first entry in the final log.
  a->SetChecked(true);
  AppPump();
  AppClick(ScreenPoint(b, 6, 8));
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(c->Checked());
  EXPECT_TRUE(elsewhere->Checked());
  EXPECT_EQ(SendMessage(a->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(b->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  // The tab stop moves along with the check from RadioA to RadioB.
  EXPECT_TRUE(b->TabStop());
  EXPECT_FALSE(a->TabStop());
  // Clicking the checked one again changes nothing and fires nothing.
  AppClick(ScreenPoint(b, 6, 8));
  // G is the mnemonic of the caption Gamma, which belongs to RadioC.
  AppPress('G', backend::kModAlt);
  EXPECT_TRUE(c->Focused());
  EXPECT_TRUE(c->Checked());
  EXPECT_FALSE(b->Checked());
  // Four actions give three entries, because the second click on RadioB changed nothing.
  EXPECT_THAT(events->Log, ElementsAre("RadioA: Click", "RadioB: Click", "RadioC: Click"));
}

TEST_F(ButtonTest, ReturnClicksTheDefaultButtonAndEscapeTheCancelButton) {
  auto* box = Add<TCheckBox>("Check1", Bounds(8, 8, 97, 17));
  auto* ok = AddWithClick<TButton>("Ok", "OK", Bounds(200, 8, 75, 25));
  auto* cancel = AddWithClick<TButton>("Cancel", "Cancel", Bounds(200, 40, 75, 25));
  auto* other = AddWithClick<TButton>("Other", "&Other", Bounds(200, 72, 75, 25));
  ok->SetDefault(true);
  cancel->SetCancel(true);
  // A check box holds the focus, so Return and Escape have to find their buttons by the Default
  // and Cancel settings.
  box->SetFocus();
  AppPump();
  EXPECT_EQ(Kind(ok), BS_DEFPUSHBUTTON) << "no other button has the focus";

  AppPress(VK_RETURN);
  AppPress(VK_ESCAPE);
  EXPECT_THAT(events->Log, ElementsAre("Ok: Click", "Cancel: Click"));

  // A focused button takes over the default frame and Return.
  events->Log.clear();
  other->SetFocus();
  AppPump();
  // The frame is a matter of window style: Ok loses it while Other has the focus and gets it back
  // below, though its Default setting is not touched.
  EXPECT_EQ(Kind(ok), BS_PUSHBUTTON);
  EXPECT_EQ(Kind(other), BS_DEFPUSHBUTTON);
  AppPress(VK_RETURN);
  EXPECT_THAT(events->Log, ElementsAre("Other: Click"));
  box->SetFocus();
  AppPump();
  EXPECT_EQ(Kind(ok), BS_DEFPUSHBUTTON);
  EXPECT_EQ(Kind(other), BS_PUSHBUTTON);

  // The mnemonic clicks without moving the focus; a disabled default button ignores Return.
  events->Log.clear();
  // The caption OK has no ampersand, so the letter belongs to Other alone.
  AppPress('O', backend::kModAlt);
  ok->SetEnabled(false);
  AppPress(VK_RETURN);
  // The single entry covers both presses: Return on the disabled default button added nothing.
  EXPECT_THAT(events->Log, ElementsAre("Other: Click"));
  EXPECT_TRUE(box->Focused());
}

TEST_F(ButtonTest, ModalResultEndsShowModal) {
  form->Hide();
  auto* dialog = new TForm(Application);
  dialog->SetName("Dialog");
  dialog->SetBounds(150, 150, 300, 200);
  auto* ok = new TButton(dialog);
  ok->SetName("Ok");
  ok->SetParent(dialog);
  ok->SetBounds(10, 10, 75, 25);
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  auto* cancel = new TButton(dialog);
  cancel->SetName("Cancel");
  cancel->SetParent(dialog);
  cancel->SetBounds(100, 10, 75, 25);
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);

  struct Step {
    unsigned key;
    TModalResult result;
  };
  for (const Step& step : {Step{VK_RETURN, mrOk}, Step{VK_ESCAPE, mrCancel}}) {
    // ShowModal blocks until the dialog ends, so the key has to be waiting in the queue before the
    // call.
    Headless().InjectKeyPress(step.key);
    EXPECT_EQ(dialog->ShowModal(), step.result);
    // The dialog is hidden and not destroyed, so the next round can show the same object again.
    EXPECT_FALSE(dialog->Visible());
  }
  // A click does it too.
  ok->HandleNeeded();
  const POINT centre = Centre(ok);
  Headless().InjectClick(centre.x, centre.y);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
}

}  // namespace
}  // namespace standard_controls_test
