// Update regions and painting: what needs painting, WM_PAINT in its turn, WM_NCPAINT and
// WM_ERASEBKGND.
#pragma once

#include "platform/core/messages/message_filter.h"
#include "platform/core/windows/window.h"

namespace platform::core {

// RedrawWindow on one window: `region` in client coordinates (null: the whole client area); children
// follow the RDW_ALLCHILDREN / RDW_NOCHILDREN / WS_CLIPCHILDREN rule.
void Redraw(Window* w, const gdi::Region* region, UINT flags);
// Everything of the window needs painting: frame, client area (erased), its children.
void InvalidateWhole(Window* w);
// `area` (the parent's client coordinates) was uncovered: the parent and the windows in it repaint it.
void InvalidateUncovered(Window* parent, const gdi::Region& area);

// The next window that needs WM_PAINT, parents before children, top-level windows in z-order.
// Frames due for painting get their WM_NCPAINT on the way.
bool FindPaintMessage(const MessageFilter& f, MSG* out);
void ValidateAll(Window* w);
bool NeedsPaint(const Window* w);
void SendNcPaint(Window* w);
// Sends WM_ERASEBKGND now if the window's erase is pending; true when the handler erased.
bool EraseNow(Window* w, HDC paintDc = nullptr);

}  // namespace platform::core
