#include "platform/backend/sdl/sdl_backend.h"

namespace backend {

std::unique_ptr<Backend> CreateSdlBackend() {
  return nullptr;
}

}  // namespace backend
