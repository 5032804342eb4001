// Radio buttons belong to groups: the siblings from the nearest window at or before a button that has
// WS_GROUP up to, not including, the next one that has it, in child order.
#pragma once

#include "platform/api/win_types.h"

namespace button {

// Unchecks every auto radio button of `hwnd`'s group other than `hwnd`.
void UncheckOtherAutoRadios(HWND hwnd);

}  // namespace button
