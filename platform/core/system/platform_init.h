// Start and end of the windowing platform, and the backend it runs on.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

// Installs the backend the core talks to. Without a call, the first use of the platform installs
// backend::CreateDefaultBackend(). Installing a new backend first destroys every window.
void SetBackend(std::unique_ptr<backend::Backend> b);
backend::Backend& CurrentBackend();

// Destroys every window, timer, hook and caret and drops the backend (tests call it between cases).
void Shutdown();

}  // namespace platform
