// The drawing layer's extension points for the platform's own layers (the windowing core, tests): not
// part of the classic face. The core keeps its framebuffers and update regions in these types and gets
// its windows' device contexts here; controls and the class library use GetDC, BeginPaint and
// CreateCompatibleDC instead.
#pragma once

#include "platform/api/win_types.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/region.h"

namespace gdi {

// A context drawing into `target` (a top-level window's framebuffer). `origin` is where logical
// (0, 0) lies in the target; `visible` (target coordinates) is the system clip that no
// SelectClipRgn can widen. The caller keeps `target` alive until DestroySurfaceDC.
HDC CreateSurfaceDC(PixelBuffer* target, POINT origin, const Region& visible);

// Changes a surface context's system clip and origin (a cached context reused for another window)
// and gives it the attributes, objects and clip of a new context.
void ResetSurfaceDC(HDC dc, POINT origin, const Region& visible);

// The bounds (target coordinates) of all pixels drawn since the last call; empty RECT when none.
RECT TakeDrawnBounds(HDC dc);

void DestroySurfaceDC(HDC dc);

// A context for measuring text on the screen: it has fonts and metrics, and draws into nothing.
// Its clip box is the screen (SetScreenInfoSize; 1024 x 768 until told). Freed with DeleteDC.
HDC CreateScreenInfoDC();
void SetScreenInfoSize(int width, int height);
// The screen's resolution in pixels an inch (GetDeviceCaps LOGPIXELSX/LOGPIXELSY); 96 until told.
void SetScreenPixelsPerInch(int pixelsPerInch);
int ScreenPixelsPerInch();
// A size of the classic 96-pixel screen at the screen's resolution, rounded to the nearest pixel.
int ScaledToScreen(int classic);

// Whether fonts of the default quality are drawn smooth (the default) or crisp: black-and-white
// glyphs hinted for the pixel grid, with the same advances. Fonts asking for a quality of their own
// keep it.
void SetFontSmoothing(bool smooth);
bool FontSmoothing();

// The region an HRGN holds, for the windowing core's update regions; null for anything else.
Region* RegionOfHandle(HRGN handle);

}  // namespace gdi
