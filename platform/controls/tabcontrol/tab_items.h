// The item messages of the tab control (TCM_INSERTITEM, TCM_SETITEM, TCM_GETITEM, TCM_DELETEITEM,
// TCM_DELETEALLITEMS), with their answers.
#pragma once

#include "platform/controls/tabcontrol/tab_state.h"

namespace tabcontrol {

LRESULT InsertItem(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam);
LRESULT SetItem(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam);
LRESULT GetItem(const TabState& s, WPARAM wParam, LPARAM lParam);
LRESULT DeleteItem(HWND hwnd, TabState& s, WPARAM wParam);
LRESULT DeleteAllItems(HWND hwnd, TabState& s);

}  // namespace tabcontrol
