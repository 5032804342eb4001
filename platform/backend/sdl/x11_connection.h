// The X11 side of the native backend: what SDL leaves to the program when it runs on an X server.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace backend::x11 {

// Replaces Xlib's default error handler, which ends the process. An error on one connection about
// a window that another connection has just destroyed is a harmless race; others are reported on
// standard error, once each, and the program goes on.
void InstallErrorHandler();
// How many X errors the handler has taken so far.
std::uint64_t ErrorCount();

// The X connection behind an SDL window; null when SDL runs on something else.
void* DisplayOf(SDL_Window* window);

// Makes `window` transient for `owner` (null: for no window), so the window manager keeps it above.
void SetTransientFor(SDL_Window* window, SDL_Window* owner);

// Blocks until the connection has an event to read or `timeoutMs` passes (negative: no limit).
// Flushes the requests made so far first, as Xlib's own waits do.
void WaitForInput(void* display, int timeoutMs);

}  // namespace backend::x11
