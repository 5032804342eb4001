// The modal loop of a popup menu: its windows (one per open level), the pointer and the keys.
// One menu tracks at a time. While it runs, changes to its items show at once; an item that
// goes away closes what it opened, and a root that goes away ends the loop.
#pragma once

#include "library/menus/popup_menu.h"
#include "platform/platform.h"

namespace menu_tracking {

bool Active();
// Shows the root's visible items at the screen point and runs until an item is chosen (returned)
// or the menu is cancelled (null). The windows are gone when it returns.
TMenuItem* Track(TMenuItem* root, POINT at, TPopupAlignment alignment);
// Ends the loop without a choice.
void Cancel();

// Called by the items.
void ItemChanged(TMenuItem* item);
void ItemDestroyed(TMenuItem* item);

}  // namespace menu_tracking
