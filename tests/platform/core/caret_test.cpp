// The caret: hidden when created, blinking on the virtual clock, inverting pixels, off the screen
// while its window paints, never leaving stale pixels behind.
#include <gmock/gmock.h>

#include "platform/core/system/platform_extensions.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Each test starts with a caret 2 wide and 12 high at (5, 4) in the edit, created but not yet
// shown.
class Caret : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND top = nullptr;
  HWND edit = nullptr;
  POINT origin{};  // screen position of the edit's client area
  void SetUp() override {
    HeadlessTest::SetUp();
    top = rec.Create("top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200});
    edit = rec.Create("edit", WS_CHILD | WS_VISIBLE, RECT{20, 20, 120, 50}, top);
    Pump();
    // origin starts as (0, 0) in the edit's client area and is turned into screen coordinates in
    // place, here (20, 20).
    ClientToScreen(edit, &origin);
    ASSERT_TRUE(CreateCaret(edit, nullptr, 2, 12));
    SetCaretPos(5, 4);
  }
  // Samples the caret's top left pixel at its first position; it does not follow a later
  // SetCaretPos.
  std::uint32_t AtCaret() { return ScreenPixel(origin.x + 5, origin.y + 4); }
};

TEST_F(Caret, StartsHiddenThenBlinks) {
  Pump();
  EXPECT_FALSE(platform::CaretVisibleOnScreen());
  EXPECT_EQ(AtCaret(), kWhite);
  ShowCaret(edit);
  EXPECT_TRUE(platform::CaretVisibleOnScreen());
  EXPECT_EQ(AtCaret(), kBlack);
  EXPECT_EQ(ScreenPixel(origin.x + 7, origin.y + 4), kWhite);  // 2 pixels wide
  // Stops 10 ms short of the blink, so that the next 10 ms show the change falls exactly on the
  // blink time.
  AdvanceAndPump(GetCaretBlinkTime() - 10);
  EXPECT_EQ(AtCaret(), kBlack);
  AdvanceAndPump(10);
  EXPECT_FALSE(platform::CaretVisibleOnScreen());
  EXPECT_EQ(AtCaret(), kWhite);
  AdvanceAndPump(GetCaretBlinkTime());
  EXPECT_EQ(AtCaret(), kBlack);
}

TEST_F(Caret, HideAndShowNest) {
  ShowCaret(edit);
  HideCaret(edit);
  HideCaret(edit);
  // Two hides need two shows: this one still leaves one hide outstanding.
  ShowCaret(edit);
  Pump();
  EXPECT_EQ(AtCaret(), kWhite);
  ShowCaret(edit);
  EXPECT_EQ(AtCaret(), kBlack);
  EXPECT_FALSE(ShowCaret(top));  // not its owner
}

TEST_F(Caret, IsOffWhilePaintingAndLeavesNoStalePixels) {
  ShowCaret(edit);
  // Starts as true, so the test also fails if the paint handler never runs.
  bool visibleDuringPaint = true;
  rec.OnMessage(edit, WM_PAINT, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    visibleDuringPaint = platform::CaretVisibleOnScreen();
    RECT r;
    GetClientRect(h, &r);
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1)));
    EndPaint(h, &ps);
    return 0;
  });
  InvalidateRect(edit, nullptr, TRUE);
  Pump();
  EXPECT_FALSE(visibleDuringPaint);
  EXPECT_EQ(AtCaret(), kBlack);  // back on after painting
  // If the caret were still counted as on while the fill turned its pixel white, switching it off
  // would invert that white to black.
  AdvanceAndPump(GetCaretBlinkTime());
  EXPECT_EQ(AtCaret(), kWhite);  // and off again: the repainted pixel was not left inverted
}

TEST_F(Caret, MovingAndDestroyingRestoreThePixels) {
  ShowCaret(edit);
  SetCaretPos(50, 4);
  EXPECT_EQ(AtCaret(), kWhite);
  EXPECT_EQ(ScreenPixel(origin.x + 50, origin.y + 4), kBlack);
  POINT p;
  GetCaretPos(&p);
  EXPECT_EQ(p, (POINT{50, 4}));
  DestroyCaret();
  EXPECT_EQ(ScreenPixel(origin.x + 50, origin.y + 4), kWhite);
  EXPECT_FALSE(platform::CaretVisibleOnScreen());
}

TEST_F(Caret, GreyCaretAndClippingToTheOwner) {
  CreateCaret(edit, reinterpret_cast<HBITMAP>(1), 0, 40);  // width 0: one border width
  // Column 99 is the last of the edit's 100, and the caret's 40 rows reach past the edit's 30.
  SetCaretPos(99, 0);
  ShowCaret(edit);
  // Grey inverts half the range: 0xFFFFFF ^ 0x808080 is 0x7F7F7F.
  EXPECT_EQ(ScreenPixel(origin.x + 99, origin.y + 1), kWhite ^ 0x808080u);
  EXPECT_EQ(ScreenPixel(origin.x + 99, origin.y + 30), kWhite);  // below the edit: clipped
  EXPECT_EQ(ScreenPixel(origin.x + 100, origin.y + 1), kWhite);
}

}  // namespace
