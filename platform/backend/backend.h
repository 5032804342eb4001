// The only door to the outside world: top-level surfaces, their pixels, input, clipboard, cursor,
// screen size, sound and time. The windowing core talks to exactly one Backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace backend {

using SurfaceId = std::uint32_t;
inline constexpr SurfaceId kNoSurface = 0;

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum SurfaceFlags : unsigned {
  kSurfaceCaption = 1u << 0,     // a decorated window with a title bar (see WantsFramePixels)
  kSurfaceResizable = 1u << 1,   // a sizing frame
  kSurfacePopup = 1u << 2,       // a popup: no taskbar entry, placed exactly
  kSurfaceTopmost = 1u << 3,     // stays above ordinary surfaces
  kSurfaceNoActivate = 1u << 4,  // never takes the keyboard focus or the activation
};

struct SurfaceParams {
  Rect client;  // screen position and size of the pixels the platform draws
  unsigned flags = 0;
  std::string title;
  SurfaceId owner = kNoSurface;  // stays above its owner
};

enum class CursorShape { Arrow, IBeam, Wait, Cross, UpArrow, SizeNWSE, SizeNESW, SizeWE, SizeNS, SizeAll, No, Hand };

// Modifier bits carried with keys and mouse events.
enum Modifier : unsigned {
  kModShift = 1u << 0,
  kModCtrl = 1u << 1,
  kModAlt = 1u << 2,
  kModCapsLock = 1u << 3,
  kModNumLock = 1u << 4,
};

enum class MouseButton { Left, Right, Middle };

struct Event {
  enum class Kind {
    MouseMove,       // x, y: screen coordinates
    MouseDown,       // x, y, button
    MouseUp,         // x, y, button
    MouseWheel,      // x, y, wheel (multiples of 120 per notch, positive away from the user)
    KeyDown,         // vk (a VK_ code), modifiers, repeat, text (what the key typed, UTF-8, may be empty)
    KeyUp,           // vk, modifiers
    Text,            // text typed without a key of its own (input methods, composed characters)
    CloseRequest,    // surface: the user asked to close it (title bar button, window manager)
    SurfaceMoved,    // surface, x, y: the window manager moved it (client position on screen)
    SurfaceResized,  // surface, w, h
    FocusGained,     // surface: the window system gave this surface the keyboard focus
    FocusLost,       // surface
    AppDeactivated,  // none of the application's surfaces has the focus any more
    ExposeNeeded,    // surface: its pixels must be presented again
    Quit,            // the user or the system asks the program to end
  };
  Kind kind = Kind::MouseMove;
  SurfaceId surface = kNoSurface;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  MouseButton button = MouseButton::Left;
  int wheel = 0;
  unsigned vk = 0;
  unsigned modifiers = 0;
  bool repeat = false;
  std::string text;
  std::uint64_t timeMs = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual const char* Name() const = 0;

  virtual SurfaceId CreateSurface(const SurfaceParams& params) = 0;
  virtual void DestroySurface(SurfaceId id) = 0;
  virtual void MoveSurface(SurfaceId id, const Rect& client) = 0;
  virtual void SetSurfaceTitle(SurfaceId id, const std::string& title) = 0;
  virtual void ShowSurface(SurfaceId id, bool show, bool activate) = 0;
  virtual void RaiseSurface(SurfaceId id) = 0;
  // The surface now belongs to `owner` (kNoSurface: to nobody) and stays above it.
  virtual void SetSurfaceOwner(SurfaceId /*id*/, SurfaceId /*owner*/) {}
  // The frame the window system draws around a surface with these flags (zero for popups).
  virtual Insets FrameInsets(unsigned flags) const = 0;

  // Copies the rectangle `dirty` (surface coordinates) of `pixels` (0x00RRGGBB rows of `stride`
  // pixels, covering the whole surface of size w x h) onto the surface.
  virtual void Present(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride, const Rect& dirty) = 0;

  // Whether the platform draws the frames of captioned surfaces and hands them over with
  // PresentFrame. A window system that decorates its windows itself wants none.
  virtual bool WantsFramePixels() const { return false; }
  // The frame of a captioned surface: w x h pixels (rows of `stride`) covering the client grown by
  // FrameInsets; the part under the client is not shown.
  virtual void PresentFrame(SurfaceId /*id*/, const std::uint32_t* /*pixels*/, int /*w*/, int /*h*/, int /*stride*/) {}

  // Waits for the next event until `deadlineMs` (on this backend's clock; nullopt: no deadline).
  // Returns false when the deadline passed with no event.
  virtual bool WaitEvent(Event& out, std::optional<std::uint64_t> deadlineMs) = 0;
  // Returns an event that is already waiting, without blocking.
  virtual bool PollEvent(Event& out) = 0;
  // Wakes a WaitEvent (used when a message is posted from inside a hook or a nested loop ends).
  virtual void Wake() {}

  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void SetCursor(CursorShape shape) = 0;
  virtual void WarpPointer(int x, int y) = 0;
  virtual Rect ScreenBounds() const = 0;
  // The resolution the platform draws at: 96 pixels an inch times the screen's scale.
  virtual int PixelsPerInch() const { return 96; }
  virtual void Beep(unsigned type) = 0;
  virtual std::uint64_t NowMs() const = 0;
};

// Chooses the backend: KAVRO_BACKEND=headless|native forces one; otherwise native when a display is
// present (DISPLAY or WAYLAND_DISPLAY set and SDL can open it), else headless.
std::unique_ptr<Backend> CreateDefaultBackend();

}  // namespace backend
