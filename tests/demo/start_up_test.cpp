// The demo as it starts: the main window's placement and look, the hidden colour form, the
// option controls' starting states and the read-only text pages.
#include <gmock/gmock.h>

#include <vector>

#include "library/streaming/form_resources.h"
#include "library/streaming/form_writer.h"
#include "platform/controls/edit/edit.h"
#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

using ::testing::ElementsAre;

// Copies the lines into a vector, trailing blanks and empty lines included, so one matcher can
// compare the whole text.
std::vector<std::string> LinesOf(TMemo* memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo->Lines()->Count(); ++i) lines.push_back(memo->Lines()->Strings(i));
  return lines;
}

// The edit control answers with the zero-based index of the topmost line in view, so 0 means the
// memo has not been scrolled.
int FirstVisibleLine(TMemo* memo) {
  return static_cast<int>(SendMessage(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

TEST_F(DemoTest, TheMainWindowStartsCentredWithItsClientSizeAndNoSizingBorder) {
  EXPECT_EQ(Application->MainForm(), main);
  EXPECT_EQ(main->Caption(), "Kavro Drop List Demo v1.6");
  EXPECT_EQ(main->ClientWidth(), 580);
  EXPECT_EQ(main->ClientHeight(), 364);
  RECT frame{};
  GetWindowRect(main->Handle(), &frame);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Centred: the stored Left 91, Top 112 are not used.
  EXPECT_NEAR(frame.left, screenWidth - frame.right, 1);
  // An odd number of spare pixels cannot be split evenly: 439 left over gives margins of 219 and
  // 220, hence the tolerance of one.
  EXPECT_NEAR(frame.top, screenHeight - frame.bottom, 1);
  EXPECT_EQ(GetWindowLong(main->Handle(), GWL_STYLE) & WS_THICKFRAME, 0);
  EXPECT_TRUE(IsWindowVisible(main->Handle()));
  EXPECT_FALSE(colours->Visible());
  EXPECT_EQ(main->ActiveControl(), main->KavroDropList1);
  EXPECT_EQ(GetFocus(), main->KavroDropList1->Handle());
}

TEST_F(DemoTest, TheColourFormLoadsHiddenWithSixColoursInTwoColumnsAndNoneChosen) {
  // HandleAllocated is asked first, so Handle is read only when a window exists already. The form
  // passes with no window at all or with a hidden one.
  EXPECT_FALSE(colours->HandleAllocated() && IsWindowVisible(colours->Handle()));
  EXPECT_EQ(colours->ClientWidth(), 155);
  EXPECT_EQ(colours->ClientHeight(), 124);
  TRadioGroup* group = colours->rgColor;
  ASSERT_EQ(group->ButtonCount(), 6);
  EXPECT_EQ(group->Columns(), 2);
  EXPECT_EQ(group->ItemIndex(), -1);
  // Red, Green, Blue down the first column, Purple, Yellow, Orange down the second.
  for (int i = 0; i < 3; ++i) {
    // Items run down the columns, so six in two columns make three rows and button i shares its
    // row with button i + 3: Green (1) stands beside Yellow (4).
    TWinControl* first = group->Buttons(i);
    TWinControl* second = group->Buttons(i + 3);
    EXPECT_EQ(first->Top(), second->Top()) << group->Items()->Strings(i);
    EXPECT_LT(first->Left(), second->Left()) << group->Items()->Strings(i);
    if (i > 0) {
      EXPECT_GT(first->Top(), group->Buttons(i - 1)->Top());
    }
  }
  EXPECT_EQ(group->Items()->Strings(3), "Purple");
}

TEST_F(DemoTest, TheOptionControlsStartAsTheFirstDropListIsSet) {
  EXPECT_EQ(main->rgBorderStyle->ItemIndex(), 2);
  EXPECT_EQ(main->rgShowButton->ItemIndex(), 0);
  EXPECT_EQ(main->rgButtonPos->ItemIndex(), 0);
  EXPECT_EQ(main->rgOnSelect->ItemIndex(), 1);
  EXPECT_TRUE(main->cbStayDown->Checked());
  EXPECT_FALSE(main->cbStyle->Checked());
  EXPECT_FALSE(main->cbDropFocus->Checked());
  EXPECT_TRUE(main->cbDropAltDn->Checked());
  EXPECT_FALSE(main->cbCaret->Checked());
  // The combo box sorts its 29 names.
  TStrings* wines = main->ComboBox1->Items();
  ASSERT_EQ(wines->Count(), 29);
  // The comparison is strict, so a name listed twice fails just as one out of order does.
  for (int i = 1; i < wines->Count(); ++i) EXPECT_LT(wines->Strings(i - 1), wines->Strings(i));
  EXPECT_EQ(main->ComboBox1->Text(), "Standard Combo Box");
}

TEST_F(DemoTest, TheFirstPageKeepsTheBlanksAtTheEndsOfItsLines) {
  EXPECT_EQ(main->PageControl1->ActivePage(), main->TabSheet1);
  // ElementsAre wants the same lines in the same order and number, so the empty fourteenth entry
  // has to be there, as do the one blank ending the first line and the two ending the second.
  EXPECT_THAT(LinesOf(main->Memo1),
              ElementsAre("Kavro Drop List is an enhanced combo box offering a host of ",
                          "features not combined in any other component available today.  ", "These features include:",
                          "*  Auto-Expand for typed entries", "*  Horizontal AND Vertical Text Justification",
                          "*  Free Positioning of the List", "*  Fully Adjustable Drop Button",
                          "*  Button Bitmaps and Button Stay Down", "*  Close on deSelect",
                          "*  Adjustable Item Height and Colors on List", "*  Fully Adjustable Border Styles",
                          "*  Adjustable Caret", "*  Text Offset and much, much more...", ""));
}

TEST_F(DemoTest, BothPagesRefuseTypingAndScroll) {
  for (TTabSheet* page : {main->TabSheet1, main->TabSheet2}) {
    // The memo must be on the page in front before it can be clicked, and the pump lets the page
    // change take effect first.
    main->PageControl1->SetActivePage(page);
    AppPump();
    TMemo* memo = page == main->TabSheet1 ? main->Memo1 : main->Memo2;
    SCOPED_TRACE(memo->Name());
    const std::string text = memo->Text();
    AppClick(memo);
    // Without the focus in this memo the keys below would go elsewhere, and its unchanged text
    // would prove nothing.
    ASSERT_EQ(main->ActiveControl(), memo);
    AppType("xyz");
    AppPress(VK_BACK);
    AppPress(VK_RETURN);
    EXPECT_EQ(memo->Text(), text);
    EXPECT_NE(GetWindowLong(memo->Handle(), GWL_STYLE) & WS_VSCROLL, 0);
    // Still at the top after the keys, so any later line in front after the wheel turn is the
    // wheel's doing.
    EXPECT_EQ(FirstVisibleLine(memo), 0);
    // One wheel notch is 120; the negative sign turns it towards the user, which scrolls down.
    AppWheel(Centre(memo), -120);
    EXPECT_GT(FirstVisibleLine(memo), 0);
    EXPECT_EQ(memo->Text(), text);
  }
}

// The radio group's own colour (clBtnFace, not following its parent's) is written out again.
TEST_F(DemoTest, TheColourFormWritesItsRadioGroupAsItsDescriptionHasIt) {
  // Cuts from the group's opening line up to its own "end". The four blanks before "end" matter:
  // the end of anything nested is indented deeper and does not match. If either mark is absent the
  // result is empty.
  const auto block = [](const std::string& text) {
    const std::size_t start = text.find("    object rgColor: TRadioGroup\n");
    const std::size_t end = text.find("\n    end\n", start);
    return start == std::string::npos || end == std::string::npos ? std::string() : text.substr(start, end - start);
  };
  const std::string stored(FindFormResource("TfrmDropEdit").value_or(""));
  // Two empty blocks would compare equal, so the stored one must be found before the comparison
  // below means anything.
  ASSERT_NE(block(stored), "");
  EXPECT_EQ(block(WriteComponentToText(colours)), block(stored));
}

}  // namespace
}  // namespace demo_test
