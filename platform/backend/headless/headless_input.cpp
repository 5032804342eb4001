// Injected input, the event queue and the clock of the headless backend.
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/api/key_codes.h"
#include "platform/api/utf8_codec.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/us_keyboard.h"

namespace backend {
namespace {

// Ties a modifier bit to the keys that hold it down: the general key and its left and right
// variants.
struct ModifierKey {
  unsigned bit;
  unsigned vk;  // the key InjectKeyPress presses for it
  std::array<unsigned, 3> keys;
};

constexpr std::array<ModifierKey, 3> kModifierKeys{{
    {kModShift, VK_SHIFT, {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}},
    {kModCtrl, VK_CONTROL, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}},
    {kModAlt, VK_MENU, {VK_MENU, VK_LMENU, VK_RMENU}},
}};

// Locks are toggles with no key held down, so InjectKeyPress passes them on as event modifiers
// instead of pressing keys for them.
constexpr unsigned kLockBits = kModCapsLock | kModNumLock;

std::runtime_error NobodySends() {
  return std::runtime_error("headless backend: waiting for input that nobody sends");
}

}  // namespace

// All injected input ends up here. The time is stamped at injection, not when the event is read.
void HeadlessBackend::Queue(Event e) {
  e.timeMs = NowMs();
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(e));
    // Fresh input restarts the count of idle virtual time that WaitEvent limits.
    idleWaitMs_ = 0;
  }
  queueChanged_.notify_all();
}

std::size_t HeadlessBackend::PendingEvents() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

// The target is whatever surface lies under the point, or kNoSurface over the bare desktop; held
// buttons do not redirect it. Pointer and button state change at injection, so after InjectClick
// the button is already up before the first of its events is read.
void HeadlessBackend::QueueMouse(Event::Kind kind, int x, int y, MouseButton button) {
  pointer_ = {x, y};
  Event e;
  e.kind = kind;
  e.surface = SurfaceAt(x, y);
  e.x = x;
  e.y = y;
  e.button = button;
  e.modifiers = modifiers_;
  Queue(std::move(e));
}

void HeadlessBackend::InjectMouseMove(int x, int y) {
  // A move has no button of its own; Left only fills the parameter.
  QueueMouse(Event::Kind::MouseMove, x, y, MouseButton::Left);
}

void HeadlessBackend::InjectMouseDown(int x, int y, MouseButton button) {
  buttons_.insert(button);
  QueueMouse(Event::Kind::MouseDown, x, y, button);
}

void HeadlessBackend::InjectMouseUp(int x, int y, MouseButton button) {
  buttons_.erase(button);
  QueueMouse(Event::Kind::MouseUp, x, y, button);
}

void HeadlessBackend::InjectClick(int x, int y, MouseButton button) {
  InjectMouseMove(x, y);
  InjectMouseDown(x, y, button);
  InjectMouseUp(x, y, button);
}

void HeadlessBackend::InjectWheel(int x, int y, int delta) {
  pointer_ = {x, y};
  Event e;
  e.kind = Event::Kind::MouseWheel;
  e.surface = SurfaceAt(x, y);
  e.x = x;
  e.y = y;
  e.wheel = delta;
  e.modifiers = modifiers_;
  Queue(std::move(e));
}

void HeadlessBackend::WarpPointer(int x, int y) {
  // A warp reaches the program as an ordinary MouseMove event.
  InjectMouseMove(x, y);
}

void HeadlessBackend::TrackModifierKey(unsigned vk, bool down) {
  // Locks flip on the first press only. Repeated downs find the key in keysDown_ and leave the
  // lock alone, which is why this runs before the insert.
  if (down && vk == VK_CAPITAL && !keysDown_.count(vk)) modifiers_ ^= kModCapsLock;
  if (down && vk == VK_NUMLOCK && !keysDown_.count(vk)) modifiers_ ^= kModNumLock;
  if (down) {
    keysDown_.insert(vk);
  } else {
    keysDown_.erase(vk);
  }
  // Recomputed from all held keys, so with both Shift keys down, releasing one keeps the Shift bit
  // set.
  for (const auto& m : kModifierKeys) {
    bool held = false;
    for (unsigned key : m.keys) held = held || keysDown_.count(key) != 0;
    modifiers_ = held ? (modifiers_ | m.bit) : (modifiers_ & ~m.bit);
  }
}

void HeadlessBackend::QueueKey(Event::Kind kind, unsigned vk, unsigned modifiers, std::string text) {
  Event e;
  e.kind = kind;
  // Must be read before TrackModifierKey, which adds the key and would make every first press look
  // like a repeat.
  e.repeat = kind == Event::Kind::KeyDown && keysDown_.count(vk) != 0;
  TrackModifierKey(vk, kind == Event::Kind::KeyDown);
  e.surface = active_;
  e.vk = vk;
  // Taken after tracking: the press of Shift already carries the Shift bit, and its release no
  // longer does unless another Shift key is held or the caller adds it.
  e.modifiers = modifiers_ | modifiers;
  e.text = std::move(text);
  Queue(std::move(e));
}

void HeadlessBackend::InjectKeyDown(unsigned vk, unsigned modifiers, const std::string& text) {
  QueueKey(Event::Kind::KeyDown, vk, modifiers, text);
}

void HeadlessBackend::InjectKeyUp(unsigned vk, unsigned modifiers) {
  QueueKey(Event::Kind::KeyUp, vk, modifiers, {});
}

// Modifiers already held are neither pressed nor released here, so a Ctrl held by the caller stays
// down afterwards.
void HeadlessBackend::InjectKeyPress(unsigned vk, unsigned modifiers) {
  std::vector<unsigned> pressed;
  for (const auto& m : kModifierKeys) {
    if ((modifiers & m.bit) && !(modifiers_ & m.bit)) {
      InjectKeyDown(m.vk, 0);
      pressed.push_back(m.vk);
    }
  }
  const unsigned locks = modifiers & kLockBits;
  // The text is looked up with all requested modifiers, while the event is given only the locks:
  // the pressed modifier keys have set their own bits by now.
  InjectKeyDown(vk, locks, UsLayoutText(vk, modifiers_ | modifiers));
  InjectKeyUp(vk, locks);
  // Released in reverse order, so Shift, pressed first, comes up last.
  for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) InjectKeyUp(*it, 0);
}

void HeadlessBackend::InjectText(const std::string& typedText) {
  std::u32string cps;
  for (std::size_t pos = 0; pos < typedText.size();) cps.push_back(utf8::NextCodePoint(typedText, pos));
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t cp = cps[i];
    // A CR LF line end is one press of Return.
    if (cp == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n') continue;
    std::string typed;
    utf8::AppendCodePoint(typed, cp);
    const auto key = UsLayoutKeyFor(cp);
    // No key on the US layout types this character, so it is sent as text alone, with no key down
    // or up.
    if (!key) {
      Event e;
      e.kind = Event::Kind::Text;
      e.surface = active_;
      e.modifiers = modifiers_;
      e.text = std::move(typed);
      Queue(std::move(e));
      continue;
    }
    const bool letter = key->vk >= 'A' && key->vk <= 'Z';
    const bool capsLock = (modifiers_ & kModCapsLock) != 0;
    // Caps Lock inverts Shift for letters: with it on, "a" needs Shift and "A" does not. Digits
    // and punctuation are unaffected.
    const bool needShift = letter && capsLock ? !key->shift : key->shift;
    const bool pressShift = needShift && !(modifiers_ & kModShift);
    if (pressShift) InjectKeyDown(VK_SHIFT, 0);
    // Return and Tab are sent as bare keys, without their control character as text.
    const bool printing = key->vk != VK_RETURN && key->vk != VK_TAB;
    InjectKeyDown(key->vk, 0, printing ? typed : std::string());
    InjectKeyUp(key->vk, 0);
    if (pressShift) InjectKeyUp(VK_SHIFT, 0);
  }
}

// Only asks: the surface stays until someone calls DestroySurface.
void HeadlessBackend::InjectCloseRequest(SurfaceId id) {
  Get(id, "InjectCloseRequest");
  Event e;
  e.kind = Event::Kind::CloseRequest;
  e.surface = id;
  Queue(std::move(e));
}

// The window system takes the activation away, so the captions turn grey.
void HeadlessBackend::InjectAppDeactivated() {
  active_ = kNoSurface;
  Event e;
  e.kind = Event::Kind::AppDeactivated;
  Queue(std::move(e));
}

// Makes the surface active at once, before the event is read, so keys injected next already go to
// it. It does not raise or show the surface.
void HeadlessBackend::InjectFocusGained(SurfaceId id) {
  Get(id, "InjectFocusGained");
  active_ = id;
  Event e;
  e.kind = Event::Kind::FocusGained;
  e.surface = id;
  Queue(std::move(e));
}

// Takes the queue lock itself, so callers must not hold it: std::mutex is not recursive.
bool HeadlessBackend::PollEvent(Event& out) {
  std::lock_guard lock(queueMutex_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  idleWaitMs_ = 0;
  return true;
}

// The flag is remembered, so a Wake that comes before the wait still ends it. Several calls before
// that count as one.
void HeadlessBackend::Wake() {
  {
    std::lock_guard lock(queueMutex_);
    woken_ = true;
  }
  queueChanged_.notify_all();
}

// Returns true with an event, or false on a wake or when the deadline has come. The idle handler
// gets its turn before any time passes.
bool HeadlessBackend::WaitEvent(Event& out, std::optional<std::uint64_t> deadlineMs) {
  for (;;) {
    {
      std::lock_guard lock(queueMutex_);
      // Queued events go first; the wake stays pending until the queue is empty.
      if (woken_ && queue_.empty()) {
        woken_ = false;
        return false;
      }
    }
    if (PollEvent(out)) return true;
    // Runs without the lock, so the handler may inject input. True starts the loop again, even if
    // nothing was queued.
    if (idle_ && idle_()) continue;
    // With an empty queue, an idle handler that is done and no deadline, the wait could go on
    // forever, so it fails loudly.
    if (!deadlineMs) throw NobodySends();
    if (options_.virtualClock) {
      // Virtual time jumps straight to the deadline. One already past returns at once and never
      // moves the clock back.
      if (*deadlineMs > virtualNow_) {
        idleWaitMs_ += *deadlineMs - virtualNow_;
        // Idle jumps add up: two waits of 400,000 ms with no input between them make 800,000, over
        // the limit of 600,000.
        if (idleWaitMs_ > kMaxIdleWaitMs) throw NobodySends();
        virtualNow_ = *deadlineMs;
      }
      return false;
    }
    std::unique_lock lock(queueMutex_);
    // Turns a NowMs time back into a steady_clock time: a deadline of 1,000,250 is 250 ms after
    // realStart_. Earlier ones become realStart_ itself, so the wait ends at once.
    const auto until =
        realStart_ + std::chrono::milliseconds(*deadlineMs > kClockStartMs ? *deadlineMs - kClockStartMs : 0);
    // The predicate guards against spurious wake-ups and against a notification sent before the
    // wait began.
    queueChanged_.wait_until(lock, until, [this] { return !queue_.empty() || woken_; });
    woken_ = false;
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
  }
}

// Moves only the clock: no waiter is notified, and the time does not count towards the idle limit.
void HeadlessBackend::AdvanceClock(std::uint64_t ms) {
  if (!options_.virtualClock) throw std::logic_error("headless backend: AdvanceClock needs the virtual clock");
  virtualNow_ += ms;
}

// Both clocks start at kClockStartMs, so deadlines are on the same scale either way.
std::uint64_t HeadlessBackend::NowMs() const {
  if (options_.virtualClock) return virtualNow_;
  const auto elapsed = std::chrono::steady_clock::now() - realStart_;
  return kClockStartMs +
         static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace backend
