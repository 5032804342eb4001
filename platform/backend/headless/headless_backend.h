// The in-memory screen: the reference backend, used by every test and by runs without a display.
// It composes the surfaces into one screen image, takes injected input and can run on a virtual
// clock, so that timers fire deterministically. Wake may be called from any thread; everything else
// belongs to the platform's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/image.h"
#include "platform/backend/headless/surface_stack.h"

namespace backend {

// The screen where no surface covers it.
inline constexpr std::uint32_t kDesktopColor = 0x008080;

struct HeadlessSurfaceInfo {
  Rect client;
  Rect frame;  // client grown by the frame insets
  bool visible = false;
  unsigned flags = 0;
  std::string title;
  SurfaceId owner = kNoSurface;
  int zIndex = 0;  // 0 at the bottom
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class HeadlessBackend : public Backend {
 public:
  struct Options {
    int width = 1024;
    int height = 768;
    bool virtualClock = true;
    int scalePercent = 100;  // of the classic 96 pixels an inch
  };

  inline static constexpr std::uint64_t kClockStartMs = 1'000'000;
  // Virtual time that may pass in waits with no input before a wait is taken for a forgotten input.
  inline static constexpr std::uint64_t kMaxIdleWaitMs = 10 * 60 * 1000;

  // The scale is the requested one (display_scale.h); the screen size comes from
  // KAVRO_HEADLESS_SIZE=WxH when set, else it is 1024 x 768 grown by the scale.
  HeadlessBackend();
  explicit HeadlessBackend(const Options& options);
  ~HeadlessBackend() override;

  const char* Name() const override { return "headless"; }

  SurfaceId CreateSurface(const SurfaceParams& params) override;
  void DestroySurface(SurfaceId id) override;
  void MoveSurface(SurfaceId id, const Rect& client) override;
  void SetSurfaceTitle(SurfaceId id, const std::string& title) override;
  void ShowSurface(SurfaceId id, bool show, bool activate) override;
  void RaiseSurface(SurfaceId id) override;
  void SetSurfaceOwner(SurfaceId id, SurfaceId owner) override;
  Insets FrameInsets(unsigned flags) const override;
  void Present(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride, const Rect& dirty) override;
  // The platform draws the frames: the headless screen has no window system of its own.
  bool WantsFramePixels() const override { return true; }
  void PresentFrame(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride) override;

  bool WaitEvent(Event& out, std::optional<std::uint64_t> deadlineMs) override;
  bool PollEvent(Event& out) override;
  void Wake() override;

  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void SetCursor(CursorShape shape) override;
  void WarpPointer(int x, int y) override;
  Rect ScreenBounds() const override;
  int PixelsPerInch() const override { return 96 * options_.scalePercent / 100; }
  void Beep(unsigned type) override;
  std::uint64_t NowMs() const override;

  // The screen: desktop, then the visible surfaces bottom to top with the frames presented for them.
  Image Capture() const;
  Image CaptureSurface(SurfaceId id, bool withFrame) const;
  SurfaceId ActiveSurface() const { return active_; }
  std::optional<HeadlessSurfaceInfo> SurfaceInfo(SurfaceId id) const;
  std::vector<SurfaceId> SurfacesBottomToTop() const { return stack_.BottomToTop(); }
  // The topmost visible surface whose frame holds the point.
  SurfaceId SurfaceAt(int x, int y) const;

  // Input, queued with the current time. Coordinates are screen coordinates.
  void InjectMouseMove(int x, int y);
  void InjectMouseDown(int x, int y, MouseButton button);
  void InjectMouseUp(int x, int y, MouseButton button);
  void InjectClick(int x, int y, MouseButton button = MouseButton::Left);
  void InjectWheel(int x, int y, int delta);
  // `modifiers` are added to those whose keys are down.
  void InjectKeyDown(unsigned vk, unsigned modifiers, const std::string& text = "");
  void InjectKeyUp(unsigned vk, unsigned modifiers);
  // The modifiers' own keys, the key with the text it types on a US keyboard, then the releases.
  void InjectKeyPress(unsigned vk, unsigned modifiers = 0);
  // Types each code point with its US key where there is one, else as a Text event.
  void InjectText(const std::string& utf8);
  void InjectCloseRequest(SurfaceId id);
  void InjectAppDeactivated();
  void InjectFocusGained(SurfaceId id);
  std::size_t PendingEvents() const;

  // Virtual clock only.
  void AdvanceClock(std::uint64_t ms);
  // Called by WaitEvent when the queue is empty; returns false when it has nothing more to do.
  void SetIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }

  CursorShape CurrentCursor() const { return cursor_; }
  Point PointerPos() const { return pointer_; }
  unsigned HeldModifiers() const { return modifiers_; }
  bool IsButtonDown(MouseButton button) const { return buttons_.count(button) != 0; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  void ClearBeeps() { beeps_.clear(); }

 private:
  struct Surface {
    SurfaceParams params;
    bool visible = false;
    Image pixels;
    Image frame;  // empty until the platform presents one
  };

  Surface& Get(SurfaceId id, const char* call);
  const Surface& Get(SurfaceId id, const char* call) const;
  Rect FrameOf(const Surface& s) const;
  void ComposeOnto(Image& img, const Surface& s, int originX, int originY, bool withFrame) const;

  void Queue(Event e);
  void QueueMouse(Event::Kind kind, int x, int y, MouseButton button);
  void TrackModifierKey(unsigned vk, bool down);
  void QueueKey(Event::Kind kind, unsigned vk, unsigned modifiers, std::string text);

  Options options_;
  std::map<SurfaceId, Surface> surfaces_;
  SurfaceStack stack_;
  SurfaceId nextId_ = 1;
  SurfaceId active_ = kNoSurface;

  mutable std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<Event> queue_;
  bool woken_ = false;
  std::function<bool()> idle_;

  std::uint64_t virtualNow_ = kClockStartMs;
  std::uint64_t idleWaitMs_ = 0;
  std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();

  unsigned modifiers_ = 0;
  std::set<unsigned> keysDown_;
  std::set<MouseButton> buttons_;
  Point pointer_;
  std::string clipboard_;
  CursorShape cursor_ = CursorShape::Arrow;
  std::vector<unsigned> beeps_;
};

}  // namespace backend
