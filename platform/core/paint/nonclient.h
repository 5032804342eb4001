// The non-client area the core draws: flat borders, 3-D edges, raised frames of caption-less
// windows, and the strips of window scroll bars. Captioned top-level windows' frames lie outside the
// framebuffer: the window system draws them, or caption_frame.h where the backend wants them drawn.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// The client rectangle DefWindowProc(WM_NCCALCSIZE) gives a window rectangle (same coordinates).
RECT DefaultClientRect(DWORD style, DWORD exStyle, bool topLevel, const RECT& window);
// Where a window scroll bar lies, window coordinates; false when the window has none.
bool ScrollBarArea(const Window* w, int bar, RECT* out);
void PaintDefaultFrame(HWND hwnd);
LRESULT DefaultHitTest(const Window* w, POINT screen);
// Non-client mouse messages on the scroll bars go to the controls layer's handler.
bool HandleScrollBarMouse(HWND hwnd, UINT msg, WPARAM hit, POINT screen);

}  // namespace platform::core
