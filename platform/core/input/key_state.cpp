// GetKeyState / GetAsyncKeyState and the bookkeeping behind them.
#include "platform/core/input/key_state.h"

#include "platform/core/win_api.h"

namespace platform::core {
namespace {

// Keeps three tables of key and button state and answers queries from them. Track applies the same
// rules to two of them at different times: to the async table when an event arrives and to the
// routed table when it becomes messages. The third is replaced as a whole through
// SetRetrievedKeys, so GetKeyState agrees with the message being handled and not with newer input.
constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

struct States {
  KeyStates async{};
  KeyStates routed{};
  KeyStates retrieved{};
};

States& State() {
  static States s;
  return s;
}

// Side-specific keys with their generic key.
struct Pair {
  UINT left;
  UINT right;
  UINT generic;
};
constexpr Pair kPairs[] = {
    {VK_LSHIFT, VK_RSHIFT, VK_SHIFT}, {VK_LCONTROL, VK_RCONTROL, VK_CONTROL}, {VK_LMENU, VK_RMENU, VK_MENU}};

void SetDown(KeyStates& k, UINT vk, bool down) {
  // The tables have 256 entries, so codes beyond them are ignored.
  if (vk > 0xFF) return;
  if (down) {
    k[vk] |= kDown;
  } else {
    k[vk] &= static_cast<BYTE>(~kDown);
  }
}

void SetKey(KeyStates& k, UINT vk, bool down) {
  for (const Pair& p : kPairs) {
    if (vk == p.generic) vk = p.left;  // a backend that does not tell the sides gives the left key
    if (vk == p.left || vk == p.right) {
      SetDown(k, vk, down);
      // The generic key is down while either side is: with both Shift keys held, releasing the
      // left one leaves VK_SHIFT down until the right one goes up.
      SetDown(k, p.generic, (k[p.left] & kDown) || (k[p.right] & kDown));
      return;
    }
  }
  // Only the change from up to down flips the toggle, so auto-repeat does not flicker it. The mask
  // keeps the index in range, as this test runs before SetDown checks the code.
  if (down && !(k[vk & 0xFF] & kDown) && (vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL)) {
    k[vk] ^= kToggled;
  }
  SetDown(k, vk, down);
}

void SetToggle(KeyStates& k, UINT vk, bool on) {
  k[vk] = static_cast<BYTE>(on ? (k[vk] | kToggled) : (k[vk] & ~kToggled));
}

UINT ButtonKey(backend::MouseButton b) {
  switch (b) {
    case backend::MouseButton::Left:
      return VK_LBUTTON;
    case backend::MouseButton::Right:
      return VK_RBUTTON;
    case backend::MouseButton::Middle:
      return VK_MBUTTON;
  }
  return VK_LBUTTON;
}

void Track(KeyStates& k, const backend::Event& e) {
  using Kind = backend::Event::Kind;
  switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      SetKey(k, e.vk, e.kind == Kind::KeyDown);
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      SetDown(k, ButtonKey(e.button), e.kind == Kind::MouseDown);
      break;
    // Other kinds change nothing, not even the lock bits.
    default:
      return;
  }
  // The lock lights as the window system reports them win over our own counting.
  SetToggle(k, VK_CAPITAL, (e.modifiers & backend::kModCapsLock) != 0);
  // Scroll Lock is not reported here, so it relies on the counting in SetKey alone.
  SetToggle(k, VK_NUMLOCK, (e.modifiers & backend::kModNumLock) != 0);
}

}  // namespace

void NoteArrivedEvent(const backend::Event& e) {
  Track(State().async, e);
}
void NoteRoutedEvent(const backend::Event& e) {
  Track(State().routed, e);
}
const KeyStates& RoutedKeys() {
  return State().routed;
}
void SetRetrievedKeys(const KeyStates& keys) {
  State().retrieved = keys;
}

UINT GenericKey(UINT vk) {
  for (const Pair& p : kPairs) {
    if (vk == p.left || vk == p.right) return p.generic;
  }
  return vk;
}

WPARAM MouseKeyFlags(const KeyStates& k) {
  WPARAM flags = 0;
  if (k[VK_LBUTTON] & kDown) flags |= MK_LBUTTON;
  if (k[VK_RBUTTON] & kDown) flags |= MK_RBUTTON;
  if (k[VK_MBUTTON] & kDown) flags |= MK_MBUTTON;
  // The generic entries are read, so either side sets the flag.
  if (k[VK_SHIFT] & kDown) flags |= MK_SHIFT;
  if (k[VK_CONTROL] & kDown) flags |= MK_CONTROL;
  return flags;
}

void ResetKeyState() {
  State() = States{};
}

}  // namespace platform::core

namespace {

short Answer(BYTE state) {
  // The sign bit is set while the key is down, so callers can test for a negative result: down
  // gives -128, down and toggled -127, toggled alone 1.
  const unsigned down = (state & 0x80) ? 0xFF80u : 0u;
  return static_cast<short>(down | (state & 0x01u));
}

}  // namespace

short GetKeyState(int vk) {
  if (vk < 0 || vk > 0xFF) return 0;
  return Answer(platform::core::State().retrieved[static_cast<std::size_t>(vk)]);
}

short GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 0xFF) return 0;
  // Reports only whether the key is down now; the toggle bit is left out.
  return (platform::core::State().async[static_cast<std::size_t>(vk)] & 0x80) ? static_cast<short>(0x8000) : 0;
}
