// Backend events become messages here, in one place: mouse input goes to the capture window or the
// window under the pointer, keys to the focus window; disabled windows get nothing.
#pragma once

#include "platform/backend/backend.h"

namespace platform::core {

void RouteEvent(const backend::Event& e);
void ResetInputRouting();

}  // namespace platform::core
