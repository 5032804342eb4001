// The native backend: SDL2 windows on the user's display.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace backend {

// Null when no display can be opened.
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace backend
