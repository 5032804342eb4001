// Presenting framebuffers: drawn areas are collected per top-level window and handed to the backend
// in one batch when the queue goes idle, so a frame never shows half-painted state.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

// `r` in framebuffer coordinates of `top`.
void MarkDirty(Window* top, const RECT& r);
void MarkAllDirty(Window* top);
void PresentAll();
void PresentTopLevel(Window* top);

}  // namespace platform::core
