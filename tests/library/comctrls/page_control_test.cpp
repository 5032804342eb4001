// The page control: switching pages by mouse and keys, refusing a switch, what is shown, the tabs'
// font, and descriptions.
#include "library/comctrls/page_control.h"

#include <gtest/gtest.h>

#include "library/classes/exceptions.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/controls/control_errors.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/extctrls/panel.h"
#include "library/streaming/form_writer.h"
#include "platform/controls/tabcontrol/tab_control.h"
#include "tests/library/extctrls/container_fixture.h"

namespace container_test {
namespace {

// Must be a component method holder, since both event types bind an object and one of its methods.
// Its owner frees it, so the fixture keeps a plain pointer.
class TPageEvents : public TComponent {
  KAVRO_CLASS(TPageEvents, TComponent)

 public:
  using TComponent::TComponent;
  void Change(TObject*) { ++Changes; }
  // AllowChange is an answer by reference, written on each call from the current value of Allow. A
  // test therefore sets Allow before it sends the click or key.
  void Changing(TObject*, bool& AllowChange) {
    ++Changings;
    AllowChange = Allow;
  }
  int Changes = 0;
  int Changings = 0;
  bool Allow = true;
};

KAVRO_IMPLEMENT_CLASS(TPageEvents)

class PageControlTest : public ContainerTest {
 protected:
  // The handlers are attached after the pages are in place, so nothing that building the control
  // does can be counted and both counters start at 0.
  void SetUp() override {
    ContainerTest::SetUp();
    events = new TPageEvents(owner.get());
    pages = new TPageControl(owner.get());
    pages->SetBounds(10, 10, 300, 200);
    pages->SetParent(root);
    // Each page carries one panel as a marker: a window counts as visible only when its parents
    // are too, so the panel tells whether its page shows.
    for (const char* caption : {"First", "Second", "Third"}) {
      auto* sheet = new TTabSheet(owner.get());
      sheet->SetCaption(caption);
      sheet->SetPageControl(pages);
      auto* panel = new TPanel(owner.get());
      panel->SetBounds(10, 10, 80, 30);
      panel->SetTabStop(true);
      panel->SetParent(sheet);
      sheets.push_back(sheet);
      panels.push_back(panel);
    }
    pages->SetOnChange(TNotifyEvent(events, &TPageEvents::Change));
    pages->SetOnChanging(TTabChangingEvent(events, &TPageEvents::Changing));
    Pump();
  }
  // The rectangle is in the page control's client coordinates. `tab` counts tabs, not pages: the
  // two differ once a page has its tab hidden. If the message fails, the rectangle stays all zero.
  RECT TabRect(int tab) {
    RECT r{};
    SendMessage(pages->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  // Clicks the middle of the tab through real mouse input, so the platform control does its own
  // hit testing. A tab from 2 to 50 is clicked at x = 26.
  void ClickTab(int tab) {
    const RECT r = TabRect(tab);
    Click(ScreenOf(pages, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // Which panels' windows are visible, as "010".
  std::string VisiblePanels() {
    std::string shown;
    for (TPanel* panel : panels) shown += IsWindowVisible(panel->Handle()) ? '1' : '0';
    return shown;
  }

  TPageEvents* events = nullptr;
  TPageControl* pages = nullptr;
  std::vector<TTabSheet*> sheets;
  std::vector<TPanel*> panels;
};

TEST_F(PageControlTest, OnlyTheActivePageShowsAndFillsTheDisplayArea) {
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);  // the first page added
  EXPECT_EQ(VisiblePanels(), "100");
  // The expected place of a page is asked of the platform control: with FALSE, TCM_ADJUSTRECT
  // turns the whole client area into the part left beside the tabs. No pixel numbers depend on the
  // font this way.
  RECT display{0, 0, pages->ClientWidth(), pages->ClientHeight()};
  SendMessage(pages->Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(sheets[0]->BoundsRect(), TRect(display.left, display.top, display.right, display.bottom));
  EXPECT_GT(display.top, 10);  // below the tabs
  panels[0]->SetAlign(alClient);
  Pump();
  EXPECT_EQ(panels[0]->BoundsRect(), sheets[0]->ClientRect());

  pages->SetActivePageIndex(2);
  Pump();
  EXPECT_EQ(VisiblePanels(), "001");
  EXPECT_EQ(pages->TabIndex(), 2);
  EXPECT_EQ(SendMessage(pages->Handle(), TCM_GETCURSEL, 0, 0), 2);
  // The counters only go up, so a sum of 0 means that neither event fired.
  EXPECT_EQ(events->Changes + events->Changings, 0);  // code fires nothing
  EXPECT_THROW(pages->Pages(3), EListError);
  // The sheet has no owner and belongs to no page control. Refusing it must leave the active page
  // as it was, which the last check shows.
  TTabSheet stray(nullptr);
  EXPECT_THROW(pages->SetActivePage(&stray), EInvalidOperation);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
}

TEST_F(PageControlTest, ClickingATabSwitchesUnlessOnChangingRefuses) {
  ClickTab(1);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(VisiblePanels(), "010");
  EXPECT_EQ(events->Changings, 1);
  EXPECT_EQ(events->Changes, 1);

  // From here OnChanging is asked but answers no: Changings goes from 1 to 2 while Changes stays
  // at 1.
  events->Allow = false;
  ClickTab(2);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(pages->TabIndex(), 1);
  // The platform control keeps a selection of its own, so it is checked besides the component's: a
  // refusal has to leave both on tab 1.
  EXPECT_EQ(SendMessage(pages->Handle(), TCM_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(VisiblePanels(), "010");
  EXPECT_EQ(events->Changings, 2);
  EXPECT_EQ(events->Changes, 1);
}

TEST_F(PageControlTest, KeysSwitchPages) {
  // `page` is the index expected after the key. Each step starts from the page the step before
  // left active, so the steps can't be reordered on their own.
  struct Step {
    const char* what;
    unsigned key;
    unsigned modifiers;
    int page;
  };
  // Ctrl+Tab works from a control inside a page; the arrows on the focused tabs.
  panels[0]->SetFocus();
  // Starting on page 0, the active page goes 1, 2, 0 and back to 2.
  const Step fromInside[] = {
      {"Ctrl+Tab", VK_TAB, backend::kModCtrl, 1},
      {"Ctrl+Tab", VK_TAB, backend::kModCtrl, 2},
      {"Ctrl+Tab wraps", VK_TAB, backend::kModCtrl, 0},
      {"Ctrl+Shift+Tab wraps back", VK_TAB, backend::kModCtrl | backend::kModShift, 2},
  };
  for (const Step& s : fromInside) {
    PressKey(s.key, s.modifiers);
    EXPECT_EQ(pages->ActivePageIndex(), s.page) << s.what;
    // Looks at the panel of the page after the active one, wrapping at the end: with page 2 active
    // that is (2 + 1) % 3 = panel 0.
    EXPECT_FALSE(IsWindowVisible(panels[(s.page + 1) % 3]->Handle())) << s.what;
  }
  EXPECT_EQ(events->Changes, 4);
  pages->SetFocus();
  // Carries on from page 2, where the first list ended: Left gives 1, Right gives 2, and Ctrl+Tab
  // wraps to 0.
  const Step onTabs[] = {
      {"Left", VK_LEFT, 0, 1},
      {"Right", VK_RIGHT, 0, 2},
      {"Ctrl+Tab on the tabs", VK_TAB, backend::kModCtrl, 0},
  };
  for (const Step& s : onTabs) {
    PressKey(s.key, s.modifiers);
    EXPECT_EQ(pages->ActivePageIndex(), s.page) << s.what;
    EXPECT_EQ(GetFocus(), pages->Handle()) << s.what;
  }
  // OnChanging can refuse a key as it does a click: page 0 stays active instead of page 1.
  events->Allow = false;
  PressKey(VK_TAB, backend::kModCtrl);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST_F(PageControlTest, MnemonicSwitchesToItsPage) {
  sheets[2]->SetCaption("&Third");
  panels[0]->SetFocus();
  PressKey('T', backend::kModAlt);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  // The panel that had the focus is now hidden with its page, and the focus is on the page control
  // itself.
  EXPECT_EQ(GetFocus(), pages->Handle());
  EXPECT_EQ(events->Changes, 1);
  PressKey('Q', backend::kModAlt);  // nobody's
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  EXPECT_EQ(events->Changes, 1);
}

TEST_F(PageControlTest, PagesWithoutTabsAreSkipped) {
  // Page and tab numbers part here: the third page keeps page index 2 but its tab becomes number
  // 1, which is why ClickTab(1) below reaches it.
  sheets[1]->SetTabVisible(false);
  EXPECT_EQ(SendMessage(pages->Handle(), TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(sheets[2]->TabIndex(), 1);
  ClickTab(1);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  // The last argument asks for pages with tabs only. From the first page, true skips to the third
  // and false stops at the second.
  EXPECT_EQ(pages->FindNextPage(sheets[0], true, true), sheets[2]);
  EXPECT_EQ(pages->FindNextPage(sheets[0], true, false), sheets[1]);
  // A page control as a plain parent makes the sheet a page too; another parent takes it out.
  auto* added = new TTabSheet(owner.get());
  added->SetParent(pages);
  EXPECT_EQ(pages->Pages(3), added);
  added->SetParent(root);
  EXPECT_EQ(added->PageControl(), nullptr);
  EXPECT_EQ(pages->PageCount(), 3);
  // A sheet can't be its own parent, and the refused call must leave it in the page control.
  EXPECT_THROW(sheets[0]->SetParent(sheets[0]), EInvalidOperation);
  EXPECT_EQ(sheets[0]->PageControl(), pages);
  // Removing the active page activates the next one.
  delete sheets[2];
  // The vector still holds the deleted sheet's pointer, so sheets[2] must not be used from here
  // on.
  Pump();
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_EQ(pages->PageCount(), 2);
}

TEST_F(PageControlTest, PageIndexReordersPagesAndTabs) {
  auto tabText = [&](int tab) {
    char buffer[32] = {};
    TCITEM item;
    // The mask asks for the text alone, so the other fields of the item can stay unset.
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessage(pages->Handle(), TCM_GETITEM, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    return std::string(buffer);
  };
  // The order becomes Third, First, Second. The tab texts are read from the platform control to
  // show that its tabs moved along with the pages.
  sheets[2]->SetPageIndex(0);
  EXPECT_EQ(pages->Pages(0), sheets[2]);
  EXPECT_EQ(sheets[0]->PageIndex(), 1);
  EXPECT_EQ(tabText(0), "Third");
  EXPECT_EQ(tabText(1), "First");
  EXPECT_EQ(pages->TabIndex(), 1);  // the active page stays selected
  EXPECT_EQ(SendMessage(pages->Handle(), TCM_GETCURSEL, 0, 0), 1);
  sheets[1]->SetPageIndex(99);  // clamped: the last place
  EXPECT_EQ(pages->Pages(2), sheets[1]);
  // The second sheet now sits at index 2, so the new caption has to reach the tab at its present
  // place.
  sheets[1]->SetCaption("Renamed");
  EXPECT_EQ(tabText(2), "Renamed");
}

TEST_F(PageControlTest, BoldFontGivesWiderTabs) {
  // Only the widths before and after are compared, as the actual numbers depend on the font.
  const RECT normal = TabRect(0);
  pages->Font()->SetStyle({fsBold});
  Pump();
  const RECT bold = TabRect(0);
  EXPECT_GT(bold.right - bold.left, normal.right - normal.left);
}

TEST_F(PageControlTest, LoadsAndWritesBackUnchanged) {
  // The loader makes objects from the class names in the text, so the classes must be registered
  // before Load.
  RegisterExtCtrlsClasses();
  RegisterComCtrlsClasses();
  // Compared as a whole with what the writer gives, so the order of the properties, the
  // indentation and the left-out defaults all matter. ActivePage names a sheet described further
  // down, so the name can be resolved only once that sheet exists.
  const std::string text =
      "object Root: TStandInForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Width = 400\n"
      "  Height = 300\n"
      "  object PageControl1: TPageControl\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 289\n"
      "    Height = 193\n"
      "    ActivePage = TabSheet2\n"
      "    TabOrder = 0\n"
      "    object TabSheet1: TTabSheet\n"
      "      Left = 4\n"
      "      Top = 26\n"
      "      Width = 281\n"
      "      Height = 163\n"
      "      Caption = 'One'\n"
      "    end\n"
      "    object TabSheet2: TTabSheet\n"
      "      Left = 4\n"
      "      Top = 26\n"
      "      Width = 281\n"
      "      Height = 163\n"
      "      Caption = 'Two'\n"
      "      object Panel1: TPanel\n"
      "        Left = 8\n"
      "        Top = 8\n"
      "        Width = 100\n"
      "        Height = 40\n"
      "        TabOrder = 0\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "end\n";
  TStandInForm* loaded = Load(text);
  // The cast keeps a null result null, so the assertion below catches a missing control before it
  // is used.
  auto* control = static_cast<TPageControl*>(loaded->FindComponent("PageControl1"));
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->PageCount(), 2);
  EXPECT_EQ(control->ActivePageIndex(), 1);
  EXPECT_EQ(control->Pages(0)->Name(), "TabSheet1");
  EXPECT_EQ(SendMessage(control->Handle(), TCM_GETITEMCOUNT, 0, 0), 2);
  auto* panel = static_cast<TPanel*>(loaded->FindComponent("Panel1"));
  EXPECT_TRUE(IsWindowVisible(panel->Handle()));
  // The first sheet is hidden because it isn't active, yet the written text must not gain a line
  // for that.
  EXPECT_FALSE(control->Pages(0)->Visible());
  EXPECT_EQ(WriteComponentToText(loaded), text);
}

}  // namespace
}  // namespace container_test
