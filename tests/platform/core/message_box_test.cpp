// MessageBox: a real modal window driven by input — Enter, Escape, Tab, a mouse click — that beeps
// for its icon, disables the other windows while it runs and gives back activation and focus.
#include <gmock/gmock.h>

#include <functional>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;

class MessageBoxTest : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND form = nullptr;
  HWND edit = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    form = rec.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
    edit = rec.Create("edit", WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 30}, form);
    SetFocus(edit);
    Pump();
  }
  // Runs `step` once when the box's loop waits for input (the box is active by then).
  void WhenIdle(std::function<void(HWND box)> step) {
    Headless().SetIdleHandler([this, step, done = false]() mutable {
      if (done) return false;
      done = true;
      step(GetActiveWindow());
      return true;
    });
  }
};

TEST_F(MessageBoxTest, EnterPressesTheDefaultButtonAndTheIconBeeps) {
  HWND seenBox = nullptr;
  bool formEnabledMeanwhile = true;
  std::string title;
  WhenIdle([&](HWND box) {
    seenBox = box;
    formEnabledMeanwhile = IsWindowEnabled(form);
    title = GetWindowTextString(box);
    Headless().InjectKeyPress(VK_RETURN);
  });
  EXPECT_EQ(MessageBox(form, "Saved.", "Demo", MB_OKCANCEL | MB_ICONINFORMATION), IDOK);
  EXPECT_NE(seenBox, form);
  EXPECT_FALSE(IsWindow(seenBox));
  EXPECT_FALSE(formEnabledMeanwhile);
  EXPECT_EQ(title, "Demo");
  EXPECT_THAT(Headless().Beeps(), ::testing::ElementsAre(MB_ICONINFORMATION));
  EXPECT_TRUE(IsWindowEnabled(form));
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), edit);
}

TEST_F(MessageBoxTest, EscapeQueuedBeforeTheCallCancels) {
  struct Case {
    UINT type;
    int answer;
  };
  for (const Case c : {Case{MB_OKCANCEL, IDCANCEL}, Case{MB_OK, IDOK}, Case{MB_YESNOCANCEL, IDCANCEL}}) {
    Headless().InjectKeyPress(VK_ESCAPE);
    EXPECT_EQ(MessageBox(nullptr, "Really?", nullptr, c.type), c.answer) << "type " << c.type;
  }
}

TEST_F(MessageBoxTest, TabMovesBetweenButtons) {
  Headless().InjectKeyPress(VK_TAB);
  Headless().InjectKeyPress(VK_RETURN);
  EXPECT_EQ(MessageBox(form, "Keep it?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
  // Escape means nothing without a Cancel button; a second key decides.
  Headless().InjectKeyPress(VK_ESCAPE);
  Headless().InjectKeyPress(VK_RIGHT);
  Headless().InjectKeyPress(VK_LEFT);
  Headless().InjectKeyPress(VK_RETURN);
  EXPECT_EQ(MessageBox(form, "Keep it?", "Question", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, AClickOnTheButtonClosesIt) {
  RECT boxRect{};
  WhenIdle([&](HWND box) {
    GetWindowRect(box, &boxRect);
    RECT client;
    GetClientRect(box, &client);
    POINT button{client.right / 2, client.bottom - 12 - 23 / 2};  // the only button, bottom centre
    ClientToScreen(box, &button);
    Headless().InjectClick(button.x, button.y);
  });
  EXPECT_EQ(MessageBox(nullptr, "A line of text that makes the box wider than its button.", "Info", MB_OK), IDOK);
  // Centred on the screen.
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_LE(std::abs((boxRect.left + boxRect.right) / 2 - screenW / 2), 1);
  EXPECT_LE(std::abs((boxRect.top + boxRect.bottom) / 2 - screenH / 2), 1);
  EXPECT_GT(boxRect.right - boxRect.left, 75 + 24);
}

TEST_F(MessageBoxTest, KeepsWindowsItDidNotDisableDisabled) {
  HWND tool = rec.Create("tool", WS_POPUP | WS_VISIBLE, RECT{600, 100, 700, 200});
  EnableWindow(tool, FALSE);
  Headless().InjectKeyPress(VK_RETURN);
  MessageBox(form, "x", "y", MB_OK);
  EXPECT_FALSE(IsWindowEnabled(tool));
  EXPECT_TRUE(IsWindowEnabled(form));
}

}  // namespace
