// The list's mouse: the item under the pointer is selected (not on the first move after a
// placement, so that a list opening under a resting pointer selects nothing), a press captures the
// mouse and starts the scroll timer, and the release through the capture takes the item.
#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_drop_lst/drop_list_lb.h"
#include "library/controls/control_guard.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollIntervalMs = 20;

}  // namespace

void TDropListLB::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == kScrollTimer && MouseCapture()) {
    TControlGuard guard(this);
    AutoScrollTick();
    if (!guard.Alive()) return;
  }
  TKavroCustomListBox::WndProc(Message);
}

// One step a tick: above or below the list the selection moves by one item (scrolling it into
// view), over it the selection follows the pointer whatever its horizontal place.
void TDropListLB::AutoScrollTick() {
  POINT cursor{};
  GetCursorPos(&cursor);
  const TPoint p = ScreenToClient(TPoint(cursor.x, cursor.y));
  // By rows: a filtered list steps through what it shows.
  const int row = RowIndex();
  if (p.Y < 0) {
    if (row > 0) WriteItemIndex(ItemOfRow(row - 1));
  } else if (p.Y > Height()) {
    if (row < RowCount() - 1) WriteItemIndex(ItemOfRow(row + 1));
  } else {
    const int at = ItemAtPos(TPoint(1, p.Y), false);
    if (at > -1) WriteItemIndex(ItemOfRow(at));
  }
}

void TDropListLB::WMMouseMove(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  TKavroDropList* list = DropList();
  if (list && list->ComponentState().Contains(csDesigning)) return;
  if (!FTrackMouse) {
    FTrackMouse = true;
    return;
  }
  const TPoint pos(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  const int row = ItemAtPos(pos, true);
  if (row >= 0) {
    WriteItemIndex(ItemOfRow(row));
    if (!guard.Alive()) return;
  }
  if (list && list->OnListMouseMove()) {
    list->OnListMouseMove()(this, KeysToShiftState(static_cast<WORD>(Message.WParam)), pos.X, pos.Y);
  }
}

void TDropListLB::WMLButtonDown(TMessage&) {
  FButtonDrag = false;
  SetMouseCapture(true);
  SetTimer(Handle(), kScrollTimer, kScrollIntervalMs, nullptr);
}

void TDropListLB::TakeOverButtonDrag(TPoint Pos) {
  TControlGuard guard(this);
  SetMouseCapture(true);
  if (!guard.Alive() || !HandleAllocated()) return;
  SetTimer(Handle(), kScrollTimer, kScrollIntervalMs, nullptr);
  FButtonDrag = true;
  // The pointer is moving: the first move rule is for a list opening under a resting one.
  FTrackMouse = true;
  const int row = ItemAtPos(Pos, true);
  if (row >= 0) WriteItemIndex(ItemOfRow(row));
}

void TDropListLB::WMLButtonUp(TMessage& Message) {
  if (!MouseCapture()) return;
  KillTimer(Handle(), kScrollTimer);
  SetMouseCapture(false);
  if (FButtonDrag) {
    FButtonDrag = false;
    // Dragged from the button, only a release over an item is a choice: back over the button,
    // or anywhere else, the list stays open.
    const int row = ItemAtPos(TPoint(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)), true);
    if (row < 0) return;
    TControlGuard guard(this);
    WriteItemIndex(ItemOfRow(row));
    if (!guard.Alive()) return;
  }
  TKavroDropList* list = DropList();
  if (!list || !Visible()) return;
  TControlGuard guard(list);
  if (list->OnListClick()) list->OnListClick()(this);
  if (guard.Alive()) list->SelectListItem(FDoOnClick);
}
