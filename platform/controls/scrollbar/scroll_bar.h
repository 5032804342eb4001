// Scroll bars: the window class "ScrollBar" (scroll bar controls), the scroll codes that every
// scroll bar sends in WM_VSCROLL / WM_HSCROLL, and the classic window scroll bars of WS_VSCROLL and
// WS_HSCROLL, which the same code paints and tracks for the core.
#pragma once

#include "platform/core/win_api.h"

// Scroll bar control styles
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
// At creation, fit the thickness to the system's and keep this side of the given rectangle.
inline constexpr DWORD SBS_TOPALIGN = 0x0002;
inline constexpr DWORD SBS_LEFTALIGN = 0x0002;
inline constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
inline constexpr DWORD SBS_RIGHTALIGN = 0x0004;

// Scroll bar control messages
inline constexpr UINT SBM_SETPOS = 0x00E0;  // wParam: position, lParam: redraw; returns the old one
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;        // wParam: min, lParam: max; returns the old position
inline constexpr UINT SBM_GETRANGE = 0x00E3;        // wParam: int* min, lParam: int* max
inline constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;   // wParam: ESB_ flags
inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;  // SBM_SETRANGE, then a redraw
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;   // wParam: redraw, lParam: const SCROLLINFO*
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;   // lParam: SCROLLINFO*

// The scroll codes (SB_LINEUP ... SB_ENDSCROLL) live with the core's scroll calls in win_api.h.

// More names for the arrows to disable (SBM_ENABLE_ARROWS, EnableScrollBar; the core has the rest)
inline constexpr UINT ESB_DISABLE_LEFT = 0x0001;
inline constexpr UINT ESB_DISABLE_UP = 0x0001;
inline constexpr UINT ESB_DISABLE_RIGHT = 0x0002;
inline constexpr UINT ESB_DISABLE_DOWN = 0x0002;

// Registers the window class "ScrollBar" and lets the core paint and track window scroll bars
// through this code (once; later calls do nothing).
void RegisterScrollBarClass();
