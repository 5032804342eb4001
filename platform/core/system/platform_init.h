// Start and end of the windowing platform, and the backend it runs on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace platform {

// Installs the backend the core talks to. Without a call, the first use of the platform installs
// backend::CreateDefaultBackend(). Installing a new backend first destroys every window.
void SetBackend(std::unique_ptr<backend::Backend> b);
backend::Backend& CurrentBackend();

// Destroys every window, timer, hook and caret and drops the backend (tests call it between cases).
void Shutdown();

// What a program still holds of the platform: windows (children counted too), hooks, timers.
struct LiveObjects {
  int windows = 0;
  int hooks = 0;
  int timers = 0;
  std::string windowClasses;  // the class of each window, comma-separated, up to a few
};
LiveObjects CountLiveObjects();
// Runs at the start of the next Shutdown, while everything is still there: for runs that check
// that the program let go of all it made. Null removes it.
void SetShutdownCheck(std::function<void()> check);

}  // namespace platform
