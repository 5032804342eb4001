// Registered window classes, found by name without regard to case.
#pragma once

#include <memory>

#include "platform/core/windows/window.h"

namespace platform::core {

std::shared_ptr<WindowClass> FindClass(const char* name);
void ResetClasses();

}  // namespace platform::core
