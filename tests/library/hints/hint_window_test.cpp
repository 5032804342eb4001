// The hint window: size, wrapping, placement on the screen, colours, and that it takes neither
// the activation nor the pointer.
#include "library/hints/hint_window.h"

#include <gtest/gtest.h>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

// COLORREF keeps red in the low byte and the captured image keeps it in the third, so red and blue
// trade places: RGB(1, 2, 3) becomes 0x010203.
std::uint32_t ScreenColor(int sysColor) {
  const COLORREF c = GetSysColor(sysColor);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class HintWindowTest : public kavro_test::HeadlessTest {
 protected:
  THintWindow hint;
};

TEST_F(HintWindowTest, LongTextWrapsAtTheMaximumWidth) {
  const TRect one = hint.CalcHintRect(300, "Short");
  const TRect many = hint.CalcHintRect(
      300, "A much longer hint that tells the whole story of what this button does, and then some more of it");
  EXPECT_EQ(one.Left, 0);
  EXPECT_EQ(one.Top, 0);
  EXPECT_LT(one.Width(), 100);
  // The limit of 300 applies to the text, and 6 more pixels are allowed for the edges. Doubling
  // the one-line height counts its edges twice, hence the 4 taken off below.
  EXPECT_LE(many.Width(), 300 + 6);
  EXPECT_GT(many.Width(), 200);
  EXPECT_GE(many.Height(), 2 * one.Height() - 4);
}

// The screen is 1024 by 768. A left of 1000 plus 80 overshoots and becomes 944; -30 becomes 0, and
// a top of 760 plus 20 moves up to 748. The size stays.
TEST_F(HintWindowTest, StaysOnTheScreen) {
  struct Case {
    TRect wanted;
    TRect placed;
  };
  const Case cases[] = {
      {Bounds(100, 100, 80, 20), Bounds(100, 100, 80, 20)},
      {Bounds(1000, 100, 80, 20), Bounds(1024 - 80, 100, 80, 20)},
      {Bounds(-30, 760, 80, 20), Bounds(0, 768 - 20, 80, 20)},
  };
  for (const Case& c : cases) {
    hint.ActivateHint(c.wanted, "x");
    EXPECT_EQ(hint.BoundsRect(), c.placed) << c.wanted.Left << "," << c.wanted.Top;
  }
}

TEST_F(HintWindowTest, InfoColoursAndAFlatBorder) {
  kavro_test::MessageRecorder rec;
  HWND form = rec.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 450, 350});
  SetActiveWindow(form);
  Pump();
  const TRect r = hint.CalcHintRect(300, "Opens a file");
  hint.ActivateHint(Bounds(100, 100, r.Width(), r.Height()), "Opens a file");
  Pump();
  const backend::Image shot = CaptureScreen();
  EXPECT_EQ(shot.At(100, 100), ScreenColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(shot.At(101, 101), ScreenColor(COLOR_INFOBK));
  // Counting pixels shows that text was drawn without tying the test to exact letter shapes.
  int text = 0;
  for (int y = 100; y < 100 + r.Height(); ++y) {
    for (int x = 100; x < 100 + r.Width(); ++x) text += shot.At(x, y) == ScreenColor(COLOR_INFOTEXT) ? 1 : 0;
  }
  EXPECT_GT(text, 10);
  // Shown without taking the activation, and the pointer goes through it.
  EXPECT_EQ(GetActiveWindow(), form);
  // (110, 105) lies within the hint's rectangle and also over the form beneath.
  EXPECT_EQ(WindowFromPoint(POINT{110, 105}), form);
  const DWORD exStyle = static_cast<DWORD>(GetWindowLong(hint.Handle(), GWL_EXSTYLE));
  EXPECT_EQ(exStyle & (WS_EX_TOPMOST | WS_EX_NOACTIVATE), WS_EX_TOPMOST | WS_EX_NOACTIVATE);
  hint.ReleaseHandle();
  EXPECT_FALSE(hint.Showing());
}

}  // namespace
