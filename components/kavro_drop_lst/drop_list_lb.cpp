#include "components/kavro_drop_lst/drop_list_lb.h"

#include <algorithm>

#include "components/kavro_drop_lst/drop_list.h"
#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/forms/screen.h"
#include "platform/controls/listbox/list_box.h"

KAVRO_IMPLEMENT_CLASS(TDropListLB)

namespace {

void Shift(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

}  // namespace

void TDropListLB::MessageMap(TMessageMap<TDropListLB>& m) {
  m.Handle(CM_ENTER, &TDropListLB::CMEnter);
  m.Handle(CM_SHOWINGCHANGED, &TDropListLB::CMShowingChanged);
  m.Handle(WM_LBUTTONDOWN, &TDropListLB::WMLButtonDown);
  m.Handle(WM_LBUTTONUP, &TDropListLB::WMLButtonUp);
  m.Handle(WM_MOUSEMOVE, &TDropListLB::WMMouseMove);
}

TDropListLB::TDropListLB(TKavroDropList* ADropList) : TKavroCustomListBox(ADropList) {
  TControlStyle style = ControlStyle();
  style.Include(csNoDesignVisible);
  SetControlStyle(style);
  SetItemHeight(16);
  SetIntegralHeight(true);
  SetTabStop(false);
  SetParentColor(false);
}

void TDropListLB::DefineClass(TClassDefinition<TDropListLB>& c) {
  c.Property("AutoPos", &TDropListLB::AutoPos, &TDropListLB::SetAutoPos).Default(true);
  c.Property("DoOnClick", &TDropListLB::DoOnClick, &TDropListLB::SetDoOnClick).Default(doDefault);
  c.Property("DoOnReturnKey", &TDropListLB::DoOnReturnKey, &TDropListLB::SetDoOnReturnKey).Default(doDefault);
  c.Property("DropAt", &TDropListLB::DropAt, &TDropListLB::SetDropAt).Default(daBelow);
  c.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).NotStored();
}

// The list's choices know no "new line": such a value is ignored.
void TDropListLB::SetDoOnClick(TDropDoOn value) {
  if (IsDropDoOn(value)) FDoOnClick = value;
}

void TDropListLB::SetDoOnReturnKey(TDropDoOn value) {
  if (IsDropDoOn(value)) FDoOnReturnKey = value;
}

TKavroDropList* TDropListLB::DropList() const {
  return dynamic_cast<TKavroDropList*>(Owner());
}

TPopupMenu* TDropListLB::GetPopupMenu() const {
  if (TKavroDropList* list = DropList()) return list->PopupMenu();
  return TKavroCustomListBox::GetPopupMenu();
}

// --- The window --------------------------------------------------------------------------------

void TDropListLB::CreateParams(TCreateParams& Params) {
  TKavroCustomListBox::CreateParams(Params);
  // No double clicks: a quick second click is a second press and release.
  Params.WindowClass.style = CS_SAVEBITS;
}

void TDropListLB::CreateWnd() {
  // Only a host form gives the list a window.
  if (!Parent()) return;
  SetCtl3D(false);
  TKavroCustomListBox::CreateWnd();
}

void TDropListLB::DrawItemText(int Index, TRect Rect) {
  TControlGuard guard(this);
  if (TKavroDropList* list = DropList()) list->PrepareListItem(Index, Canvas());
  if (guard.Alive()) TKavroCustomListBox::DrawItemText(Index, Rect);
}

// --- Placement ---------------------------------------------------------------------------------

TRect TDropListLB::Placement(int Rows, const TDropAt* KeepSide, TDropAt& Side) {
  const int itemHeight = ItemHeight();
  FDropRect.Bottom = FDropRect.Top + itemHeight * FDropRows;
  Side = FDropAt;
  TRect r = FDropRect;
  const int border = BorderStyle() == bsSingle ? 2 * GetSystemMetrics(SM_CYBORDER) : 0;
  if (Rows == 0) {
    r.Bottom = r.Top + itemHeight;
  } else if (Rows * itemHeight + border < r.Height()) {
    r.Bottom = r.Top + Rows * itemHeight + border;
  }

  TKavroDropList* list = DropList();
  TRect e = list ? list->BoundsRect() : TRect{};
  if (list && list->Parent()) {
    POINT corners[2] = {{e.Left, e.Top}, {e.Right, e.Bottom}};
    MapWindowPoints(list->Parent()->Handle(), nullptr, corners, 2);
    e = TRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
  }
  const int screenWidth = Screen ? Screen->Width() : GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = Screen ? Screen->Height() : GetSystemMetrics(SM_CYSCREEN);
  const int above = e.Top;
  const int below = screenHeight - e.Bottom - 2;
  const int room = std::max(above, below);
  if (room < r.Height()) r.Bottom = r.Top + room;

  // The other side takes the offset mirrored and keeps the height.
  const bool swap =
      KeepSide ? *KeepSide != Side : (Side == daAbove && above < r.Height()) || (Side == daBelow && below < r.Height());
  if (swap) {
    Side = Side == daAbove ? daBelow : daAbove;
    const int oldTop = r.Top;
    r.Top = -oldTop;
    r.Bottom -= 2 * oldTop;
  }
  if (IntegralHeight() && itemHeight > 0) r.Bottom = r.Bottom - (r.Height() % itemHeight) + border;

  // A flat edge line is shared with the drop list's border.
  const int flat = list && list->BorderStyle() == bsSingle && !list->Ctl3D() ? 1 : 0;
  if (Side == daAbove) {
    Shift(r, e.Left, e.Top - r.Height() + flat);
  } else {
    Shift(r, e.Left, e.Bottom - flat);
  }
  if (r.Left < 0) Shift(r, 2 - r.Left, 0);
  if (r.Right > screenWidth) Shift(r, screenWidth - 2 - r.Right, 0);
  return r;
}

bool TDropListLB::ApplyPlacement(const TRect& r) {
  TControlGuard guard(this);
  if (Parent()) Parent()->SetBoundsRect(r);
  if (!guard.Alive()) return false;
  SetBounds(0, 0, r.Width(), r.Height());
  return guard.Alive();
}

void TDropListLB::Place() {
  // The window holds every item here: the drop list shows its whole list at each drop.
  const TRect r = Placement(RowCount(), nullptr, FPlacedSide);
  TControlGuard guard(this);
  if (!ApplyPlacement(r)) return;
  FTrackMouse = false;
  if (FAutoPos && FOnAutoPos) {
    FOnAutoPos();
    if (!guard.Alive()) return;
  }
  // A new window shows the top of the list; the item kept from the last drop (which the text may
  // select again without a change) is scrolled into view.
  if (HandleAllocated() && ItemSelected()) SendMessage(Handle(), LB_SETCURSEL, static_cast<WPARAM>(ItemIndex()), 0);
}

void TDropListLB::FitToRows() {
  if (!HandleAllocated() || !IsWindowVisible(Handle()) || !Parent()) return;
  // The side stays the one the list opened on, so the edge against the drop list stays put while
  // the other edge follows the rows; the opening height had room there, and a filtered list never
  // has more rows than it opened with.
  const TDropAt keep = FPlacedSide;
  TDropAt side = keep;
  const TRect r = Placement(RowCount(), &keep, side);
  if (r == Parent()->BoundsRect()) return;
  TControlGuard guard(this);
  if (!ApplyPlacement(r)) return;
  // The rows may all fit now: the first of them at the top, the selected one in view.
  TCustomListBox::SetTopIndex(0);
  if (guard.Alive() && ItemSelected() && RowOfItem(ItemIndex()) >= 0)
    SendMessage(Handle(), LB_SETCURSEL, static_cast<WPARAM>(RowOfItem(ItemIndex())), 0);
}

void TDropListLB::CMShowingChanged(TMessage& Message) {
  TControlGuard guard(this);
  if (!HandleAllocated() || !IsWindowVisible(Handle())) {
    Place();
    if (!guard.Alive()) return;
  }
  if (TKavroDropList* list = DropList()) {
    list->FTextRepaint = false;
    if (list->HandleAllocated()) SendMessage(list->Handle(), WM_PAINT, 0, 0);
    if (!guard.Alive()) return;
  }
  Inherited(Message);
}

// --- Focus ---------------------------------------------------------------------------------------

void TDropListLB::CMEnter(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  // The focus goes straight back to the drop list.
  if (auto* owner = dynamic_cast<TWinControl*>(Owner())) owner->SetFocus();
}
