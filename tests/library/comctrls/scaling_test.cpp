// A form designed at another resolution, scaled to the screen's as it loads: auto-sized labels take
// the size of their text in the scaled font, and the pages sit below the tabs of the scaled font,
// before and after the form is shown. A loaded form that was never shown writes the pages' bounds
// it will show them with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/classes/class_registry.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/comctrls/page_control.h"
#include "library/forms/form.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/stdctrls_classes.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "platform/controls/tabcontrol/tab_control.h"
#include "tests/support/app_test.h"

namespace {

// Designed at `pixelsPerInch` with a form font of `fontHeight`.
std::string Description(int pixelsPerInch, int fontHeight) {
  return "object Form1: TForm\n"
         "  Left = 0\n"
         "  Top = 0\n"
         "  ClientHeight = 300\n"
         "  ClientWidth = 400\n"
         "  Font.Height = " +
         std::to_string(fontHeight) +
         "\n"
         "  PixelsPerInch = " +
         std::to_string(pixelsPerInch) +
         "\n"
         "  object Label1: TLabel\n"
         "    Left = 8\n"
         "    Top = 8\n"
         "    Width = 90\n"
         "    Height = 19\n"
         "    Caption = 'Scaled caption'\n"
         "  end\n"
         "  object Label2: TLabel\n"
         "    Left = 8\n"
         "    Top = 40\n"
         "    Width = 120\n"
         "    Height = 25\n"
         "    Caption = 'Own font'\n"
         "    Font.Height = -20\n"
         "    ParentFont = False\n"
         "  end\n"
         "  object PageControl1: TPageControl\n"
         "    Left = 8\n"
         "    Top = 80\n"
         "    Width = 300\n"
         "    Height = 200\n"
         "    ActivePage = TabSheet1\n"
         "    Font.Height = -13\n"
         "    ParentFont = False\n"
         "    TabOrder = 0\n"
         "    object TabSheet1: TTabSheet\n"
         "      Caption = 'First'\n"
         "    end\n"
         "    object TabSheet2: TTabSheet\n"
         "      Caption = 'Second'\n"
         "      object Label3: TLabel\n"
         "        Left = 8\n"
         "        Top = 8\n"
         "        Width = 90\n"
         "        Height = 19\n"
         "        Caption = 'On a hidden page'\n"
         "      end\n"
         "    end\n"
         "  end\n"
         "end\n";
}

class ScalingTest : public kavro_test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    RegisterStdCtrlsClasses();
    RegisterComCtrlsClasses();
  }
  TForm* Load(const std::string& text) {
    auto* form = new TForm(Application, TCreateNew{});
    ReadComponentFromText(form, text);
    return form;
  }
  static TLabel* LabelOf(TForm* form, const char* name) { return dynamic_cast<TLabel*>(form->FindComponent(name)); }
  static TPageControl* PagesOf(TForm* form) { return dynamic_cast<TPageControl*>(form->FindComponent("PageControl1")); }

  // The size a new label of the same caption and font takes.
  static TRect AutoSized(TLabel* label) {
    TLabel probe(nullptr);
    probe.SetParent(label->Parent());
    probe.Font()->Assign(label->Font());
    probe.SetCaption(label->Caption());
    const TRect size(0, 0, probe.Width(), probe.Height());
    probe.SetParent(nullptr);
    return size;
  }
  // Where the page control's tabs leave room for its pages.
  static TRect DisplayArea(TPageControl* pages) {
    RECT display{0, 0, pages->Width(), pages->Height()};
    SendMessage(pages->Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    return TRect(display.left, display.top, display.right, display.bottom);
  }
};

TEST_F(ScalingTest, AutoSizedLabelsFitTheirTextInTheScaledFont) {
  // At 100 the fonts round to the heights they had, so no font change sizes the labels again.
  for (const int designed : {72, 100, 120, 144}) {
    SCOPED_TRACE(designed);
    TForm* form = Load(Description(designed, -11));
    form->Show();
    AppPump();
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      TLabel* label = LabelOf(form, name);
      EXPECT_EQ(TRect(0, 0, label->Width(), label->Height()), AutoSized(label)) << name;
    }
    delete form;
  }
}

TEST_F(ScalingTest, PagesSitBelowTheScaledTabs) {
  for (const int designed : {72, 96, 120}) {
    SCOPED_TRACE(designed);
    TForm* form = Load(Description(designed, -11));
    TPageControl* pages = PagesOf(form);
    const TRect unshown = pages->Pages(0)->BoundsRect();
    form->Show();
    AppPump();
    const TRect area = DisplayArea(pages);
    for (int i = 0; i < pages->PageCount(); ++i) EXPECT_EQ(pages->Pages(i)->BoundsRect(), area) << i;
    EXPECT_EQ(unshown, area) << "the pages' place before the page control had a window";
    delete form;
  }
}

TEST_F(ScalingTest, PagesMoveBelowTabsThatAFontMakesTaller) {
  TForm* form = Load(Description(96, -11));
  form->Show();
  AppPump();
  TPageControl* pages = PagesOf(form);
  const TRect before = DisplayArea(pages);
  pages->Font()->SetHeight(-24);
  AppPump();
  const TRect area = DisplayArea(pages);
  ASSERT_GT(area.Top, before.Top);
  for (int i = 0; i < pages->PageCount(); ++i) EXPECT_EQ(pages->Pages(i)->BoundsRect(), area) << i;
  delete form;
}

TEST_F(ScalingTest, AnUnshownFormWritesThePagesWhereTheyWillShow) {
  TForm* unshown = Load(Description(96, -11));
  const std::string written = WriteComponentToText(unshown);
  delete unshown;
  TForm* shown = Load(Description(96, -11));
  shown->Show();
  AppPump();
  // Showing also makes the form visible and gives it an active control: only the pages are compared.
  const auto pages = [](const std::string& text) { return text.substr(text.find("  object PageControl1")); };
  EXPECT_EQ(pages(written), pages(WriteComponentToText(shown)));
  delete shown;
}

}  // namespace
