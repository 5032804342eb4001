// WH_GETMESSAGE hooks: every retrieved message passes the chain, newest hook first.
#pragma once

#include "platform/api/win_types.h"

namespace platform::core {

void RunGetMessageHooks(MSG* msg, bool removed);
void ResetHooks();
// The hooks installed and not yet removed.
int LiveHookCount();

}  // namespace platform::core
