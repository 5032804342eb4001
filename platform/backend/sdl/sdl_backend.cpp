// Surfaces as SDL windows; see native-backend notes on focus, capture and placement under X11.
#include "platform/backend/sdl/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/backend/display_scale.h"
#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/backend/sdl/sdl_window_backend.h"
#include "platform/backend/sdl/x11_connection.h"

namespace backend {
namespace {

// What openbox draws around a decorated window, until a shown window tells us the real figures.
constexpr Insets kDefaultDecoration{1, 20, 1, 1};

bool IsDecorated(unsigned flags) {
  return (flags & kSurfaceCaption) != 0;
}

// Override-redirect windows: placed exactly, never managed or focused by the window manager.
bool IsOverrideRedirect(unsigned flags) {
  // A captionless popup that is neither topmost nor non-activating stays an ordinary borderless
  // window under the window manager.
  return !IsDecorated(flags) && (flags & kSurfacePopup) && (flags & (kSurfaceTopmost | kSurfaceNoActivate));
}

Uint32 WindowFlags(const SurfaceParams& p) {
  // Windows start hidden; ShowSurface maps them once they are set up.
  Uint32 f = SDL_WINDOW_HIDDEN;
  if (IsDecorated(p.flags)) {
    if (p.flags & kSurfaceResizable) f |= SDL_WINDOW_RESIZABLE;
  } else {
    f |= SDL_WINDOW_BORDERLESS;
  }
  if ((p.flags & kSurfacePopup) || (!IsDecorated(p.flags) && p.owner != kNoSurface)) f |= SDL_WINDOW_SKIP_TASKBAR;
  if (IsOverrideRedirect(p.flags)) {
    // On X11 SDL creates popup-menu windows as override-redirect ones, which is what takes them
    // out of the window manager's hands.
    f |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP;
  } else if (p.flags & kSurfaceTopmost) {
    f |= SDL_WINDOW_ALWAYS_ON_TOP;
  }
  return f;
}

SDL_SystemCursor SystemCursorFor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Arrow:
      return SDL_SYSTEM_CURSOR_ARROW;
    case CursorShape::IBeam:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Wait:
      return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::Cross:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::UpArrow:
      return SDL_SYSTEM_CURSOR_ARROW;  // X cursor themes have no up arrow
    case CursorShape::SizeNWSE:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNESW:
      return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeWE:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::SizeNS:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeAll:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::No:
      return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::Hand:
      return SDL_SYSTEM_CURSOR_HAND;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

MouseButton ButtonFromSdl(Uint8 b) {
  if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  // Translate drops the two extra buttons before they get here, so they are not reported as left
  // clicks.
  return MouseButton::Left;
}

bool Contains(const Rect& r, int x, int y) {
  // The right and bottom edges are outside: x = 10 with w = 5 covers 10 to 14, and an empty
  // rectangle contains nothing.
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// On leaving a window SDL reports a motion clamped to its edge just before the leave event; the
// pointer never was there.
bool IsLeaveMotion(const SDL_MouseMotionEvent& motion) {
  SDL_Event next;
  // Peeking leaves the leave event in the queue. The motion is recognised only when the leave for
  // the same window comes directly after it.
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_WINDOWEVENT &&
         next.window.event == SDL_WINDOWEVENT_LEAVE && next.window.windowID == motion.windowID;
}

std::string SdlError(const char* what) {
  return std::string("SDL backend: ") + what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() {
  return SdlBackend::Open();
}

// Returns null when there is no usable desktop, so a caller can tell that from a wrong setting.
// The hints come before SDL_InitSubSystem because the choice of video driver is made there.
std::unique_ptr<SdlBackend> SdlBackend::Open() {
  // A wrong KAVRO_SCALE is refused before any window system is touched.
  const std::optional<int> requestedScale = RequestedScalePercent();
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the last window is the platform's decision, not a reason to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The pixels come ready-made: a plain shared-memory window surface, no GL context behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a named display there is no desktop to try (and trying Wayland prints its own complaint).
  const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  const bool wayland = std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY");
  // A driver named in the environment is left alone, both here and in the check after
  // initialisation.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    if (!x11 && !wayland) return nullptr;
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Without a desktop SDL falls back to drivers that take the whole console or give no input;
  // they are used only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (!std::getenv("SDL_VIDEODRIVER") && name != "x11" && name != "wayland") {
    // Balances the successful SDL_InitSubSystem, since no SdlBackend will exist to do it in its
    // destructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (name == "x11") x11::InstallErrorHandler();
  Uint32 wake = SDL_RegisterEvents(1);
  // SDL returns this value when it has no event numbers left to hand out.
  if (wake == static_cast<Uint32>(-1)) wake = SDL_USEREVENT;
  // Without text input SDL sends no SDL_TEXTINPUT events, and TranslateKey takes the typed text
  // from those.
  SDL_StartTextInput();
  // The argument of value_or is evaluated even when a scale was requested, so DisplayScalePercent
  // needs the video subsystem running in both cases.
  return std::unique_ptr<SdlBackend>(new SdlBackend(wake, requestedScale.value_or(DisplayScalePercent())));
}

// The display's own resolution where SDL knows it (not on every X server), else the classic one.
int SdlBackend::DisplayScalePercent() {
  float diagonal = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 100;
  return ScalePercentForResolution(diagonal);
}

SdlBackend::SdlBackend(Uint32 wakeEvent, int scalePercent) : wakeEvent_(wakeEvent), scalePercent_(scalePercent) {}

SdlBackend::~SdlBackend() {
  // Windows and cursors go before the video subsystem that they belong to.
  for (auto& [id, s] : surfaces_) SDL_DestroyWindow(s.window);
  for (SDL_Cursor* c : cursors_) {
    // Entries stay null for shapes that SetCursor did not create.
    if (c) SDL_FreeCursor(c);
  }
  SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// For calls that require an existing surface: an unknown id throws with the name of the call.
// WindowOf returns null for the same case instead.
SdlBackend::Surface& SdlBackend::Get(SurfaceId id, const char* call) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) {
    throw std::invalid_argument(std::string("SDL backend: ") + call + " of unknown surface " + std::to_string(id));
  }
  return it->second;
}

SDL_Window* SdlBackend::WindowOf(SurfaceId id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : it->second.window;
}

// Finds our surface for the window id in an SDL event. Null means the window is gone or is not
// ours; `id` is then left untouched, so callers set it to kNoSurface beforehand.
SdlBackend::Surface* SdlBackend::FromWindowId(Uint32 windowId, SurfaceId* id) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return nullptr;
  for (auto& [sid, s] : surfaces_) {
    if (s.window == window) {
      if (id) *id = sid;
      return &s;
    }
  }
  return nullptr;
}

SurfaceId SdlBackend::CreateSurface(const SurfaceParams& params) {
  if (params.client.w < 0 || params.client.h < 0) {
    throw std::invalid_argument("SDL backend: CreateSurface with a negative size");
  }
  SDL_Window* ownerWindow = nullptr;
  // An unknown owner throws here, before there is a window that would have to be destroyed again.
  if (params.owner != kNoSurface) ownerWindow = Get(params.owner, "CreateSurface owned by").window;
  // SDL windows are at least one pixel; the platform's size stays what it asked for.
  SDL_Window* window =
      SDL_CreateWindow(params.title.c_str(), params.client.x, params.client.y, std::max(params.client.w, 1),
                       std::max(params.client.h, 1), WindowFlags(params));
  if (!window) throw std::runtime_error(SdlError("cannot create a window"));
  if (ownerWindow && !IsOverrideRedirect(params.flags)) SDL_SetWindowModalFor(window, ownerWindow);
  // The display can be asked for only once a window exists. When it stays null, WaitEvent and
  // SetSurfaceOwner use SDL's own calls.
  if (!x11Display_) x11Display_ = x11::DisplayOf(window);
  const SurfaceId id = nextId_++;
  Surface s;
  s.window = window;
  s.params = params;
  // Marks a decorated window whose first move report may be the window manager's placement and not
  // a move by the user. OnMoved corrects that placement, and the first expose ends the phase.
  s.placing = IsDecorated(params.flags);
  surfaces_.emplace(id, s);
  return id;
}

void SdlBackend::DestroySurface(SurfaceId id) {
  auto it = surfaces_.find(id);
  // Unlike the calls that go through Get, an unknown id is ignored here, so a second destroy does
  // nothing.
  if (it == surfaces_.end()) return;
  // Read before the window goes, because afterwards SDL no longer names it as the focus holder.
  const bool hadFocus = SDL_GetKeyboardFocus() == it->second.window;
  const SurfaceId owner = it->second.params.owner;
  SDL_DestroyWindow(it->second.window);
  surfaces_.erase(it);
  for (auto& [otherId, other] : surfaces_) {
    if (other.params.owner == id) other.params.owner = kNoSurface;
  }
  // Events already translated for this surface must not come out of PollEvent after it is gone.
  std::erase_if(pending_, [id](const Event& e) { return e.surface == id; });
  // Cleared without queueing FocusLost, since the surface that would receive it no longer exists.
  if (focused_ == id) focused_ = kNoSurface;
  // Without a window manager nobody else would hand the focus back.
  if (hadFocus) GiveFocusTo(owner);
}

void SdlBackend::MoveSurface(SurfaceId id, const Rect& client) {
  if (client.w < 0 || client.h < 0) throw std::invalid_argument("SDL backend: MoveSurface with a negative size");
  Surface& s = Get(id, "MoveSurface");
  // Position and size are sent separately and only when they change, so a pure move does not cause
  // a resize.
  if (client.w != s.params.client.w || client.h != s.params.client.h) {
    SDL_SetWindowSize(s.window, std::max(client.w, 1), std::max(client.h, 1));
  }
  if (client.x != s.params.client.x || client.y != s.params.client.y)
    SDL_SetWindowPosition(s.window, client.x, client.y);
  // Stored at once, so the reports SDL sends back match it: OnMoved and the size handler then
  // queue no event for the platform's own change.
  s.params.client = client;
}

void SdlBackend::SetSurfaceTitle(SurfaceId id, const std::string& title) {
  Surface& s = Get(id, "SetSurfaceTitle");
  s.params.title = title;
  SDL_SetWindowTitle(s.window, title.c_str());
}

bool SdlBackend::NeverFocused(const Surface& s) const {
  return (s.params.flags & kSurfaceNoActivate) != 0;
}

// Picks who gets the focus in place of a surface that must not have it: the owner first, then the
// current holder. Hidden and non-activating candidates are skipped; kNoSurface means nobody
// qualifies.
SurfaceId SdlBackend::FocusHeirOf(const Surface& popup) const {
  for (SurfaceId candidate : {popup.params.owner, focused_}) {
    auto it = surfaces_.find(candidate);
    if (it != surfaces_.end() && it->second.visible && !NeverFocused(it->second)) return candidate;
  }
  return kNoSurface;
}

// Does nothing when the surface is gone, hidden or non-activating, so callers may pass an owner
// without checking it.
void SdlBackend::GiveFocusTo(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it != surfaces_.end() && it->second.visible && !NeverFocused(it->second)) RequestFocus(id, it->second.window);
}

// Records the request before making it, because OnFocusGained uses the record to tell the expected
// report from late ones. A request at tick 5000 makes reports of other surfaces be ignored until
// tick 6000, unless the expected one arrives earlier.
void SdlBackend::RequestFocus(SurfaceId id, SDL_Window* window) {
  constexpr std::uint64_t kWindowSystemCatchUpMs = 1000;
  requestedFocus_ = id;
  requestedFocusUntil_ = SDL_GetTicks64() + kWindowSystemCatchUpMs;
  SDL_SetWindowInputFocus(window);
}

// The window manager may stack a raised window above unmanaged popups; put them back on top.
void SdlBackend::RaisePopupsAbove() {
  for (auto& [id, s] : surfaces_) {
    if (s.visible && IsOverrideRedirect(s.params.flags)) SDL_RaiseWindow(s.window);
  }
}

void SdlBackend::ShowSurface(SurfaceId id, bool show, bool activate) {
  Surface& s = Get(id, "ShowSurface");
  if (!show) {
    // Asked before hiding, since hiding can take the focus away and the owner would then not get
    // it back.
    const bool hadFocus = SDL_GetKeyboardFocus() == s.window;
    SDL_HideWindow(s.window);
    s.visible = false;
    if (hadFocus) GiveFocusTo(s.params.owner);
    return;
  }
  SDL_ShowWindow(s.window);
  s.visible = true;
  // Showing a window can bring it the focus even if it should not have it, so the focus is handed
  // on at once. `activate` has no effect for such surfaces.
  if (NeverFocused(s)) {
    GiveFocusTo(FocusHeirOf(s));
    return;
  }
  if (activate) {
    SDL_RaiseWindow(s.window);
    RequestFocus(id, s.window);
    // A popup that was just raised is not followed by the others, so it stays above them.
    if (!IsOverrideRedirect(s.params.flags)) RaisePopupsAbove();
  }
}

void SdlBackend::RaiseSurface(SurfaceId id) {
  Surface& s = Get(id, "RaiseSurface");
  if (!s.visible) return;
  SDL_RaiseWindow(s.window);
  // Raising may also move the focus, so a non-activating surface passes it to its heir as in
  // ShowSurface.
  if (NeverFocused(s)) GiveFocusTo(FocusHeirOf(s));
  if (!IsOverrideRedirect(s.params.flags)) RaisePopupsAbove();
}

// The window manager keeps a transient window above the window it is transient for.
void SdlBackend::SetSurfaceOwner(SurfaceId id, SurfaceId owner) {
  Surface& s = Get(id, "SetSurfaceOwner");
  SDL_Window* ownerWindow = owner == kNoSurface ? nullptr : Get(owner, "SetSurfaceOwner to").window;
  s.params.owner = owner;
  // The stored owner still matters for popups: it is the first choice when the focus is handed
  // back.
  if (IsOverrideRedirect(s.params.flags)) return;
  if (x11Display_) {
    x11::SetTransientFor(s.window, ownerWindow);
  } else if (ownerWindow) {
    SDL_SetWindowModalFor(s.window, ownerWindow);
  }
}

Insets SdlBackend::FrameInsets(unsigned flags) const {
  if (!IsDecorated(flags)) return {};
  return decoratedInsets_.value_or(kDefaultDecoration);
}

void SdlBackend::RememberInsets(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  // Borders of zero on all sides are taken as not known yet and do not replace earlier figures or
  // the default.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top || left || bottom || right)) {
    // SDL reports top, left, bottom, right, while Insets starts with the left side.
    decoratedInsets_ = Insets{left, top, right, bottom};
  }
}

// Copies the dirty part of the caller's pixels into the window surface and has SDL show just that
// part. `stride` counts pixels, not bytes.
void SdlBackend::Present(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride, const Rect& dirty) {
  Surface& s = Get(id, "Present");
  if (w < 0 || h < 0 || stride < w) throw std::invalid_argument("SDL backend: Present with a bad pixel layout");
  // Fetched every time: SDL replaces the window surface when the window is resized.
  SDL_Surface* target = SDL_GetWindowSurface(s.window);
  if (!target) throw std::runtime_error(SdlError("no window surface"));
  const int left = std::max(dirty.x, 0);
  const int top = std::max(dirty.y, 0);
  // The dirty area is cut to the source and to the window surface, which can differ in size during
  // a resize. With w = 100 and a window at least that wide, a dirty x of -5 and width of 20 leave
  // columns 0 to 14.
  const int right = std::min({dirty.x + dirty.w, w, target->w});
  const int bottom = std::min({dirty.y + dirty.h, h, target->h});
  // Comes before the test for null pixels, so an empty update needs no buffer.
  if (left >= right || top >= bottom) return;
  if (!pixels) throw std::invalid_argument("SDL backend: Present without pixels");

  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) throw std::runtime_error(SdlError("cannot lock"));
  // With top = 2, stride = 100 and left = 5 the copy starts at pixel 205. The target offset below
  // is in bytes, because SDL's pitch is.
  const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(top) * stride + left;
  const int bpp = target->format->BytesPerPixel;
  auto* to = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(top) * target->pitch + left * bpp;
  // This format has the same 32-bit layout as the source, so rows can be copied as they are; other
  // formats go through SDL's conversion.
  if (target->format->format == SDL_PIXELFORMAT_RGB888) {
    for (int y = top; y < bottom; ++y) {
      std::memcpy(to, from, static_cast<std::size_t>(right - left) * 4);
      from += stride;
      to += target->pitch;
    }
  } else {
    SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_RGB888, from, stride * 4, target->format->format, to,
                      target->pitch);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  const SDL_Rect r{left, top, right - left, bottom - top};
  SDL_UpdateWindowSurfaceRects(s.window, &r, 1);
}

Event SdlBackend::Make(Event::Kind kind, SurfaceId surface) const {
  Event e;
  e.kind = kind;
  e.surface = surface;
  // The modifier state at the time of translation; TranslateKey replaces it with the state stored
  // in the key event.
  e.modifiers = ModifiersFromSdl(static_cast<Uint16>(SDL_GetModState()));
  e.timeMs = NowMs();
  return e;
}

// Decides which surface a screen point belongs to. With the mouse captured, SDL delivers to the
// capturing window even when the pointer is over another one, so the delivered window counts only
// if it contains the point.
SurfaceId SdlBackend::SurfaceUnder(int x, int y, SurfaceId delivered) const {
  // Unmanaged popups are above everything; then the window SDL delivered to; then any other.
  for (const auto& [id, s] : surfaces_) {
    if (s.visible && IsOverrideRedirect(s.params.flags) && Contains(s.params.client, x, y)) return id;
  }
  if (auto it = surfaces_.find(delivered); it != surfaces_.end() && Contains(it->second.params.client, x, y)) {
    return delivered;
  }
  for (const auto& [id, s] : surfaces_) {
    if (s.visible && Contains(s.params.client, x, y)) return id;
  }
  return kNoSurface;
}

// Turns window coordinates into screen coordinates: a click at 10,20 in a window at 100,50 is
// reported at 110,70. Exactly one event is queued on every path, and the wheel case in Translate
// depends on that.
void SdlBackend::TranslateMouse(Uint32 windowId, int x, int y, Event::Kind kind, MouseButton button) {
  SurfaceId delivered = kNoSurface;
  int sx = 0;
  int sy = 0;
  if (Surface* s = FromWindowId(windowId, &delivered)) {
    int wx = 0;
    int wy = 0;
    SDL_GetWindowPosition(s->window, &wx, &wy);
    sx = wx + x;
    sy = wy + y;
  } else {
    // The event names no window of ours, so its coordinates have no known origin and the current
    // pointer position is used.
    SDL_GetGlobalMouseState(&sx, &sy);
  }
  Event e = Make(kind, SurfaceUnder(sx, sy, delivered));
  e.x = sx;
  e.y = sy;
  e.button = button;
  pending_.push_back(std::move(e));
}

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& ev) {
  SurfaceId id = kNoSurface;
  FromWindowId(ev.windowID, &id);
  const unsigned vk = VkFromSdlKey(ev.keysym);
  if (ev.type == SDL_KEYUP) {
    if (!vk) return;
    Event e = Make(Event::Kind::KeyUp, id);
    e.vk = vk;
    e.modifiers = ModifiersFromSdl(ev.keysym.mod);
    pending_.push_back(std::move(e));
    return;
  }
  // The text a key types arrives as the very next event.
  std::string typed;
  SDL_Event next;
  // Peeks first, so text is taken out only when it directly follows this key; otherwise the queue
  // stays as it was.
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT &&
      SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1) {
    typed = next.text.text;
  }
  if (!vk) {
    // A key without a virtual key code can still type a character, which then goes out as a Text
    // event with no KeyDown.
    if (!typed.empty()) {
      Event e = Make(Event::Kind::Text, id);
      e.text = std::move(typed);
      pending_.push_back(std::move(e));
    }
    return;
  }
  Event e = Make(Event::Kind::KeyDown, id);
  e.vk = vk;
  // The event's own state is used because SDL_GetModState may already reflect later keys that SDL
  // has read in.
  e.modifiers = ModifiersFromSdl(ev.keysym.mod);
  e.repeat = ev.repeat != 0;
  // Otherwise the text is dropped. It has already left the SDL queue, so it does not return as a
  // separate Text event.
  if (ModifiersKeepText(ev.keysym.mod)) e.text = std::move(typed);
  pending_.push_back(std::move(e));
}

void SdlBackend::OnMoved(SurfaceId id, Surface& s, int x, int y) {
  // By the time a move is reported the frame may have been added, so its size is read again.
  if (IsDecorated(s.params.flags)) RememberInsets(s.window);
  if (s.placing) {
    // The window manager put the frame where the client was asked to be; now that SDL knows the
    // frame, it can place the client itself.
    s.placing = false;
    // If the client was asked to be at 100,100 and the frame pushed it to 101,120, it is moved
    // back to 100,100. No SurfaceMoved is queued for this.
    if (x != s.params.client.x || y != s.params.client.y)
      SDL_SetWindowPosition(s.window, s.params.client.x, s.params.client.y);
    return;
  }
  if (x == s.params.client.x && y == s.params.client.y) return;  // our own move coming back
  s.params.client.x = x;
  s.params.client.y = y;
  Event e = Make(Event::Kind::SurfaceMoved, id);
  e.x = x;
  e.y = y;
  pending_.push_back(std::move(e));
}

void SdlBackend::OnFocusGained(SurfaceId id, Surface& s) {
  // The platform hears nothing of this focus change; the focus goes to the heir instead.
  if (NeverFocused(s)) {
    GiveFocusTo(FocusHeirOf(s));
    return;
  }
  if (requestedFocus_ != kNoSurface) {
    // After the platform activated a surface itself, reports of other surfaces are late echoes of
    // older requests for a while; passing them on would make the two sides chase each other.
    if (id != requestedFocus_ && SDL_GetTicks64() < requestedFocusUntil_) return;
    // Either the requested surface has reported or the waiting time is over, so later reports
    // count as real changes again.
    requestedFocus_ = kNoSurface;
  }
  if (id == focused_) return;
  // The loss is queued before the gain, so the platform does not see two focused surfaces at once.
  if (focused_ != kNoSurface) pending_.push_back(Make(Event::Kind::FocusLost, focused_));
  focused_ = id;
  pending_.push_back(Make(Event::Kind::FocusGained, id));
}

// Called from PollEvent once SDL has no more events. A lost focus is judged only then, because the
// gain of another of our windows may follow it: a switch between two surfaces must not look like
// leaving the application.
void SdlBackend::SettleFocus() {
  if (!focusUnsettled_) return;
  focusUnsettled_ = false;
  SurfaceId holder = kNoSurface;
  SDL_Window* focus = SDL_GetKeyboardFocus();
  Surface* s = focus ? FromWindowId(SDL_GetWindowID(focus), &holder) : nullptr;
  if (s) {
    if (NeverFocused(*s)) return;  // already being handed back to its heir
    OnFocusGained(holder, *s);
    return;
  }
  // The focus went outside our windows, but with no surface holding it there is nothing to report.
  if (focused_ == kNoSurface) return;
  pending_.push_back(Make(Event::Kind::FocusLost, focused_));
  focused_ = kNoSurface;
  pending_.push_back(Make(Event::Kind::AppDeactivated, kNoSurface));
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& ev) {
  SurfaceId id = kNoSurface;
  Surface* s = FromWindowId(ev.windowID, &id);
  // Late events of a window that has been destroyed end here.
  if (!s) return;
  switch (ev.event) {
    case SDL_WINDOWEVENT_CLOSE:
      pending_.push_back(Make(Event::Kind::CloseRequest, id));
      break;
    case SDL_WINDOWEVENT_MOVED:
      OnMoved(id, *s, ev.data1, ev.data2);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Compared with at least 1, as the window was created: a surface of width 0 has a window 1
      // pixel wide, and that report is not a resize.
      if (ev.data1 != std::max(s->params.client.w, 1) || ev.data2 != std::max(s->params.client.h, 1)) {
        s->params.client.w = ev.data1;
        s->params.client.h = ev.data2;
        Event e = Make(Event::Kind::SurfaceResized, id);
        e.w = ev.data1;
        e.h = ev.data2;
        pending_.push_back(std::move(e));
      }
      break;
    case SDL_WINDOWEVENT_SHOWN:
      if (IsDecorated(s->params.flags)) RememberInsets(s->window);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The window manager moves a new window before its first expose, if it moves it at all.
      s->placing = false;
      pending_.push_back(Make(Event::Kind::ExposeNeeded, id));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      OnFocusGained(id, *s);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Only noted here; SettleFocus decides what it means.
      focusUnsettled_ = true;
      break;
    default:  // enter and leave come from the automatic capture too: the platform tracks the pointer itself
      break;
  }
}

void SdlBackend::Translate(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      pending_.push_back(Make(Event::Kind::Quit, kNoSurface));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(ev.window);
      break;
    case SDL_MOUSEMOTION:
      if (IsLeaveMotion(ev.motion)) break;
      TranslateMouse(ev.motion.windowID, ev.motion.x, ev.motion.y, Event::Kind::MouseMove, MouseButton::Left);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button == SDL_BUTTON_X1 || ev.button.button == SDL_BUTTON_X2) break;
      TranslateMouse(ev.button.windowID, ev.button.x, ev.button.y,
                     ev.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp,
                     ButtonFromSdl(ev.button.button));
      break;
    case SDL_MOUSEWHEEL: {
      // With flipped scrolling SDL reports the opposite sign, so it is turned back.
      const int notches = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
      if (notches == 0) break;
      TranslateMouse(ev.wheel.windowID, ev.wheel.mouseX, ev.wheel.mouseY, Event::Kind::MouseWheel, MouseButton::Left);
      // Changes the event that TranslateMouse has just queued; two notches down give -240.
      pending_.back().wheel = notches * 120;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(ev.key);
      break;
    // Reached by text that did not directly follow a key press, as an input method can send it.
    case SDL_TEXTINPUT: {
      SurfaceId id = kNoSurface;
      FromWindowId(ev.text.windowID, &id);
      Event e = Make(Event::Kind::Text, id);
      e.text = ev.text.text;
      pending_.push_back(std::move(e));
      break;
    }
    default:
      break;
  }
}

// One SDL event can give no event, one or several, so the queue is emptied before the next is
// fetched. When SDL runs dry, SettleFocus may add events of its own, and the loop then goes round
// once more to deliver them.
bool SdlBackend::PollEvent(Event& out) {
  for (;;) {
    if (!pending_.empty()) {
      out = std::move(pending_.front());
      pending_.pop_front();
      return true;
    }
    SDL_Event ev;
    if (!SDL_PollEvent(&ev)) {
      SettleFocus();
      if (pending_.empty()) return false;
      continue;
    }
    if (ev.type != wakeEvent_) Translate(ev);
  }
}

bool SdlBackend::WaitEvent(Event& out, std::optional<std::uint64_t> deadlineMs) {
  for (;;) {
    if (PollEvent(out)) return true;
    int timeoutMs = -1;
    if (deadlineMs) {
      const std::uint64_t now = NowMs();
      // Tested after PollEvent, so an event that is already there is delivered even when the
      // deadline has passed.
      if (now >= *deadlineMs) return false;
      // The cap of 2^30 ms, about 12 days, keeps the value within int. A longer wait continues on
      // the next round with the time that is left.
      timeoutMs = static_cast<int>(std::min<std::uint64_t>(*deadlineMs - now, 1u << 30));
    }
    if (x11Display_) {
      // Not SDL's own wait: it has a second X connection send a wake-up to one of our windows
      // whenever an event arrives meanwhile, and that request may reach the server after the
      // window is destroyed on the main connection.
      x11::WaitForInput(x11Display_, timeoutMs);
      continue;
    }
    SDL_Event ev;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeoutMs);
    if (!got) {
      // With a time limit, no event simply means the time ran out and the loop checks the
      // deadline; without one it can only be an error.
      if (timeoutMs < 0) throw std::runtime_error(SdlError("waiting for events failed"));
      continue;
    }
    if (ev.type == wakeEvent_) return PollEvent(out);
    Translate(ev);
  }
}

void SdlBackend::Wake() {
  SDL_Event ev{};
  // The type reserved in Open, which PollEvent throws away without translating it.
  ev.type = wakeEvent_;
  SDL_PushEvent(&ev);
}

std::string SdlBackend::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // The text was allocated by SDL and must be released by SDL, after the copy has been made.
  SDL_free(text);
  return out;
}

void SdlBackend::SetClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

void SdlBackend::SetCursor(CursorShape shape) {
  // Cursors are created on first use and kept until the destructor. at() throws for a value beyond
  // the array.
  SDL_Cursor*& cursor = cursors_.at(static_cast<std::size_t>(shape));
  if (!cursor) cursor = SDL_CreateSystemCursor(SystemCursorFor(shape));
  // If creation failed the previous cursor stays, and the next call for this shape tries again.
  if (cursor) SDL_SetCursor(cursor);
}

void SdlBackend::WarpPointer(int x, int y) {
  SDL_WarpMouseGlobal(x, y);
}

Rect SdlBackend::ScreenBounds() const {
  SDL_Rect r{};
  // Used when SDL cannot describe the first display, so callers still get a screen that is not
  // empty.
  if (SDL_GetDisplayBounds(0, &r) != 0) return {0, 0, 1024, 768};
  return {r.x, r.y, r.w, r.h};
}

void SdlBackend::Beep(unsigned type) {
  beeper_.Beep(type);
}

std::uint64_t SdlBackend::NowMs() const {
  // Deadlines passed to WaitEvent must be on this clock, which counts milliseconds since SDL
  // started.
  return SDL_GetTicks64();
}

}  // namespace backend
