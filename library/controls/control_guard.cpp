/*
 * Shares the control's life flag, which can outlive it; a null control reads as not alive.
 */
#include "library/controls/control_guard.h"

#include "library/controls/control.h"

TControlGuard::TControlGuard(const TControl* control) : FAlive(control ? control->FAlive : nullptr) {}
