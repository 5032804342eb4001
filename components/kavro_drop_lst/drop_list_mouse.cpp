// The wheel and the drag from the drop button. The wheel turns what has the focus, which is the
// drop list even while its list is open: over the open list it scrolls the list instead, three
// rows a notch, leaving the selection and the text alone. A press on the drop button opens the
// list and holds the mouse; dragging into the list hands the mouse over to it, so that the list
// follows the pointer and a release over an item takes it.
#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_tools/drop_speed_button.h"

bool TKavroDropList::WheelOverOpenList(TMessage& Message) {
  if (!IsDropped() || !FListBox->HandleAllocated()) return false;
  const POINT at{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
  if (WindowFromPoint(at) != FListBox->Handle()) return false;
  Message.Result = SendMessage(FListBox->Handle(), WM_MOUSEWHEEL, Message.WParam, Message.LParam);
  return true;
}

void TKavroDropList::FollowButtonDrag(const TMessage& Message) {
  if ((Message.WParam & MK_LBUTTON) == 0 || !FDropButton || !FDropButton->MouseCapture() || !IsDropped() ||
      !FListBox->HandleAllocated()) {
    return;
  }
  const TPoint screen = ClientToScreen(TPoint(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)));
  const TPoint inList = FListBox->ScreenToClient(screen);
  if (!FListBox->ClientRect().Contains(inList)) return;
  // The button's release will not come: it goes up now, as the release would have put it.
  if (!FButtonStayDown) FDropButton->SetDown(false);
  FListBox->TakeOverButtonDrag(inList);
}
