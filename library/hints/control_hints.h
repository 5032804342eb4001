// Hints of controls: which control's hint the pointer is over, and the application's share of
// feeding the hint controller. The hint belongs to the nearest control, from the one under the
// pointer up through its parents, whose ShowHint is on (ParentShowHint makes a control follow its
// parent's); its text is the short part of the first non-empty Hint from there up.
#pragma once

#include "library/controls/control.h"
#include "library/hints/hint_controller.h"

// Nothing (a target without an identity) when no control up the chain shows hints, or while
// designing.
THintTarget HintTargetOf(TControl* control);

// What the application does with a mouse message a control received (TApplicationLink's
// HintMouseMessage): a move tells the controller where the pointer is, a press hides the hint.
void HintMouseMessage(THintController& hints, TControl* control, const TMessage& message);
// What the application's message loop does with every message it takes: a key or a press, in
// any window, hides the hint.
void HintInputMessage(THintController& hints, const MSG& message);
