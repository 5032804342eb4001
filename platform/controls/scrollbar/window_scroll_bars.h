// The classic scroll bars of windows with WS_VSCROLL / WS_HSCROLL: the core reserves their strips
// and keeps their values; this paints them and tracks presses in them. A window bar tells the
// window itself, with lParam 0.
#pragma once

namespace scrollbar {

// Hands the core this layer's painter and mouse handler.
void InstallWindowScrollBars();

}  // namespace scrollbar
