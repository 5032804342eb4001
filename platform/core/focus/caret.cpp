// CreateCaret and friends. The caret is drawn only while no context draws into its framebuffer, so
// painting never leaves stale caret pixels: it is taken off before and put back after.
#include "platform/core/focus/caret.h"

#include "platform/core/paint/present.h"
#include "platform/core/paint/visible_region.h"
#include "platform/core/system/clock.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/gdi/gdi_api.h"

namespace platform::core {
namespace {

constexpr UINT kDefaultBlinkMs = 530;
constexpr std::uint32_t kBlackMask = 0xFFFFFF;
constexpr std::uint32_t kGreyMask = 0x808080;

// Wanted state and screen state are kept apart: the fields down to nextBlink say what should show,
// the drawn ones what has to be inverted back.
struct Caret {
  HWND owner = nullptr;
  int width = 0;
  int height = 0;
  std::uint32_t mask = kBlackMask;
  POINT pos;
  int hideCount = 0;
  bool blinkOn = true;
  std::uint64_t nextBlink = 0;
  // What is on screen: the pixels inverted and where.
  bool drawn = false;
  HWND drawnTop = nullptr;
  gdi::Region drawnRegion;
};

struct CaretState {
  std::optional<Caret> caret;
  UINT blinkMs = kDefaultBlinkMs;
};

CaretState& State() {
  static CaretState s;
  return s;
}

// XOR with the same mask undoes itself: 0x123456 becomes 0xEDCBA9 and then 0x123456 again. Drawing
// and removal must therefore use the same region and mask. Clipping to the framebuffer keeps the
// row writes in bounds.
void Invert(Window* top, const gdi::Region& region, std::uint32_t mask) {
  gdi::PixelBuffer& fb = *top->top->frame;
  const RECT bounds{0, 0, fb.Width(), fb.Height()};
  for (const RECT& r : region.Rects()) {
    RECT c;
    if (!IntersectRect(&c, &r, &bounds)) continue;
    for (int y = c.top; y < c.bottom; ++y) {
      std::uint32_t* row = fb.Row(y);
      for (int x = c.left; x < c.right; ++x) row[x] ^= mask;
    }
    MarkDirty(top, c);
  }
}

// Uses the region saved by Draw, not the present position, because the owner may have moved or
// been covered since. If the top window is gone, only the record is cleared.
void Undraw(Caret& c) {
  if (!c.drawn) return;
  c.drawn = false;
  Window* top = FromHandle(c.drawnTop);
  if (top && top->top) Invert(top, c.drawnRegion, c.mask);
  c.drawnRegion.Clear();
}

bool ShouldShow(const Caret& c) {
  Window* owner = FromHandle(c.owner);
  return c.hideCount == 0 && c.blinkOn && owner && IsDrawable(owner);
}

void Draw(Caret& c) {
  Window* owner = FromHandle(c.owner);
  Window* top = RootOf(owner);
  // While a DC is open nothing is drawn and drawn stays false, so a later Update tries again.
  if (!top || !top->top || top->top->openDcs > 0) return;
  gdi::Region region = VisibleRegion(owner, false, (owner->style & WS_CLIPCHILDREN) != 0);
  const POINT o = FramebufferOrigin(owner, false);
  // Caret positions are relative to the owner's client area: with its origin at (10, 30), a 1 by
  // 16 caret at (5, 2) covers (15, 32, 16, 48).
  region.Intersect(RECT{o.x + c.pos.x, o.y + c.pos.y, o.x + c.pos.x + c.width, o.y + c.pos.y + c.height});
  c.drawn = true;
  c.drawnTop = top->handle;
  c.drawnRegion = region;
  Invert(top, region, c.mask);
}

// A caret already drawn is left as it is, so whoever changes its position must call Undraw first.
void Update(Caret& c) {
  if (ShouldShow(c)) {
    if (!c.drawn) Draw(c);
  } else {
    Undraw(c);
  }
}

// Shown, moved or re-shown: visible at once, the next blink a full period away.
void Restart(Caret& c) {
  c.blinkOn = true;
  c.nextBlink = NowMs() + State().blinkMs;
}

// A null hwnd matches whichever window owns the caret. The pointer is good only until the caret is
// destroyed or replaced.
Caret* OwnedBy(HWND hwnd) {
  auto& s = State();
  if (!s.caret) return nullptr;
  if (hwnd && s.caret->owner != hwnd) return nullptr;
  return &*s.caret;
}

}  // namespace

void CaretTick() {
  auto& s = State();
  if (!s.caret) return;
  Caret& c = *s.caret;
  if (c.hideCount == 0 && NowMs() >= c.nextBlink) {
    c.blinkOn = !c.blinkOn;
    // Counted from now and not from the missed deadline, so a late tick causes one blink, not a
    // burst.
    c.nextBlink = NowMs() + s.blinkMs;
  }
  // Runs even when no blink is due, to catch an owner that has become drawable or stopped being
  // so.
  Update(c);
}

std::optional<std::uint64_t> CaretNextBlink() {
  auto& s = State();
  if (!s.caret || s.caret->hideCount > 0) return std::nullopt;
  return s.caret->nextBlink;
}

void CaretSuspend(Window* top) {
  if (!top || !top->top) return;
  // Counted even without a caret, since one may be created while the DC is open. Calls nest: after
  // two suspends, only the second CaretResume lets Draw work again.
  ++top->top->openDcs;
  auto& s = State();
  if (s.caret && s.caret->drawn && s.caret->drawnTop == top->handle) Undraw(*s.caret);
}

void CaretResume(Window* top) {
  if (!top || !top->top) return;
  if (top->top->openDcs > 0) --top->top->openDcs;
  auto& s = State();
  if (s.caret) Update(*s.caret);
}

void CaretOwnerDestroyed(HWND hwnd) {
  auto& s = State();
  if (s.caret && s.caret->owner == hwnd) DestroyCaret();
}

void ResetCaret() {
  // Drops the caret without inverting its pixels back, and restores the default blink time.
  State() = CaretState{};
}

}  // namespace platform::core

bool platform::CaretVisibleOnScreen() {
  auto& s = platform::core::State();
  // Also false in the dark half of a blink and while an open DC keeps the caret off.
  return s.caret && s.caret->drawn;
}

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  using namespace platform::core;
  // Checked before the old caret is destroyed, so a bad handle leaves that one in place.
  if (!FromHandle(hwnd)) return FALSE;
  DestroyCaret();
  Caret c;
  c.owner = hwnd;
  c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  // The handle value 1 is the Win32 request for a grey caret, not a real bitmap, so it must not
  // reach GetObject. A real bitmap's size replaces width and height.
  if (bitmap == reinterpret_cast<HBITMAP>(1)) {
    c.mask = kGreyMask;
  } else if (BITMAP bm; bitmap && GetObject(bitmap, sizeof(bm), &bm) == sizeof(bm)) {
    c.width = bm.bmWidth;
    c.height = bm.bmHeight;
  }
  c.hideCount = 1;  // a new caret is hidden until ShowCaret
  State().caret = c;
  Restart(*State().caret);
  return TRUE;
}

BOOL DestroyCaret() {
  using namespace platform::core;
  auto& s = State();
  if (!s.caret) return FALSE;
  // Must precede the reset, which discards the region needed to restore the pixels.
  Undraw(*s.caret);
  s.caret.reset();
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  using namespace platform::core;
  Caret* c = OwnedBy(hwnd);
  if (!c || c->hideCount == 0) return FALSE;
  // Hides add up: a new caret stands at 1, one HideCaret makes it 2, and only the second ShowCaret
  // brings it to 0 and on screen.
  if (--c->hideCount == 0) {
    Restart(*c);
    Update(*c);
  }
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  using namespace platform::core;
  Caret* c = OwnedBy(hwnd);
  if (!c) return FALSE;
  ++c->hideCount;
  Update(*c);
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  using namespace platform::core;
  Caret* c = OwnedBy(nullptr);
  if (!c) return FALSE;
  // Setting the same position again does not restart the blink.
  if (c->pos.x == x && c->pos.y == y) return TRUE;
  Undraw(*c);
  c->pos = POINT{x, y};
  Restart(*c);
  Update(*c);
  return TRUE;
}

BOOL GetCaretPos(POINT* pt) {
  using namespace platform::core;
  Caret* c = OwnedBy(nullptr);
  if (!c || !pt) return FALSE;
  *pt = c->pos;
  return TRUE;
}

UINT GetCaretBlinkTime() {
  return platform::core::State().blinkMs;
}

BOOL SetCaretBlinkTime(UINT ms) {
  // A zero period would make the deadline due at once and flip the caret on each tick. A new
  // period applies from the next blink or restart; the pending deadline stays.
  if (ms == 0) return FALSE;
  platform::core::State().blinkMs = ms;
  return TRUE;
}
