// The native backend: one SDL window per surface on the user's display. Mouse positions are
// reported in screen coordinates, because SDL's automatic capture delivers a drag that leaves a
// window to whichever window holds the keyboard focus.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <map>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_beeper.h"

namespace backend {

class SdlBackend : public Backend {
 public:
  // Null when SDL cannot open the display.
  static std::unique_ptr<SdlBackend> Open();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  const char* Name() const override { return "sdl"; }

  SurfaceId CreateSurface(const SurfaceParams& params) override;
  void DestroySurface(SurfaceId id) override;
  void MoveSurface(SurfaceId id, const Rect& client) override;
  void SetSurfaceTitle(SurfaceId id, const std::string& title) override;
  void ShowSurface(SurfaceId id, bool show, bool activate) override;
  void RaiseSurface(SurfaceId id) override;
  void SetSurfaceOwner(SurfaceId id, SurfaceId owner) override;
  Insets FrameInsets(unsigned flags) const override;
  void Present(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride, const Rect& dirty) override;

  bool WaitEvent(Event& out, std::optional<std::uint64_t> deadlineMs) override;
  bool PollEvent(Event& out) override;
  void Wake() override;

  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void SetCursor(CursorShape shape) override;
  void WarpPointer(int x, int y) override;
  Rect ScreenBounds() const override;
  int PixelsPerInch() const override { return 96 * scalePercent_ / 100; }
  void Beep(unsigned type) override;
  std::uint64_t NowMs() const override;

  // The window behind a surface (null for unknown ids), for tests and diagnostics.
  SDL_Window* WindowOf(SurfaceId id) const;

 private:
  struct Surface {
    SDL_Window* window = nullptr;
    SurfaceParams params;  // params.client: where the platform believes the client is
    bool visible = false;
    bool placing = false;  // the window manager has not yet confirmed the first position
  };

  SdlBackend(Uint32 wakeEvent, int scalePercent);
  static int DisplayScalePercent();
  Surface& Get(SurfaceId id, const char* call);
  Surface* FromWindowId(Uint32 windowId, SurfaceId* id = nullptr);
  bool NeverFocused(const Surface& s) const;
  // The surface that should hold the focus instead of a no-activate popup.
  SurfaceId FocusHeirOf(const Surface& popup) const;
  void GiveFocusTo(SurfaceId id);
  void RaisePopupsAbove();
  SurfaceId SurfaceUnder(int x, int y, SurfaceId delivered) const;

  // Turns one SDL event into zero or more events in pending_.
  void Translate(const SDL_Event& ev);
  void TranslateWindowEvent(const SDL_WindowEvent& ev);
  void TranslateKey(const SDL_KeyboardEvent& ev);
  void TranslateMouse(Uint32 windowId, int x, int y, Event::Kind kind, MouseButton button);
  void OnMoved(SurfaceId id, Surface& s, int x, int y);
  void OnFocusGained(SurfaceId id, Surface& s);
  // Focus losses are judged once SDL's queue is empty: a loss followed by a gain inside the
  // application is a switch, and only a loss with no focused window left deactivates it.
  void SettleFocus();
  void RememberInsets(SDL_Window* window);
  Event Make(Event::Kind kind, SurfaceId surface) const;

  Uint32 wakeEvent_;
  int scalePercent_;
  void* x11Display_ = nullptr;  // SDL's X connection, once a window tells it
  std::map<SurfaceId, Surface> surfaces_;
  SurfaceId nextId_ = 1;
  std::deque<Event> pending_;
  SurfaceId focused_ = kNoSurface;  // as last reported to the platform
  bool focusUnsettled_ = false;
  // The surface the platform last activated itself, and until when the window system may still be
  // catching up: focus reports for other surfaces until then are echoes of older requests.
  SurfaceId requestedFocus_ = kNoSurface;
  std::uint64_t requestedFocusUntil_ = 0;
  void RequestFocus(SurfaceId id, SDL_Window* window);
  std::optional<Insets> decoratedInsets_;
  std::array<SDL_Cursor*, 12> cursors_{};
  SdlBeeper beeper_;
};

}  // namespace backend
