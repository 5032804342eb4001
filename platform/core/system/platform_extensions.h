// The core's extension points for the platform's own layers (the system controls, tests): not part
// of the classic face.
#pragma once

#include "platform/api/win_types.h"

namespace platform {

// Paints the scroll bar `bar` (SB_HORZ or SB_VERT) of a window that has WS_HSCROLL or WS_VSCROLL.
// `dc` is a window context; `rect` is the bar's area in window coordinates.
using ScrollBarPainter = void (*)(HWND hwnd, HDC dc, int bar, const RECT& rect);
// Handles a non-client mouse message (WM_NCLBUTTONDOWN, ...) whose hit code is HTVSCROLL or
// HTHSCROLL; returns true when it did.
using ScrollBarMouseHandler = bool (*)(HWND hwnd, UINT msg, WPARAM hitCode, POINT screenPt);
// Without a painter the core fills the bars with COLOR_SCROLLBAR.
void SetScrollBarPainter(ScrollBarPainter painter);
void SetScrollBarMouseHandler(ScrollBarMouseHandler handler);
// The area of a window scroll bar in window coordinates; false when the window has none.
bool GetScrollBarRect(HWND hwnd, int bar, RECT* rect);

// The position of a scroll box being dragged, as GetScrollInfo(SIF_TRACKPOS) reports it.
void SetScrollTrackPos(HWND hwnd, int bar, int pos);
// The arrows a scroll bar has disabled (ESB_ flags).
UINT ScrollBarDisabledArrows(HWND hwnd, int bar);

// Whether the caret's pixels are on the screen right now (it blinks).
bool CaretVisibleOnScreen();

// A slot in the window for the state a system control's procedure keeps between messages, found on
// every message without a property look-up. `owner` tells whose state it is (one tag per control
// class): a look-up with another owner finds nothing. A null `state` empties the slot.
void SetControlState(HWND hwnd, const void* owner, void* state);
void* FindControlState(HWND hwnd, const void* owner);

// Hands every drawn area to the backend now (the queue does it by itself when it goes idle).
void PresentNow();

}  // namespace platform
