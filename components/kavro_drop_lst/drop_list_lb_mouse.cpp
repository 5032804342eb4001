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
  const int index = ItemIndex();
  if (p.Y < 0) {
    if (index > 0) WriteItemIndex(index - 1);
  } else if (p.Y > Height()) {
    if (index < ItemCount() - 1) WriteItemIndex(index + 1);
  } else {
    const int at = ItemAtPos(TPoint(1, p.Y), false);
    if (at > -1) WriteItemIndex(at);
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
  const int index = ItemAtPos(pos, true);
  if (index >= 0) {
    WriteItemIndex(index);
    if (!guard.Alive()) return;
  }
  if (list && list->OnListMouseMove()) {
    list->OnListMouseMove()(this, KeysToShiftState(static_cast<WORD>(Message.WParam)), pos.X, pos.Y);
  }
}

void TDropListLB::WMLButtonDown(TMessage&) {
  SetMouseCapture(true);
  SetTimer(Handle(), kScrollTimer, kScrollIntervalMs, nullptr);
}

void TDropListLB::WMLButtonUp(TMessage&) {
  if (!MouseCapture()) return;
  KillTimer(Handle(), kScrollTimer);
  SetMouseCapture(false);
  TKavroDropList* list = DropList();
  if (!list || !Visible()) return;
  TControlGuard guard(list);
  if (list->OnListClick()) list->OnListClick()(this);
  if (guard.Alive()) list->SelectListItem(FDoOnClick);
}
