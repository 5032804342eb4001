// MessageBox: a real modal window driven by input — Enter, Escape, Tab, a mouse click — that beeps
// for its icon, disables the other windows while it runs and gives back activation and focus. Its
// buttons are real push buttons, the default one following the focus.
#include "platform/dialogs/message_box.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/button/button.h"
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
  void WhenIdle(std::function<void(HWND box)> step) { WhenIdle(std::vector<std::function<void(HWND box)>>{step}); }
  // Runs the steps one after the other, each when the loop waits for input again.
  void WhenIdle(std::vector<std::function<void(HWND box)>> steps) {
    Headless().SetIdleHandler([this, steps, next = std::size_t{0}]() mutable {
      if (next == steps.size()) return false;
      steps[next++](GetActiveWindow());
      return true;
    });
  }
  // The box's buttons, left to right.
  static std::vector<HWND> ButtonsOf(HWND box) {
    std::vector<HWND> buttons;
    for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) buttons.push_back(h);
    return buttons;
  }
  static POINT CentreOf(HWND button) {
    RECT r;
    GetWindowRect(button, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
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

TEST_F(MessageBoxTest, ItsTextCanBeReadWhileItRunsAndOnlyThen) {
  std::optional<std::string> text;
  HWND seenBox = nullptr;
  WhenIdle([&](HWND box) {
    seenBox = box;
    text = MessageBoxText(box);
    Headless().InjectKeyPress(VK_RETURN);
  });
  MessageBox(form, "Line one\rline two", "Demo", MB_OK);
  EXPECT_EQ(text, "Line one\rline two");
  EXPECT_EQ(MessageBoxText(seenBox), std::nullopt) << "the box is gone";
  EXPECT_EQ(MessageBoxText(form), std::nullopt) << "not a message box";
  EXPECT_EQ(MessageBoxText(nullptr), std::nullopt);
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

TEST_F(MessageBoxTest, TheDefaultFrameFollowsTheFocusAndSpaceAnswersTheFocusedButton) {
  std::vector<std::string> labels;
  std::vector<int> ids;
  std::vector<DWORD> kindsAtStart;
  std::vector<DWORD> kindsAfterTab;
  HWND focusAfterTab = nullptr;
  std::vector<HWND> buttons;
  const auto kinds = [&] {
    std::vector<DWORD> out;
    for (HWND b : buttons) out.push_back(static_cast<DWORD>(GetWindowLong(b, GWL_STYLE)) & BS_TYPEMASK);
    return out;
  };
  WhenIdle({[&](HWND box) {
              buttons = ButtonsOf(box);
              for (HWND b : buttons) {
                labels.push_back(GetWindowTextString(b));
                ids.push_back(GetDlgCtrlID(b));
              }
              kindsAtStart = kinds();
              EXPECT_EQ(GetFocus(), buttons.at(0));
              Headless().InjectKeyPress(VK_TAB);
            },
            [&](HWND) {
              kindsAfterTab = kinds();
              focusAfterTab = GetFocus();
              Headless().InjectKeyPress(VK_SPACE);
            }});
  EXPECT_EQ(MessageBox(form, "Keep it?", "Question", MB_YESNOCANCEL), IDNO);
  EXPECT_THAT(labels, ::testing::ElementsAre("Yes", "No", "Cancel"));
  EXPECT_THAT(ids, ::testing::ElementsAre(IDYES, IDNO, IDCANCEL));
  EXPECT_THAT(kindsAtStart, ::testing::ElementsAre(BS_DEFPUSHBUTTON, BS_PUSHBUTTON, BS_PUSHBUTTON));
  EXPECT_THAT(kindsAfterTab, ::testing::ElementsAre(BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_PUSHBUTTON));
  EXPECT_EQ(focusAfterTab, buttons.at(1));
}

TEST_F(MessageBoxTest, APressReleasedOffItsButtonAnswersNothingButMovesTheDefault) {
  POINT cancel{};
  DWORD cancelKind = 0;
  bool stillOpen = false;
  WhenIdle({[&](HWND box) {
              cancel = CentreOf(ButtonsOf(box).at(1));
              Headless().InjectMouseDown(cancel.x, cancel.y, backend::MouseButton::Left);
              Headless().InjectMouseMove(cancel.x + 200, cancel.y);
              Headless().InjectMouseUp(cancel.x + 200, cancel.y, backend::MouseButton::Left);
            },
            [&](HWND box) {
              stillOpen = IsWindowVisible(box) != FALSE;
              cancelKind = static_cast<DWORD>(GetWindowLong(ButtonsOf(box).at(1), GWL_STYLE)) & BS_TYPEMASK;
              Headless().InjectKeyPress(VK_RETURN);
            }});
  EXPECT_EQ(MessageBox(form, "Save it?", "Question", MB_OKCANCEL), IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(cancelKind, BS_DEFPUSHBUTTON);
}

// The box's buttons are drawn as any push button of their size, font and state.
TEST_F(MessageBoxTest, TheFocusedButtonLooksLikeADefaultPushButton) {
  backend::Image inBox;
  WhenIdle({[&](HWND) { Headless().InjectKeyPress(VK_TAB); },
            [&](HWND box) {
              inBox = CaptureWindow(ButtonsOf(box).at(1));
              Headless().InjectKeyPress(VK_ESCAPE);
            }});
  MessageBox(form, "Keep it?", "Question", MB_YESNOCANCEL | MB_ICONQUESTION);

  HWND reference = CreateWindowEx(0, "Button", "No", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 200, 100, 75, 23, form,
                                  nullptr, nullptr, nullptr);
  SendMessage(reference, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  SetFocus(reference);
  Pump();
  ASSERT_EQ(inBox.width, 75);
  ASSERT_EQ(inBox.height, 23);
  kavro_test::ExpectImagesNear(inBox, CaptureWindow(reference), 0, "focused-button");
}

}  // namespace
