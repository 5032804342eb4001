// Names of the window messages, for logs and assertion messages.
#pragma once

#include <string>

#include "platform/api/win_types.h"

namespace kavro_test {

// "WM_PAINT"; unknown numbers as "WM_0x1234".
std::string MessageName(UINT msg);

}  // namespace kavro_test
