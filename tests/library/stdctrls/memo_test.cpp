// Memos on a shown form: Lines over the window's text, the styles the settings give, and the keys
// a memo takes or leaves to the form.
#include "library/stdctrls/memo.h"

#include <gmock/gmock.h>

#include "library/stdctrls/button.h"
#include "platform/controls/edit/edit.h"
#include "tests/library/stdctrls/standard_controls_fixture.h"

namespace standard_controls_test {
namespace {

using ::testing::ElementsAre;

// Every test starts with an empty memo already placed on the shown form. The text is emptied by
// hand, so no test depends on the text a newly named memo begins with.
class MemoTest : public StandardControlsTest {
 protected:
  void SetUp() override {
    StandardControlsTest::SetUp();
    memo = Add<TMemo>("Memo1", Bounds(8, 8, 185, 89));
    memo->SetText("");
    AppPump();
  }
  // Reads the lines one at a time through Count and Strings instead of splitting Text, so a test
  // can compare the two views of the same content.
  std::vector<std::string> LinesOf() {
    std::vector<std::string> lines;
    for (int i = 0; i < memo->Lines()->Count(); ++i) lines.push_back(memo->Lines()->Strings(i));
    return lines;
  }
  // Asks for the handle on each call and keeps none, because a setting may replace the window and
  // an old handle would then be stale.
  DWORD Style() { return static_cast<DWORD>(GetWindowLong(memo->Handle(), GWL_STYLE)); }
  int FirstVisibleLine() { return static_cast<int>(SendMessage(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0)); }

  TMemo* memo = nullptr;
};

TEST_F(MemoTest, Defaults) {
  TMemo fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 185);
  EXPECT_EQ(fresh.Height(), 89);
  EXPECT_FALSE(fresh.AutoSize());
  EXPECT_TRUE(fresh.WordWrap());
  EXPECT_TRUE(fresh.WantReturns());
  EXPECT_FALSE(fresh.WantTabs());
  EXPECT_EQ(fresh.ScrollBars(), ssNone);
  EXPECT_EQ(fresh.Lines()->Count(), 0);
}

TEST_F(MemoTest, LinesKeepTheirBlanksAndSurviveANewWindow) {
  memo->Lines()->Add("first  ");
  memo->Lines()->Add("");
  memo->Lines()->Add("  last ");
  // Each Add ends its own line with a break, so three calls give three breaks. The last break ends
  // the third line and does not start a fourth, which is why LinesOf finds three entries.
  EXPECT_EQ(memo->Text(), "first  \r\n\r\n  last \r\n");
  EXPECT_THAT(LinesOf(), ElementsAre("first  ", "", "  last "));

  memo->Lines()->Insert(1, "second");
  memo->Lines()->Delete(2);
  memo->Lines()->SetStrings(0, "one");
  // Insert makes the list "first  ", "second", "", "  last ", so index 2 is then the blank line
  // and Delete(2) removes that one. SetStrings replaces index 0 in place.
  EXPECT_THAT(LinesOf(), ElementsAre("one", "second", "  last "));
  // Three lines are left, with indexes 0 to 2, so 3 is just past the end and -1 just before the
  // start.
  EXPECT_THROW(memo->Lines()->Delete(3), EStringListError);
  EXPECT_THROW(memo->Lines()->Strings(-1), EStringListError);

  // Text without a final break, and every kind of break.
  memo->SetText("a\rb\nc\r\n d ");
  EXPECT_THAT(LinesOf(), ElementsAre("a", "b", "c", " d "));

  memo->SetWordWrap(false);  // a new window
  EXPECT_THAT(LinesOf(), ElementsAre("a", "b", "c", " d "));
  memo->Lines()->Clear();
  EXPECT_EQ(memo->Text(), "");

  // What is typed is in Lines.
  memo->SetFocus();
  AppType("ab");
  AppPress(VK_RETURN);
  AppType("c ");
  // Return put a break between the two lines. The second has none after it and still counts, with
  // its trailing blank.
  EXPECT_THAT(LinesOf(), ElementsAre("ab", "c "));
}

TEST_F(MemoTest, SettingsGiveTheWindowStyles) {
  struct Case {
    TScrollStyle bars;
    bool wordWrap;
    DWORD expected;
  };
  // WS_HSCROLL in an expected value only permits that bar, while WS_VSCROLL and ES_AUTOHSCROLL
  // must match exactly.
  const Case cases[] = {
      {ssNone, true, 0},
      {ssVertical, true, WS_VSCROLL},
      {ssHorizontal, false, WS_HSCROLL | ES_AUTOHSCROLL},
      {ssBoth, false, WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL},
  };
  // All cases run on the same memo, so each one also checks that earlier styles go away:
  // ssHorizontal after ssVertical has to drop WS_VSCROLL.
  for (const Case& c : cases) {
    memo->SetScrollBars(c.bars);
    memo->SetWordWrap(c.wordWrap);
    EXPECT_EQ(memo->ScrollBars(), c.bars);
    const DWORD style = static_cast<DWORD>(GetWindowLong(memo->Handle(), GWL_STYLE));
    // A horizontal bar shows only when there is something to scroll; a vertical one always.
    EXPECT_EQ(style & (WS_VSCROLL | WS_HSCROLL) & ~c.expected, 0u) << c.bars;
    EXPECT_EQ(style & WS_VSCROLL, c.expected & WS_VSCROLL) << c.bars;
    EXPECT_EQ(style & ES_AUTOHSCROLL, c.expected & ES_AUTOHSCROLL) << c.bars;
    EXPECT_NE(style & ES_MULTILINE, 0u);
  }
  memo->SetAlignment(taCenter);
  EXPECT_NE(Style() & ES_CENTER, 0u);
  memo->SetAlignment(taRightJustify);
  EXPECT_NE(Style() & ES_RIGHT, 0u);

  memo->SetAlign(alClient);
  AppPump();
  EXPECT_EQ(memo->BoundsRect(), form->ClientRect());
}

TEST_F(MemoTest, AReadOnlyMemoScrollsButRefusesTyping) {
  memo->SetScrollBars(ssVertical);
  memo->SetReadOnly(true);
  // Forty lines are far more than 89 pixels can show, so there is something to scroll. Read-only
  // stops the user's typing but not changes made through Lines.
  for (int i = 0; i < 40; ++i) memo->Lines()->Add("line " + std::to_string(i));
  const std::string text = memo->Text();
  memo->SetFocus();
  AppPump();
  AppType("xyz");
  AppPress(VK_BACK);
  AppPress(VK_RETURN);
  EXPECT_EQ(memo->Text(), text);

  EXPECT_NE(Style() & WS_VSCROLL, 0u);
  EXPECT_EQ(FirstVisibleLine(), 0);
  // A delta of -120 is one wheel notch towards the user, which scrolls down. The test asks only
  // for some movement, since lines per notch are a setting.
  AppWheel(Centre(memo), -120);
  const int afterWheel = FirstVisibleLine();
  EXPECT_GT(afterWheel, 0);
  AppPress(VK_NEXT);
  EXPECT_GT(FirstVisibleLine(), afterWheel);
  EXPECT_EQ(memo->Text(), text);

  // Once the text fits again the bar stays, and the text keeps the width it had beside it.
  const int clientWidth = memo->ClientWidth();
  memo->Lines()->Clear();
  AppPump();
  EXPECT_NE(Style() & WS_VSCROLL, 0u);
  EXPECT_EQ(memo->ClientWidth(), clientWidth);
}

TEST_F(MemoTest, ReturnAndTabGoToTheFormUnlessTheMemoWantsThem) {
  auto* ok = Add<TButton>("Ok", Bounds(250, 8, 75, 25));
  ok->SetDefault(true);
  ok->SetOnClick(TNotifyEvent(events, &TEventRecorder::Click));
  memo->SetFocus();
  AppPump();

  AppType("a");
  AppPress(VK_RETURN);
  EXPECT_EQ(memo->Text(), "a\r\n") << "Return types a line break";
  EXPECT_TRUE(events->Log.empty());

  // The same key now has to click the default button and leave the text alone.
  memo->SetWantReturns(false);
  AppPress(VK_RETURN);
  EXPECT_THAT(events->Log, ElementsAre("Ok: Click"));
  EXPECT_EQ(memo->Text(), "a\r\n");

  memo->SetWantTabs(true);
  AppPress(VK_TAB);
  EXPECT_TRUE(memo->Focused());
  EXPECT_NE(memo->Text().find('\t'), std::string::npos);
  memo->SetWantTabs(false);
  AppPress(VK_TAB);
  EXPECT_TRUE(ok->Focused());
}

}  // namespace
}  // namespace standard_controls_test
