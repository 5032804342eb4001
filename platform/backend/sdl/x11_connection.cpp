/*
 * Reaches through SDL to Xlib for error handling, window ownership and waiting. Window calls first
 * ask SDL for the native handles and back out when the window is not on X11. The error handler
 * shares an atomic counter with its reader, and the wait works on a connection the caller
 * supplies.
 */
#include "platform/backend/sdl/x11_connection.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace backend::x11 {
namespace {

std::atomic<std::uint64_t> errors{0};

// Windows vanish between connections: SDL sends its wake-ups on a connection of its own.
bool IsAboutAGoneWindow(const XErrorEvent& e) {
  return e.error_code == BadWindow || e.error_code == BadDrawable;
}

int OnXError(Display* display, XErrorEvent* e) {
  // Counted before any filtering, so errors about vanished windows and repeats show in the total
  // too.
  errors.fetch_add(1, std::memory_order_relaxed);
  if (IsAboutAGoneWindow(*e)) return 0;
  static std::mutex mutex;
  static std::set<std::pair<int, int>> reported;
  const std::lock_guard lock(mutex);
  // Repeats are judged by error code and request code together, so the same error from another
  // kind of request is still printed.
  if (!reported.emplace(e->error_code, e->request_code).second) return 0;
  char text[160] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  std::fprintf(stderr, "native backend: X error ignored: %s (request %d)\n", text, e->request_code);
  return 0;
}

}  // namespace

void InstallErrorHandler() {
  XSetErrorHandler(OnXError);
}

std::uint64_t ErrorCount() {
  return errors.load(std::memory_order_relaxed);
}

void* DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct and fails the query if it is unset.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

void SetTransientFor(SDL_Window* window, SDL_Window* owner) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  SDL_SysWMinfo ownerInfo;
  SDL_VERSION(&ownerInfo.version);
  if (owner && SDL_GetWindowWMInfo(owner, &ownerInfo) && ownerInfo.subsystem == SDL_SYSWM_X11) {
    XSetTransientForHint(display, info.info.x11.window, ownerInfo.info.x11.window);
  } else {
    // Without a usable X11 owner, any earlier hint is removed so the window does not stay tied to
    // its old owner.
    XDeleteProperty(display, info.info.x11.window, XA_WM_TRANSIENT_FOR);
  }
  // Xlib buffers requests; the flush sends the change now.
  XFlush(display);
}

void WaitForInput(void* display, int timeoutMs) {
  auto* d = static_cast<Display*>(display);
  // Events Xlib has already read no longer make the socket readable, so polling without this check
  // could sleep while one is waiting.
  if (XEventsQueued(d, QueuedAfterFlush) > 0) return;
  // A signal ends the wait early; the caller looks for events (SDL turns SIGINT into a quit) and waits again.
  pollfd fd{ConnectionNumber(d), POLLIN, 0};
  poll(&fd, 1, timeoutMs);
}

}  // namespace backend::x11
