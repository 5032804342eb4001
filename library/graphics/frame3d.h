// The classic raised or sunken frame of list items and panels.
#pragma once

#include "library/graphics/canvas.h"

// Draws `width` nested one-pixel frames with the canvas's pen, which is left at width 1: the top and
// left lines in topColor, the bottom and right ones in bottomColor, which also takes the top-right
// and bottom-left corners. `rect` shrinks by one pixel on every side per frame.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
