// Picks the backend for this run: forced by KAVRO_BACKEND, else native when a display answers.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace backend {

// An unset KAVRO_BACKEND and an empty one both mean "choose for me". Forcing "native" never falls
// back to headless.
std::unique_ptr<Backend> CreateDefaultBackend() {
  const char* forced = std::getenv("KAVRO_BACKEND");
  const std::string choice = forced ? forced : "";
  if (choice == "headless") return std::make_unique<HeadlessBackend>();
  if (choice == "native") {
    // Null here means that no display could be opened. The user asked for this backend by name, so
    // that is an error.
    auto native = CreateSdlBackend();
    if (!native) {
      throw std::runtime_error(
          "KAVRO_BACKEND=native, but no display could be opened: set DISPLAY (or WAYLAND_DISPLAY) to a running "
          "desktop, or unset KAVRO_BACKEND");
    }
    return native;
  }
  if (!choice.empty()) throw std::runtime_error("KAVRO_BACKEND must be 'headless' or 'native', not '" + choice + "'");
  // Only the variables' presence is tested, so an empty DISPLAY counts too.
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (hasDisplay) {
    // A display that is named but cannot be opened gives null, and the run goes on headless.
    if (auto native = CreateSdlBackend()) return native;
  }
  return std::make_unique<HeadlessBackend>();
}

}  // namespace backend
