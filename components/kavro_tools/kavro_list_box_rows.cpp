// The row filter: the window shows some of the items, in list order, as its rows. The window still
// holds only a count; the list box keeps which item each row stands for, so that a row maps to its
// item by a lookup and an item to its row by a binary search.
#include <algorithm>

#include "components/kavro_tools/kavro_list_box.h"
#include "library/controls/control_guard.h"
#include "platform/controls/listbox/list_box.h"

int TKavroCustomListBox::RowCount() {
  return FRowFiltered ? static_cast<int>(FRows.size()) : ReadItemCount();
}

int TKavroCustomListBox::ItemOfRow(int Row) {
  if (!FRowFiltered || Row == -1) return Row;
  if (Row < 0 || Row >= static_cast<int>(FRows.size())) return ReadItemCount();
  return FRows[static_cast<std::size_t>(Row)];
}

int TKavroCustomListBox::RowOfItem(int Item) {
  if (!FRowFiltered || Item < 0) return Item;
  const auto at = std::lower_bound(FRows.begin(), FRows.end(), Item);
  return at != FRows.end() && *at == Item ? static_cast<int>(at - FRows.begin()) : -1;
}

void TKavroCustomListBox::SendRowCount() {
  if (!HandleAllocated()) return;
  SendMessage(Handle(), LB_SETCOUNT, static_cast<WPARAM>(RowCount()), 0);
  // As for a change of the items: no erase, one repaint.
  ValidateRect(Handle(), nullptr);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void TKavroCustomListBox::SetRowFilter(std::vector<int> Rows, int SelectItem) {
  TControlGuard guard(this);
  FRows = std::move(Rows);
  FRowFiltered = true;
  SendRowCount();
  if (HandleAllocated()) TCustomListBox::SetTopIndex(0);
  if (!guard.Alive()) return;
  const int row = RowOfItem(SelectItem);
  if (row >= 0) {
    WriteItemIndex(SelectItem);
  } else if (HandleAllocated()) {
    TCustomListBox::SetItemIndex(-1);
  }
}

void TKavroCustomListBox::ClearRowFilter() {
  if (!FRowFiltered) return;
  const int item = ReadItemIndex();
  FRowFiltered = false;
  FRows.clear();
  FRows.shrink_to_fit();
  SendRowCount();
  WriteItemIndex(item);
  // Scrolled to where it stands in the whole list.
  if (HandleAllocated() && item >= 0) SendMessage(Handle(), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void TKavroCustomListBox::DropRowsOfChangedItems(bool Settled) {
  if (FRowFiltered) {
    // The rows named items by their old places: the whole list comes back.
    FRowFiltered = false;
    FRows.clear();
    FRows.shrink_to_fit();
    FRowCountStale = true;
  }
  if (Settled && FRowCountStale) {
    FRowCountStale = false;
    SendRowCount();
    RowFilterDropped();
  }
}
