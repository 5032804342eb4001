// One owner-draw request of a list box or a combo box, done the classic way: the canvas on the
// item's context with the control's font and brush (highlight colours for a selected item), the
// item drawn by `drawItem` (or just filled for index -1), then the focus rectangle.
#pragma once

#include <functional>

#include "library/controls/win_control.h"
#include "library/graphics/canvas.h"
#include "library/stdctrls/custom_list_box.h"

using TDrawItemFn = std::function<void(int Index, const TRect& Rect, TOwnerDrawState State)>;

// Returns true when the item was drawn and the control is still there.
bool DrawOwnerItem(TWinControl* control, TCanvas* canvas, const DRAWITEMSTRUCT* item, const TDrawItemFn& drawItem);
