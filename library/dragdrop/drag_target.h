// Which control a drag is over.
#pragma once

#include "library/graphics/geometry.h"

class TControl;

// The control at a screen point: the library control of the window there (or of the nearest window
// above it), or its windowless child at the point. Disabled controls stand for nothing unless
// allowed: their parent is the answer.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);
