// The size of the screen as the screen information context reports it.
#pragma once

#include "platform/api/win_types.h"

namespace gdi {

SIZE ScreenInfoSize();

}  // namespace gdi
