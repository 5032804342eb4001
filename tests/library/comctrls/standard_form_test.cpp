// A whole form with the standard controls, loaded from a description and run by the application:
// Tab through the nested containers in their own tab orders, and how the form looks.
#include <gtest/gtest.h>

#include "library/classes/class_registry.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/comctrls/page_control.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/extctrls/radio_group.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/combo_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/memo.h"
#include "library/streaming/form_loader.h"
#include "platform/backend/headless/png_io.h"
#include "platform/core/system/platform_extensions.h"
#include "tests/support/headless_test.h"

namespace {

// Edit1 comes before CheckBox1 but has the later TabOrder, so creation order and tab order can be
// told apart. ItemIndex counts from 0, so 4 checks 'Magenta'. The sheets give no bounds: the page
// control places them.
constexpr char kStandardForm[] = R"(object StandardForm: TForm
  Left = 40
  Top = 30
  Caption = 'Standard controls'
  ClientHeight = 330
  ClientWidth = 420
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 420
    Height = 49
    Align = alTop
    BevelInner = bvLowered
    BevelWidth = 2
    TabOrder = 0
    object Label1: TLabel
      Left = 12
      Top = 16
      Width = 38
      Height = 15
      Caption = '&Name:'
      FocusControl = Edit1
    end
    object Edit1: TEdit
      Left = 60
      Top = 12
      Width = 180
      Height = 23
      TabOrder = 1
      Text = 'Kavro'
    end
    object CheckBox1: TCheckBox
      Left = 256
      Top = 14
      Width = 140
      Height = 19
      Caption = '&Bold'
      Checked = True
      TabOrder = 0
    end
  end
  object CheckBox2: TCheckBox
    Left = 12
    Top = 60
    Width = 120
    Height = 19
    Caption = '&Visible'
    TabOrder = 1
  end
  object RadioGroup1: TRadioGroup
    Left = 12
    Top = 86
    Width = 190
    Height = 100
    Caption = 'Colour'
    Columns = 2
    ItemIndex = 4
    Items.Strings = (
      'Red'
      'Green'
      'Blue'
      'Cyan'
      'Magenta'
      'Yellow')
    TabOrder = 2
  end
  object PageControl1: TPageControl
    Left = 212
    Top = 60
    Width = 196
    Height = 226
    ActivePage = TabSheet1
    TabOrder = 3
    object TabSheet1: TTabSheet
      Caption = 'Notes'
      object Memo1: TMemo
        Left = 0
        Top = 0
        Width = 188
        Height = 196
        Align = alClient
        Lines.Strings = (
          'First line'
          'Second line')
        TabOrder = 0
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Log'
      object Memo2: TMemo
        Left = 0
        Top = 0
        Width = 188
        Height = 196
        Align = alClient
        TabOrder = 0
      end
    end
  end
  object Edit2: TEdit
    Left = 12
    Top = 200
    Width = 190
    Height = 23
    TabOrder = 4
  end
end
)";

// Each test gets an application of its own with the form loaded, shown and its messages handled,
// so a test starts from a settled form.
class StandardFormTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // SetUp runs for each test, but the static's initializer runs once per process, so the classes
    // are registered a single time. This has to come before the description is read, as the loader
    // looks classes up by name.
    static const bool registered = [] {
      RegisterExtCtrlsClasses();
      RegisterComCtrlsClasses();
      RegisterClasses({TLabel::StaticClass(), TEdit::StaticClass(), TCheckBox::StaticClass(), TMemo::StaticClass()});
      return true;
    }();
    (void)registered;
    // Application is a global, so the one found here is kept for TearDown to put back.
    FSavedApplication = Application;
    Application = new TApplication(nullptr);
    Application->Initialize();
    // The form is owned by the new application and is created empty; the next line fills it from
    // the text.
    form = new TForm(Application, TCreateNew{});
    ReadComponentFromText(form, kStandardForm);
    form->Show();
    AppPump();
  }
  void TearDown() override {
    // Deleting the application also frees the form it owns. The global points to a deleted object
    // until the next line restores it, and the base class is torn down last.
    delete Application;
    Application = FSavedApplication;
    HeadlessTest::TearDown();
  }
  // Messages are handled first, so what they paint is part of what is then presented.
  void AppPump() {
    Application->ProcessMessages();
    platform::PresentNow();
  }
  // Returns once the key's messages are handled, so the focus can be read straight away.
  void AppPress(unsigned vk, unsigned modifiers = 0) {
    Headless().InjectKeyPress(vk, modifiers);
    AppPump();
  }
  std::string FocusedName() {
    // A combo box's edit is a window of the platform's inside the library's control.
    HWND window = GetFocus();
    while (window && !FindControl(window)) window = GetParent(window);
    // The loop stopped at the nearest window that belongs to a control of the library, or at null
    // when no parent has one, which ends as "(none)".
    TWinControl* focused = FindControl(window);
    if (!focused) return "(none)";
    // The group's buttons have no names, so they are told apart by caption: the checked one reads
    // "RadioGroup1.Magenta".
    if (focused->Name().empty() && focused->Parent()) {
      return focused->Parent()->Name() + "." + focused->Caption();  // a radio group's button
    }
    return focused->Name();
  }

  TForm* form = nullptr;

 private:
  TApplication* FSavedApplication = nullptr;
};

TEST_F(StandardFormTest, TabGoesThroughEachContainerInItsOwnOrder) {
  // A combo box takes the focus in the platform's edit inside it.
  auto* combo = new TComboBox(form);
  combo->SetName("ComboBox1");
  // Placed below Edit2, which ends at 200 + 23 = 223. Added after the form was loaded, it comes
  // last in the tab order.
  combo->SetBounds(12, 234, 190, 23);
  combo->SetParent(form);
  AppPump();
  // The panel's check box has tab order 0 there, before the edit created ahead of it; the radio
  // group is one stop at its checked button; the page control's hidden page is skipped.
  const std::vector<std::string> forward = {"CheckBox1",    "Edit1", "CheckBox2", "RadioGroup1.Magenta",
                                            "PageControl1", "Memo1", "Edit2",     "ComboBox1",
                                            "CheckBox1"};
  EXPECT_EQ(FocusedName(), "CheckBox1");  // the first in tab order when shown
  std::vector<std::string> seen = {FocusedName()};
  // The first name is taken before a key is pressed, so nine names need eight presses. The last
  // press must come round to CheckBox1 again.
  for (std::size_t i = 1; i < forward.size(); ++i) {
    AppPress(VK_TAB);
    seen.push_back(FocusedName());
  }
  EXPECT_EQ(seen, forward);
  // The forward walk ended where it began, so going back starts at CheckBox1 too, and the expected
  // list is simply the forward one reversed.
  std::vector<std::string> back = {FocusedName()};
  for (std::size_t i = 1; i < forward.size(); ++i) {
    AppPress(VK_TAB, backend::kModShift);
    back.push_back(FocusedName());
  }
  EXPECT_EQ(back, std::vector<std::string>(forward.rbegin(), forward.rend()));
}

TEST_F(StandardFormTest, LooksLikeTheReference) {
  // The window rectangle is in screen coordinates and takes in the frame and caption, so these are
  // compared as well as the client area.
  RECT frame{};
  GetWindowRect(form->Handle(), &frame);
  const backend::Image screen = CaptureScreen();
  backend::Image actual(frame.right - frame.left, frame.bottom - frame.top);
  for (int y = 0; y < actual.height; ++y) {
    // Copies the form out of the screen capture: with the frame at (40, 30), pixel (0, 0) of the
    // image comes from (40, 30).
    for (int x = 0; x < actual.width; ++x) actual.Set(x, y, screen.At(frame.left + x, frame.top + y));
  }
  const std::string path = std::string(KAVRO_COMCTRLS_REFERENCE_DIR) + "/standard_form.png";
  const std::optional<backend::Image> expected = backend::ReadPng(path);
  // A missing reference fails the test but leaves the capture behind for a look. FAIL returns from
  // the test, so the empty optional is not read below.
  if (!expected) {
    const std::string written = kavro_test::TestOutputDir() + "/standard_form-actual.png";
    backend::WritePng(actual, written);
    FAIL() << "no reference image " << path << "; the capture is in " << written;
  }
  // Anti-aliased text may differ a little between font builds.
  kavro_test::ExpectImagesNear(actual, *expected, 48, "standard_form");
}

}  // namespace
