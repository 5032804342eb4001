// The drop list's keys. Every printable character marks a pending change, which Return or leaving
// the control confirms against the list; the drop edit's keys (Alt+Down, Escape) drop and close.
#include "components/kavro_drop_lst/drop_list.h"
#include "library/controls/control_guard.h"

void TKavroDropList::KeyPress(char32_t& Key) {
  TControlGuard guard(this);
  TKavroCustomDropEdit::KeyPress(Key);
  if (!guard.Alive()) return;
  if (Key >= U' ') FPendingChange = true;
}
