// The drop edit of the main window and its colour form, driven by real presses and clicks: a
// colour choice recolours and retitles the edit and ends the drop; leaving the edit, or a second
// press, ends it without a change; the one colour form is dropped each time.
#include <gtest/gtest.h>

#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

class ColourDropTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    edit = main->KavroDropEdit1;
    ASSERT_NE(edit->DropButton(), nullptr);
  }
  void PressDropButton() { AppClick(Centre(edit->DropButton())); }
  void ChooseColour(int index) { AppClick(Centre(colours->rgColor->Buttons(index))); }
  bool ColourFormShown() { return colours->HandleAllocated() && IsWindowVisible(colours->Handle()); }

  TKavroDropEdit* edit = nullptr;
};

TEST_F(ColourDropTest, EachColourRecoloursAndRetitlesTheEditAndEndsTheDrop) {
  const struct {
    const char* item;
    TColor color, fontColor;
  } cases[] = {
      {"Red", clRed, clWhite},        {"Green", clGreen, clWhite},   {"Blue", clBlue, clWhite},
      {"Purple", clFuchsia, clBlack}, {"Yellow", clYellow, clBlack}, {"Orange", TColor(33023), clBlack},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(cases[i].item);
    PressDropButton();
    ASSERT_TRUE(ColourFormShown());
    ASSERT_TRUE(edit->IsDropped());
    EXPECT_TRUE(edit->DropButton()->Down());  // held while dropped
    // Under the edit, the screen having room there: 3 pixels in, over the edit's last row.
    RECT frame{};
    GetWindowRect(colours->Handle(), &frame);
    RECT editFrame{};
    GetWindowRect(edit->Handle(), &editFrame);
    EXPECT_EQ(frame.left, editFrame.left + 3);
    EXPECT_EQ(frame.top, editFrame.bottom - 1);

    ChooseColour(i);
    EXPECT_EQ(colours->rgColor->ItemIndex(), i);
    EXPECT_EQ(edit->Color(), cases[i].color);
    EXPECT_EQ(edit->Font()->Color(), cases[i].fontColor);
    EXPECT_EQ(edit->Text(), cases[i].item);
    EXPECT_FALSE(ColourFormShown());
    EXPECT_FALSE(edit->IsDropped());
    EXPECT_FALSE(edit->DropButton()->Down());
  }
}

TEST_F(ColourDropTest, TheColourAlreadyChosenRunsNothingAndTheFormStaysDropped) {
  PressDropButton();
  ChooseColour(3);
  ASSERT_EQ(edit->Text(), "Purple");
  edit->SetText("kept");
  edit->SetColor(clWindow);
  PressDropButton();
  ASSERT_TRUE(ColourFormShown());
  ChooseColour(3);
  EXPECT_TRUE(ColourFormShown());
  EXPECT_TRUE(edit->IsDropped());
  EXPECT_EQ(edit->Text(), "kept");
  EXPECT_EQ(edit->Color(), clWindow);
}

TEST_F(ColourDropTest, FocusingAnotherControlEndsTheDropWithoutAChange) {
  PressDropButton();
  ASSERT_TRUE(ColourFormShown());
  AppClick(main->Edit2);
  EXPECT_EQ(main->ActiveControl(), main->Edit2);
  EXPECT_FALSE(ColourFormShown());
  EXPECT_FALSE(edit->IsDropped());
  EXPECT_EQ(edit->Text(), "Try ME!!");
  EXPECT_EQ(edit->Color(), clWindow);
  EXPECT_EQ(colours->rgColor->ItemIndex(), -1);
}

TEST_F(ColourDropTest, PressesAndAltDownOpenAndCloseTheSameColourForm) {
  const int formsBefore = Application->ComponentCount();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PressDropButton();
    EXPECT_TRUE(ColourFormShown());
    PressDropButton();
    EXPECT_FALSE(ColourFormShown());
    EXPECT_FALSE(edit->DropButton()->Down());
  }
  ASSERT_EQ(main->ActiveControl(), edit);
  AppPress(VK_DOWN, backend::kModAlt);
  EXPECT_TRUE(ColourFormShown());
  PressDropButton();
  EXPECT_FALSE(ColourFormShown());
  // Never freed nor made again: the application still owns the one colour form.
  EXPECT_EQ(frmDropEdit, colours);
  EXPECT_EQ(Application->ComponentCount(), formsBefore);
  EXPECT_EQ(colours->Owner(), Application);
}

// The dropped form belongs to the main window until it closes: activating the main window (a click
// on its title) keeps the form above it, in the window order and on the screen.
TEST_F(ColourDropTest, TheDroppedFormStaysAboveTheMainWindowWhenItsTitleIsClicked) {
  PressDropButton();
  ASSERT_TRUE(ColourFormShown());
  EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtr(colours->Handle(), GWLP_HWNDPARENT)), main->Handle());
  RECT mainFrame{};
  GetWindowRect(main->Handle(), &mainFrame);
  RECT formFrame{};
  GetWindowRect(colours->Handle(), &formFrame);
  RECT overlap{};
  ASSERT_TRUE(IntersectRect(&overlap, &mainFrame, &formFrame));
  const backend::Image dropped = CaptureScreen();

  AppClick(POINT{(mainFrame.left + mainFrame.right) / 2, mainFrame.top + 8});
  ASSERT_TRUE(ColourFormShown());
  EXPECT_EQ(GetActiveWindow(), main->Handle());
  HWND above = GetWindow(main->Handle(), GW_HWNDPREV);
  while (above && above != colours->Handle()) above = GetWindow(above, GW_HWNDPREV);
  EXPECT_EQ(above, colours->Handle()) << "the colour form went under the main window";
  const backend::Image after = CaptureScreen();
  int changed = 0;
  for (int y = overlap.top; y < overlap.bottom; ++y) {
    for (int x = overlap.left; x < overlap.right; ++x) changed += dropped.At(x, y) != after.At(x, y);
  }
  EXPECT_EQ(changed, 0) << "pixels of the colour form covered by the main window";

  // Closed, it belongs to nobody again.
  PressDropButton();
  ASSERT_FALSE(ColourFormShown());
  EXPECT_EQ(GetWindowLongPtr(colours->Handle(), GWLP_HWNDPARENT), 0);
}

TEST_F(ColourDropTest, AnArrowKeyInTheDroppedColoursChoosesTheNextOne) {
  // The choice hides the form while the radio group is still moving its check.
  PressDropButton();
  ChooseColour(1);
  PressDropButton();
  ASSERT_TRUE(ColourFormShown());
  AppClick(Centre(colours->rgColor->Buttons(1)));  // the chosen one: no change, the form stays
  ASSERT_TRUE(ColourFormShown());
  AppPress(VK_DOWN);
  EXPECT_EQ(edit->Text(), "Blue");
  EXPECT_FALSE(ColourFormShown());
}

}  // namespace
}  // namespace demo_test
