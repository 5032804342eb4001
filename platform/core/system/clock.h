// The core's clock: the backend's milliseconds.
#pragma once

#include <cstdint>

namespace platform::core {

std::uint64_t NowMs();

}  // namespace platform::core
