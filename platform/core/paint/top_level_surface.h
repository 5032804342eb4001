// Top-level windows and their backend surfaces: flags from styles, the rectangle the backend shows,
// the framebuffer, showing and stacking.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

unsigned SurfaceFlagsFor(DWORD style, DWORD exStyle);
// The room the frame of a top-level window with these styles takes around its framebuffer (zero without a
// caption), as the backend decides.
backend::Insets BackendFrame(DWORD style, DWORD exStyle);
// The part of a top-level window the backend shows (its framebuffer), screen coordinates.
RECT SurfaceRect(const Window* top);

// Framebuffer size and backend position follow the window rectangle. `fromBackend`: the backend
// itself moved the surface, so it is not told again.
void SyncSurfaceGeometry(Window* top, bool fromBackend = false);
// The backend surface's flags follow the styles (a changed frame kind needs a new surface).
void SyncSurfaceFlags(Window* top);
void ShowTopLevelSurface(Window* top, bool show, bool activate);
void DestroyTopLevelSurface(Window* top);
void RaiseTopLevelSurface(Window* top);
// The backend surface follows the window's owner.
void SyncSurfaceOwner(Window* top);
// Tells the backend the window is active, so the native keyboard focus follows.
void ActivateTopLevelSurface(Window* top);
Window* WindowOfSurface(backend::SurfaceId id);

}  // namespace platform::core
