// What a list box window keeps: its items, selection, caret, scroll position and metrics, and the
// state of a press or of typing in progress.
#pragma once

#include <string>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/controls/listbox/list_items.h"

namespace listbox {

enum class SelectionMode { kSingle, kMultiple, kExtended };

struct ListBoxState {
  explicit ListBoxState(ListItems::Kind kind) : items(kind) {}

  HWND hwnd = nullptr;
  DWORD style = 0;
  ListItems items;
  SelectionMode mode = SelectionMode::kSingle;
  bool ownerDraw = false;

  int selected = -1;  // single selection
  int caret = 0;      // the item with the focus rectangle
  int anchor = 0;     // where an extended selection range starts
  int top = 0;

  int itemHeight = 16;
  HFONT font = nullptr;
  bool focused = false;
  bool redraw = true;
  bool scrollBarBehind = false;  // items came or went while the list could not be seen
  std::vector<int> tabStops;     // pixels; empty: every 8 average characters

  bool tracking = false;  // a press is being followed
  bool fittingHeight = false;
  std::string typed;  // type-ahead
  DWORD lastTypeTime = 0;
  int wheelRemainder = 0;
};

ListBoxState* StateOf(HWND hwnd);

// Sends WM_COMMAND(id, code) to the parent: always for the focus codes, else only with LBS_NOTIFY.
// Returns whether the list box still exists afterwards.
bool Notify(ListBoxState& s, WORD code);

}  // namespace listbox
