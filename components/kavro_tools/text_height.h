// The height of a font's text as the screen measures it.
#pragma once

#include "platform/platform.h"

// The height in pixels of the letter "W" in `Font` on the screen's context; 0 when it cannot be
// measured.
int GetTextHeight(HFONT Font);
