// The list box's item list: every completed change tells the window the new count and repaints it
// once. Inserts and moves in a sorted list find the item's place by binary search instead of
// sorting the whole list again, which gives the same order.
#include <algorithm>

#include "components/kavro_tools/kavro_list_box.h"
#include "library/classes/class_definition.h"
#include "platform/controls/listbox/list_box.h"

KAVRO_IMPLEMENT_CLASS(TKavroDLBStringList)

namespace {

// OnChange unbound for a scope, bound to the list's ListChanged again however the scope ends.
class TChangeReportPause {
 public:
  TChangeReportPause(TStringList& list, TNotifyEvent restore) : FList(list), FRestore(restore) {
    FList.SetOnChange(TNotifyEvent());
  }
  ~TChangeReportPause() { FList.SetOnChange(FRestore); }
  TChangeReportPause(const TChangeReportPause&) = delete;
  TChangeReportPause& operator=(const TChangeReportPause&) = delete;

 private:
  TStringList& FList;
  TNotifyEvent FRestore;
};

}  // namespace

TKavroDLBStringList::TKavroDLBStringList(TKavroCustomListBox* AListBox) : FListBox(AListBox) {
  BindOnChange();
}

void TKavroDLBStringList::BindOnChange() {
  SetOnChange(TNotifyEvent(this, &TKavroDLBStringList::ListChanged));
}

HWND TKavroDLBStringList::ListBoxWindow() const {
  return FListBox && FListBox->HandleAllocated() ? FListBox->Handle() : nullptr;
}

void TKavroDLBStringList::ListChanged(TObject*) {
  HWND wnd = ListBoxWindow();
  if (!wnd) return;
  SendMessage(wnd, LB_SETCOUNT, static_cast<WPARAM>(FListBox->ItemCount()), 0);
  // The count change asked for an erase; dropping it keeps the repaint from flickering.
  ValidateRect(wnd, nullptr);
  InvalidateRect(wnd, nullptr, FALSE);
}

void TKavroDLBStringList::Changed() {
  ++FChangeCount;
  if (FListBox) FListBox->ItemsChanged(UpdateCount() == 0);
  TStringList::Changed();
}

void TKavroDLBStringList::SetUpdateState(bool Updating) {
  TStringList::SetUpdateState(Updating);
  HWND wnd = ListBoxWindow();
  if (!wnd) return;
  SendMessage(wnd, WM_SETREDRAW, Updating ? FALSE : TRUE, 0);
  if (!Updating) InvalidateRect(wnd, nullptr, FALSE);
}

void TKavroDLBStringList::Delete(int Index) {
  TStringList::Delete(Index);
  // Erasing clears the row freed below the last item.
  if (HWND wnd = ListBoxWindow()) InvalidateRect(wnd, nullptr, TRUE);
}

TKavroDLBStringList::TEqualRange TKavroDLBStringList::EqualRange(const std::string& S) const {
  int low = 0;
  int high = Count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (CompareStrings(Get(middle), S) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  TEqualRange range{low, low};
  high = Count();
  while (range.Last < high) {
    const int middle = range.Last + (high - range.Last) / 2;
    if (CompareStrings(Get(middle), S) <= 0) {
      range.Last = middle + 1;
    } else {
      high = middle;
    }
  }
  return range;
}

void TKavroDLBStringList::Insert(int Index, const std::string& S) {
  if (!Sorted()) {
    TStringList::Insert(Index, S);
    return;
  }
  if (Index < 0 || Index > Count()) IndexError(Index);
  // Where inserting at Index and sorting again (stably) would put it.
  int place = Index;
  if (!FPlaceGiven) {
    const TEqualRange equal = EqualRange(S);
    place = std::clamp(Index, equal.First, equal.Last);
  }
  InsertItem(place, S, nullptr);
}

void TKavroDLBStringList::Move(int CurIndex, int NewIndex) {
  {
    const TChangeReportPause pause(*this, TNotifyEvent(this, &TKavroDLBStringList::ListChanged));
    if (!Sorted()) {
      TStringList::Move(CurIndex, NewIndex);
    } else if (CurIndex != NewIndex) {
      if (CurIndex < 0 || CurIndex >= Count()) IndexError(CurIndex);
      if (NewIndex < 0 || NewIndex >= Count()) IndexError(NewIndex);
      // The item's sorted place once it is out of the list, among its equals as near NewIndex as
      // their order allows; the plain move there then keeps the object with its string.
      const TEqualRange equal = EqualRange(Get(CurIndex));
      const int place = std::clamp(NewIndex, equal.First, equal.Last - 1);
      FPlaceGiven = true;
      try {
        TStringList::Move(CurIndex, place);
      } catch (...) {
        FPlaceGiven = false;
        throw;
      }
      FPlaceGiven = false;
    }
  }
  if (HWND wnd = ListBoxWindow()) InvalidateRect(wnd, nullptr, FALSE);
}
