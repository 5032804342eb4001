// Injected input: the sequences a real keyboard and mouse would produce, with modifiers tracked.
#include <gtest/gtest.h>

#include "event_log.h"
#include "platform/api/win_constants.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/us_keyboard.h"

namespace {

using backend::HeadlessBackend;
using backend_test::Drain;
using Lines = std::vector<std::string>;

// The log prints vk and mods in decimal, so Down('A', 0, "a") gives "KeyDown vk=65 mods=0
// text='a'". Callers append " repeat" themselves when they expect an auto-repeated press.
std::string Down(unsigned vk, unsigned mods, const std::string& text = "") {
  return "KeyDown vk=" + std::to_string(vk) + " mods=" + std::to_string(mods) + " text='" + text + "'";
}
std::string Up(unsigned vk, unsigned mods) {
  return "KeyUp vk=" + std::to_string(vk) + " mods=" + std::to_string(mods);
}

// A press with a modifier becomes four events, the key's own pair nested inside the modifier's.
// Each event shows the modifiers as they stand after it: Ctrl's down already has its bit and
// Ctrl's up no longer does. The 'C' carries empty text because Ctrl is held.
TEST(HeadlessInput, CtrlKeyPressTypesNothing) {
  HeadlessBackend b;
  b.InjectKeyPress('C', backend::kModCtrl);
  EXPECT_EQ(Drain(b), (Lines{Down(VK_CONTROL, backend::kModCtrl), Down('C', backend::kModCtrl),
                             Up('C', backend::kModCtrl), Up(VK_CONTROL, 0)}));
  // The press must leave nothing held, or later injections on the same backend would inherit Ctrl.
  EXPECT_EQ(b.HeldModifiers(), 0u);
}

// Shift goes down before Alt, so Alt comes up first. The modifier values therefore run Shift,
// both, both, both, Shift, 0.
TEST(HeadlessInput, ModifiersReleasedInReverseOrder) {
  HeadlessBackend b;
  b.InjectKeyPress(VK_DOWN, backend::kModShift | backend::kModAlt);
  const unsigned both = backend::kModShift | backend::kModAlt;
  EXPECT_EQ(Drain(b), (Lines{Down(VK_SHIFT, backend::kModShift), Down(VK_MENU, both), Down(VK_DOWN, both),
                             Up(VK_DOWN, both), Up(VK_MENU, backend::kModShift), Up(VK_SHIFT, 0)}));
}

TEST(HeadlessInput, TextTypedThroughUsKeys) {
  HeadlessBackend b;
  // The bytes C3 A9 are one UTF-8 character with no key on the US layout, so it arrives as a
  // single Text event instead of a key pair. The "\r\n" pair gives one Return, not two.
  b.InjectText("aB \xC3\xA9\r\n");
  EXPECT_EQ(Drain(b),
            (Lines{Down('A', 0, "a"), Up('A', 0), Down(VK_SHIFT, backend::kModShift),
                   Down('B', backend::kModShift, "B"), Up('B', backend::kModShift), Up(VK_SHIFT, 0),
                   Down(VK_SPACE, 0, " "), Up(VK_SPACE, 0), "Text '\xC3\xA9'", Down(VK_RETURN, 0), Up(VK_RETURN, 0)}));
}

// Caps Lock is a toggle, not a held key: its bit is set from its own key down and remains after
// its key up.
TEST(HeadlessInput, CapsLockTogglesLetterCase) {
  HeadlessBackend b;
  b.InjectKeyPress(VK_CAPITAL);
  b.InjectKeyPress('Q');
  // With Caps Lock on, "Q" needs no Shift, while "q" needs Shift to undo the lock, so only the
  // second letter is wrapped in a Shift pair.
  b.InjectText("Qq");
  const unsigned caps = backend::kModCapsLock;
  EXPECT_EQ(Drain(b),
            (Lines{Down(VK_CAPITAL, caps), Up(VK_CAPITAL, caps), Down('Q', caps, "Q"), Up('Q', caps),
                   Down('Q', caps, "Q"), Up('Q', caps), Down(VK_SHIFT, caps | backend::kModShift),
                   Down('Q', caps | backend::kModShift, "q"), Up('Q', caps | backend::kModShift), Up(VK_SHIFT, caps)}));
}

// A second down without an up in between is what marks the event as a repeat. It still carries its
// text, and a single up ends the whole run.
TEST(HeadlessInput, HeldKeyRepeats) {
  HeadlessBackend b;
  b.InjectKeyDown('X', 0, "x");
  b.InjectKeyDown('X', 0, "x");
  b.InjectKeyUp('X', 0);
  EXPECT_EQ(Drain(b), (Lines{Down('X', 0, "x"), Down('X', 0, "x") + " repeat", Up('X', 0)}));
}

// Shift and Caps Lock cancel out on letters, and Caps Lock leaves digits alone. Ctrl or Alt
// suppresses the text even when Shift is down too. Return, Tab, Escape and Backspace give no text,
// so they can only be recognised by their key code.
TEST(UsLayout, TextOfKeys) {
  struct Case {
    unsigned vk;
    unsigned mods;
    const char* text;
  };
  const Case cases[] = {
      {'A', 0, "a"},
      {'A', backend::kModShift, "A"},
      {'A', backend::kModShift | backend::kModCapsLock, "a"},
      {'A', backend::kModCtrl, ""},
      {'A', backend::kModAlt | backend::kModShift, ""},
      {'7', 0, "7"},
      {'7', backend::kModShift, "&"},
      {'0', backend::kModShift, ")"},
      {'7', backend::kModCapsLock, "7"},
      {VK_OEM_2, backend::kModShift, "?"},
      {VK_OEM_7, 0, "'"},
      {VK_OEM_7, backend::kModShift, "\""},
      {VK_OEM_5, 0, "\\"},
      {VK_NUMPAD0 + 3, 0, "3"},
      {VK_DECIMAL, 0, "."},
      {VK_SPACE, backend::kModShift, " "},
      {VK_RETURN, 0, ""},
      {VK_TAB, 0, ""},
      {VK_ESCAPE, 0, ""},
      {VK_BACK, 0, ""},
      {VK_LEFT, 0, ""},
      {VK_F5, 0, ""},
      {VK_SHIFT, backend::kModShift, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backend::UsLayoutText(c.vk, c.mods), c.text) << "vk " << c.vk << " mods " << c.mods;
  }
}

// Goes from character to key and back to text, so the two layout functions have to agree on all 95
// printable characters, 0x20 to 0x7E.
TEST(UsLayout, KeyForEveryPrintableAsciiTypesIt) {
  for (char32_t cp = 0x20; cp < 0x7F; ++cp) {
    const auto key = backend::UsLayoutKeyFor(cp);
    // Fatal on failure, because the key is dereferenced on the next line.
    ASSERT_TRUE(key.has_value()) << static_cast<int>(cp);
    const std::string typed = backend::UsLayoutText(key->vk, key->shift ? unsigned{backend::kModShift} : 0u);
    EXPECT_EQ(typed, std::string(1, static_cast<char>(cp)));
  }
  EXPECT_FALSE(backend::UsLayoutKeyFor(U'\u00E9').has_value());
  EXPECT_FALSE(backend::UsLayoutKeyFor(0x7F).has_value());
}

// The surface covers 100 to 149 in both directions, so 110,120 lies on it while 5,6 and 7,8 hit
// nothing and log surface 0. The modifiers are left out of the line when none are held.
TEST(HeadlessInput, MouseEventsCarrySurfaceAndModifiers) {
  HeadlessBackend b;
  backend::SurfaceParams p;
  p.client = {100, 100, 50, 50};
  const auto s = b.CreateSurface(p);
  b.ShowSurface(s, true, false);
  b.InjectKeyDown(VK_SHIFT, 0);
  // One click expands to a move, a down and an up at the same point, all with the Shift that is
  // still held.
  b.InjectClick(110, 120, backend::MouseButton::Right);
  b.InjectKeyUp(VK_SHIFT, 0);
  b.InjectMouseDown(5, 6, backend::MouseButton::Left);
  EXPECT_TRUE(b.IsButtonDown(backend::MouseButton::Left));
  // Left is still down from the press at 5,6, yet the wheel reports the surface under its own
  // position.
  b.InjectWheel(120, 130, -120);
  // Warping moves the pointer and also queues a MouseMove, just as a moved mouse would.
  b.WarpPointer(7, 8);
  const std::string on = " on " + std::to_string(s);
  EXPECT_EQ(Drain(b), (Lines{Down(VK_SHIFT, backend::kModShift), "MouseMove 110,120" + on + " mods=1",
                             "MouseDown 110,120" + on + " button=1 mods=1", "MouseUp 110,120" + on + " button=1 mods=1",
                             Up(VK_SHIFT, 0), "MouseDown 5,6 on 0 button=0", "MouseWheel 120,130" + on + " wheel=-120",
                             "MouseMove 7,8 on 0"}));
  EXPECT_EQ(b.PointerPos(), (backend::Point{7, 8}));
}

// The active surface changes as soon as the event is injected, before the queue is drained.
TEST(HeadlessInput, WindowSystemEvents) {
  HeadlessBackend b;
  backend::SurfaceParams p;
  p.client = {0, 0, 10, 10};
  const auto s = b.CreateSurface(p);
  b.InjectFocusGained(s);
  EXPECT_EQ(b.ActiveSurface(), s);
  b.InjectCloseRequest(s);
  b.InjectAppDeactivated();
  EXPECT_EQ(b.ActiveSurface(), backend::kNoSurface);
  const std::string id = std::to_string(s);
  EXPECT_EQ(Drain(b), (Lines{"FocusGained " + id, "CloseRequest " + id, "AppDeactivated"}));
  // No surface has this id; the injection throws and does not queue an event for it.
  EXPECT_THROW(b.InjectCloseRequest(s + 1), std::invalid_argument);
}

// Beeps are recorded in order with their argument, and 0 counts as a beep like the rest. The
// clipboard text holds a three-byte UTF-8 character that must come back unchanged.
TEST(HeadlessServices, ClipboardCursorAndBeeps) {
  HeadlessBackend b;
  EXPECT_EQ(b.GetClipboardText(), "");
  b.SetClipboardText("Cabernet \xE2\x82\xAC");
  EXPECT_EQ(b.GetClipboardText(), "Cabernet \xE2\x82\xAC");
  b.SetCursor(backend::CursorShape::IBeam);
  EXPECT_EQ(b.CurrentCursor(), backend::CursorShape::IBeam);
  b.Beep(0x10);
  b.Beep(0);
  EXPECT_EQ(b.Beeps(), (std::vector<unsigned>{0x10, 0}));
  b.ClearBeeps();
  EXPECT_TRUE(b.Beeps().empty());
}

}  // namespace
