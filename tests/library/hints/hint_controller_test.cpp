// When hints come and go, on the virtual clock with the pointer moved by real input.
#include "library/hints/hint_controller.h"

#include <gtest/gtest.h>

#include "library/hints/hint_text.h"
#include "library/hints/hint_window.h"
#include "tests/support/headless_test.h"

namespace {

class HintControllerTest : public kavro_test::HeadlessTest {
 protected:
  // Moves the pointer there and tells the controller what is under it.
  void Over(const THintTarget& target, TPoint p) {
    // Both steps are needed: the call names the target, while the real pointer is what the
    // controller later checks by itself.
    MoveMouse(POINT{p.X, p.Y});
    hints.MouseMove(target, p);
  }
  void OverNothing(TPoint p) { Over(THintTarget{}, p); }
  bool Showing(const std::string& text) {
    const THintWindow* window = hints.HintWindow();
    return window != nullptr && window->Caption() == text && IsWindowVisible(window->Handle());
  }

  int a = 0, b = 0;  // the identities of two things with hints
  // Only the addresses of a and b matter, as Ids. The rectangles meet at x = 180, so the pointer
  // can pass straight from one button to the other.
  THintTarget buttonA{&a, "Opens a file", TRect(100, 100, 180, 125)};
  THintTarget buttonB{&b, "Saves it", TRect(180, 100, 260, 125)};
  THintController hints;
};

// 300, 190 and 10 add up to 500 counted from the first move, while the place comes from the last
// one: (130, 112) puts the hint at (130, 132).
TEST_F(HintControllerTest, ShowsAfterHintPauseBelowThePointer) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(300);
  Over(buttonA, TPoint{130, 112});  // moving inside does not start over
  AdvanceAndPump(190);
  EXPECT_FALSE(hints.HintShowing());
  AdvanceAndPump(10);
  ASSERT_TRUE(Showing("Opens a file"));
  const TRect r = hints.HintWindow()->BoundsRect();
  EXPECT_EQ(r.Left, 130);
  EXPECT_EQ(r.Top, 112 + 20);
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(HintControllerTest, HidesAfterHintHidePauseAndWaitsForThePointerToLeave) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  ASSERT_TRUE(hints.HintShowing());
  // 2490 and 10 make up the hide pause of 2500.
  AdvanceAndPump(2490);
  EXPECT_TRUE(hints.HintShowing());
  AdvanceAndPump(10);
  EXPECT_FALSE(hints.HintShowing());
  // Moving within an expired target brings nothing back, even after 3000; the pointer has to leave
  // and enter again.
  Over(buttonA, TPoint{121, 110});
  AdvanceAndPump(3000);
  EXPECT_FALSE(hints.HintShowing());
  OverNothing(TPoint{50, 50});
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  EXPECT_TRUE(hints.HintShowing());
}

TEST_F(HintControllerTest, LeavingTheTargetHidesIt) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  OverNothing(TPoint{120, 300});
  EXPECT_FALSE(hints.HintShowing());

  // Leaving the application: nobody says so, the hint finds out by itself.
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(3000);  // past the grace time, then the full pause and an expiry
  // 600 on nothing ends hint mode, so the next hint needs the full 500 again.
  OverNothing(TPoint{50, 50});
  AdvanceAndPump(600);
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  ASSERT_TRUE(hints.HintShowing());
  // Only the real pointer moves and MouseMove is not called, so the controller has to notice
  // within 100 on its own.
  MoveMouse(POINT{900, 700});
  AdvanceAndPump(100);
  EXPECT_FALSE(hints.HintShowing());
}

// Cancel also ends hint mode: the second button then waits 500, where moving straight over from a
// showing hint would take 50.
TEST_F(HintControllerTest, CancelHidesAndStartsOver) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  hints.Cancel();  // a press or a key
  EXPECT_FALSE(hints.HintShowing());
  Over(buttonB, TPoint{200, 110});
  AdvanceAndPump(490);
  EXPECT_FALSE(hints.HintShowing());
  AdvanceAndPump(10);
  EXPECT_TRUE(Showing("Saves it"));
  // Cancelled while waiting: nothing comes.
  hints.Cancel();
  OverNothing(TPoint{50, 50});
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(100);
  hints.Cancel();
  AdvanceAndPump(1000);
  EXPECT_FALSE(hints.HintShowing());
}

TEST_F(HintControllerTest, TheNextHintComesAfterTheShortPause) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  // The first hint hides at once, and the second follows at 40 + 10 = 50 because one was just up.
  Over(buttonB, TPoint{200, 110});
  EXPECT_FALSE(hints.HintShowing());
  AdvanceAndPump(40);
  EXPECT_FALSE(hints.HintShowing());
  AdvanceAndPump(10);
  EXPECT_TRUE(Showing("Saves it"));

  // Across a gap without a hint, too, if it is crossed quickly.
  OverNothing(TPoint{200, 200});
  // 300 over nothing keeps hint mode alive, while the 600 further down ends it.
  AdvanceAndPump(300);
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(50);
  EXPECT_TRUE(Showing("Opens a file"));

  // A longer rest on nothing ends hint mode.
  OverNothing(TPoint{200, 200});
  AdvanceAndPump(600);
  Over(buttonB, TPoint{200, 110});
  AdvanceAndPump(50);
  EXPECT_FALSE(hints.HintShowing());
  AdvanceAndPump(450);
  EXPECT_TRUE(Showing("Saves it"));
}

// Each target rests for 600, longer than the pause of 500, so a missing hint is not a matter of
// time. Passing over nothing in between makes the next case a new target.
TEST_F(HintControllerTest, NothingToShow) {
  struct Case {
    const char* what;
    THintTarget target;
  };
  const Case cases[] = {
      {"no text", THintTarget{&a, "", TRect(100, 100, 180, 125)}},
      {"no identity", THintTarget{nullptr, "text", TRect(100, 100, 180, 125)}},
      {"pointer outside the rectangle", THintTarget{&a, "text", TRect(0, 0, 10, 10)}},
  };
  for (const Case& c : cases) {
    Over(c.target, TPoint{120, 110});
    AdvanceAndPump(600);
    EXPECT_FALSE(hints.HintShowing()) << c.what;
    OverNothing(TPoint{50, 50});
  }
}

TEST_F(HintControllerTest, TheSettingsTakeEffect) {
  hints.SetHintPause(200);
  hints.SetHintHidePause(1000);
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(200);
  EXPECT_TRUE(hints.HintShowing());
  AdvanceAndPump(1000);
  EXPECT_FALSE(hints.HintShowing());

  hints.SetHintHidePause(2500);
  OverNothing(TPoint{50, 50});
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(200);
  ASSERT_TRUE(hints.HintShowing());
  // Switching hints off hides the one on show at once and keeps the next target silent, here for
  // five times the pause of 200.
  hints.SetShowHint(false);
  EXPECT_FALSE(hints.HintShowing());
  Over(buttonB, TPoint{200, 110});
  AdvanceAndPump(1000);
  EXPECT_FALSE(hints.HintShowing());
}

TEST_F(HintControllerTest, ANewTextForTheSameTargetShowsAtOnce) {
  Over(buttonA, TPoint{120, 110});
  AdvanceAndPump(500);
  THintTarget changed = buttonA;
  changed.Hint = "Opens another file";
  // The Id is the same and only the text differs, so the shown hint is replaced without a new
  // pause.
  Over(changed, TPoint{121, 110});
  EXPECT_TRUE(Showing("Opens another file"));
}

// The bar divides the short hint from the long one. Without a bar the text serves as both, and a
// leading bar leaves the short hint empty.
TEST(HintTextTest, ShortAndLongHints) {
  struct Case {
    const char* hint;
    const char* shortHint;
    const char* longHint;
  };
  for (const Case& c : {Case{"Open|Opens a file", "Open", "Opens a file"}, Case{"Open", "Open", "Open"},
                        Case{"|Only long", "", "Only long"}, Case{"", "", ""}}) {
    EXPECT_EQ(GetShortHint(c.hint), c.shortHint) << c.hint;
    EXPECT_EQ(GetLongHint(c.hint), c.longHint) << c.hint;
  }
}

}  // namespace
