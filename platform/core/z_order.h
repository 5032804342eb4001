// Sibling order. Children: topmost first. Top-level windows: WS_EX_TOPMOST ones first, and owned
// windows always above their owner.
#pragma once

#include "platform/core/window.h"

namespace platform::core {

// Enters a new window into its parent's list (at the top of its band).
void LinkWindow(Window* w);
void UnlinkWindow(Window* w);
// SetWindowPos's insert-after (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling);
// true when the order changed. Top-level windows' surfaces are restacked to match.
bool PlaceInZOrder(Window* w, HWND insertAfter);
// Restacks the backend surfaces from `w` upward, so the backend's order matches ours.
void SyncSurfaceStack(Window* w);

}  // namespace platform::core
