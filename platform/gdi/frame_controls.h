// The parts of DrawFrameControl, one per control family.
#pragma once

#include "platform/gdi/gdi_api.h"

namespace gdi {

BOOL DrawFrameButton(HDC dc, RECT* rect, UINT state);
BOOL DrawFrameScroll(HDC dc, RECT* rect, UINT state);
BOOL DrawFrameCaption(HDC dc, RECT* rect, UINT state);

// A raised, pushed, flat or mono button face (the body of push, scroll and caption buttons);
// returns the rectangle inside its border.
RECT DrawButtonFace(HDC dc, const RECT& r, UINT state);

}  // namespace gdi
