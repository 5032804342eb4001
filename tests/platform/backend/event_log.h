// Events as short lines, so a test compares a whole sequence at once.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"

namespace backend_test {

std::string Describe(const backend::Event& e);
// Takes every queued event.
std::vector<std::string> Drain(backend::HeadlessBackend& b);

}  // namespace backend_test
