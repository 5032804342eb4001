// Keys: where they go, WM_SYSKEYDOWN for Alt and without focus, the lParam bits, TranslateMessage,
// and GetKeyState as of the message being handled.
#include <gmock/gmock.h>

#include "tests/support/recorded_form_test.h"

namespace {

using kavro_test::RecordedFormTest;
using ::testing::ElementsAre;

class Keyboard : public RecordedFormTest {
 protected:
  Keyboard() : RecordedFormTest(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300}) {}
  void AddChildren() override {
    edit = Child("edit", RECT{10, 10, 110, 30});
    // Keys go to the window with the focus, so the tests expect them at edit unless they move it.
    SetFocus(edit);
  }
  HWND edit = nullptr;
};

TEST_F(Keyboard, TypedTextBecomesCharactersAfterItsKey) {
  rec.Record({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  // The two bytes are UTF-8 for U+00E9, which arrives as the single character 233 without any key
  // messages. In the key's lParam the low word is the repeat count, and 0xc0000001 adds bits 30
  // and 31 for a release.
  Type("a\xC3\xA9");  // 'a' has a key; e-acute comes as text of its own
  EXPECT_THAT(rec.Take(), ElementsAre("edit: WM_KEYDOWN(0x41, 0x1)", "edit: WM_CHAR('a')",
                                      "edit: WM_KEYUP(0x41, 0xc0000001)", "edit: WM_CHAR(233)"));
  PressKey('A', backend::kModShift);
  EXPECT_THAT(rec.Take(),
              ElementsAre("edit: WM_KEYDOWN(0x10, 0x1)", "edit: WM_KEYDOWN(0x41, 0x1)", "edit: WM_CHAR('A')",
                          "edit: WM_KEYUP(0x41, 0xc0000001)", "edit: WM_KEYUP(0x10, 0xc0000001)"));
}

TEST_F(Keyboard, KeysWithoutTextTypeControlCharacters) {
  struct Case {
    unsigned vk;
    unsigned mods;
    WPARAM ch;
  };
  // Ctrl with a letter types the letter's place in the alphabet, so A gives 1 and Z gives 26.
  for (const Case c : {Case{VK_BACK, 0, 8}, Case{VK_TAB, 0, 9}, Case{VK_RETURN, 0, 13}, Case{VK_ESCAPE, 0, 27},
                       Case{'A', backend::kModCtrl, 1}, Case{'Z', backend::kModCtrl, 26}}) {
    rec.Record({WM_CHAR});
    PressKey(c.vk, c.mods);
    EXPECT_THAT(rec.Take(), ElementsAre("edit: WM_CHAR(" + std::to_string(c.ch) + ")")) << "vk " << c.vk;
  }
  rec.Record({WM_CHAR});
  PressKey(VK_LEFT);
  EXPECT_TRUE(rec.Log().empty());
}

TEST_F(Keyboard, AltMakesSystemKeysAndSystemCharacters) {
  rec.Record({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR});
  PressKey('X', backend::kModAlt);
  // Bit 29, the 0x20000000, says that Alt is held. The release of X carries it together with bits
  // 30 and 31, which makes 0xe0000001. The release of Alt itself does not, since Alt is then
  // already up.
  EXPECT_THAT(rec.Take(), ElementsAre("edit: WM_SYSKEYDOWN(0x12, 0x20000001)", "edit: WM_SYSKEYDOWN(0x58, 0x20000001)",
                                      "edit: WM_SYSCHAR('x')", "edit: WM_SYSKEYUP(0x58, 0xe0000001)",
                                      "edit: WM_SYSKEYUP(0x12, 0xc0000001)"));
  // F10 is a system key without Alt, so bit 29 stays clear.
  PressKey(VK_F10);
  EXPECT_THAT(rec.Take(), ElementsAre("edit: WM_SYSKEYDOWN(0x79, 0x1)", "edit: WM_SYSKEYUP(0x79, 0xc0000001)"));
}

TEST_F(Keyboard, WithoutFocusKeysGoToTheActiveWindowAsSystemKeys) {
  SetFocus(nullptr);
  rec.Record({WM_KEYDOWN, WM_SYSKEYDOWN});
  Headless().InjectKeyDown(VK_DOWN, 0);
  Pump();
  // Bit 29 is clear here too, which tells this message from a real Alt combination.
  EXPECT_THAT(rec.Take(), ElementsAre("form: WM_SYSKEYDOWN(0x28, 0x1)"));
}

TEST_F(Keyboard, AutoRepeatSetsBit30) {
  rec.Record({WM_KEYDOWN});
  Headless().InjectKeyDown(VK_DOWN, 0);
  // A second press with no release between is a repeat: bit 30 says the key was already down.
  Headless().InjectKeyDown(VK_DOWN, 0);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("edit: WM_KEYDOWN(0x28, 0x1)", "edit: WM_KEYDOWN(0x28, 0x40000001)"));
}

TEST_F(Keyboard, GetKeyStateIsThatOfTheMessageBeingHandled) {
  std::vector<std::string> seen;
  rec.OnMessage(edit, WM_KEYDOWN, [&](HWND, WPARAM vk, LPARAM) -> LRESULT {
    // A negative result means the key is down. The async state differs: Shift is already released
    // by the time the first message is handled, so async-shift never appears.
    seen.push_back(std::to_string(vk) + (GetKeyState(VK_SHIFT) < 0 ? " shift" : "") +
                   (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : "") +
                   (GetAsyncKeyState(VK_SHIFT) < 0 ? " async-shift" : ""));
    return 0;
  });
  // All input is queued before any of it is handled: the async state is already past it all.
  Headless().InjectKeyDown(VK_SHIFT, 0);
  Headless().InjectKeyDown('A', 0);
  Headless().InjectKeyUp('A', 0);
  Headless().InjectKeyUp(VK_SHIFT, 0);
  Headless().InjectKeyDown(VK_CONTROL, 0);
  Headless().InjectKeyDown('B', 0);
  Pump();
  EXPECT_THAT(seen, ElementsAre("16 shift", "65 shift", "17 ctrl", "66 ctrl"));
  // Control was never released. It was pressed as plain VK_CONTROL, and the left key reports it as
  // well.
  EXPECT_TRUE(GetKeyState(VK_LCONTROL) < 0);
  EXPECT_FALSE(GetKeyState(VK_LSHIFT) < 0);
  PressKey(VK_CAPITAL);
  // The low bit is the toggle, which flips on each press and stays after the release.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  PressKey(VK_CAPITAL);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
}

TEST_F(Keyboard, MouseButtonsAreInTheKeyState) {
  bool leftDown = false;
  rec.OnMessage(edit, WM_LBUTTONDOWN, [&](HWND, WPARAM, LPARAM) -> LRESULT {
    // Read inside the handler, because by the time Click returns the button is up again.
    leftDown = GetKeyState(VK_LBUTTON) < 0;
    return 0;
  });
  Click(edit);
  EXPECT_TRUE(leftDown);
  EXPECT_FALSE(GetKeyState(VK_LBUTTON) < 0);
}

}  // namespace
