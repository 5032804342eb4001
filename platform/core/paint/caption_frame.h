// Frames of captioned top-level windows, drawn by the platform for backends that want them (the
// headless screen): a raised border and a caption bar with the title and a close box, in the
// system colours.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// Draws the frame and hands it to the backend when what it shows (size, title, activation,
// colours) differs from what was presented last.
void PresentCaptionFrame(Window* top);

}  // namespace platform::core
