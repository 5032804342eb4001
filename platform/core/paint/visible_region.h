// What of a window can be seen, in framebuffer coordinates of its top-level window: its area inside
// all its ancestors' client areas, less the siblings above it (always) and, on request, less its
// visible children.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// Where (0, 0) of the window's client area (or of its whole window) lies in its top-level
// window's framebuffer.
POINT FramebufferOrigin(const Window* w, bool wholeWindow);
// Empty for hidden windows and for those with painting switched off.
gdi::Region VisibleRegion(const Window* w, bool wholeWindow, bool clipChildren);
// A screen rectangle in framebuffer coordinates of `top`.
RECT ScreenToFramebuffer(const Window* top, const RECT& screen);

}  // namespace platform::core
