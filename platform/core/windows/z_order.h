// Sibling order. Children: topmost first. Top-level windows: WS_EX_TOPMOST ones first, and owned
// windows always above their owner.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// Where a window joins its siblings: a new child goes to the bottom (so siblings stack, and the
// dialog manager walks them, in creation order); a re-parented child and a top-level window go to
// the top of their band.
enum class LinkAt { Top, Bottom };
void LinkWindow(Window* w, LinkAt at = LinkAt::Top);
void UnlinkWindow(Window* w);
// SetWindowPos's insert-after (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling);
// true when the order changed. Top-level windows' surfaces are restacked to match.
bool PlaceInZOrder(Window* w, HWND insertAfter);
// After a top-level window's owner changed: the window (and what it owns) moves above its new
// owner if it was below, and the backend follows.
void KeepAboveOwner(Window* w);
// Restacks the backend surfaces from `w` upward, so the backend's order matches ours.
void SyncSurfaceStack(Window* w);

}  // namespace platform::core
