#include "library/stdctrls/custom_list_box.h"

#include <algorithm>
#include <vector>

#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/controls/control_guard.h"
#include "library/stdctrls/owner_draw_item.h"
#include "library/stdctrls/window_item_strings.h"
#include "platform/controls/listbox/list_box.h"

KAVRO_IMPLEMENT_CLASS(TCustomListBox)

namespace {

constexpr int kDefaultWidth = 121;
constexpr int kDefaultHeight = 97;

// The items as the window holds them.
class TListBoxStrings : public TWindowItemStrings {
 public:
  explicit TListBoxStrings(TCustomListBox* listBox) : TWindowItemStrings(ListBoxItemMessages), FListBox(listBox) {}

 protected:
  void SetUpdateState(bool updating) override {
    Send(WM_SETREDRAW, updating ? FALSE : TRUE, 0);
    if (!updating) FListBox->Invalidate();
  }
  LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const override {
    return SendMessage(FListBox->Handle(), msg, wParam, lParam);
  }

 private:
  TCustomListBox* FListBox;
};

}  // namespace

void TCustomListBox::MessageMap(TMessageMap<TCustomListBox>& m) {
  m.Handle(CN_COMMAND, &TCustomListBox::CNCommand);
  m.Handle(CN_DRAWITEM, &TCustomListBox::CNDrawItem);
  m.Handle(CN_MEASUREITEM, &TCustomListBox::CNMeasureItem);
  m.Handle(CM_CTL3DCHANGED, &TCustomListBox::CMCtl3DChanged);
}

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(std::make_unique<TListBoxStrings>(this)),
      FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
  FControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomListBox::~TCustomListBox() = default;

// --- Items and selection -----------------------------------------------------------------------

void TCustomListBox::SetItems(TStrings* value) {
  FItems->Assign(value);
}

void TCustomListBox::Clear() {
  FItems->Clear();
}

int TCustomListBox::ItemIndex() {
  const LRESULT index = SendMessage(Handle(), LB_GETCURSEL, 0, 0);
  return index < 0 ? -1 : static_cast<int>(index);
}

void TCustomListBox::SetItemIndex(int value) {
  if (ItemIndex() != value) SendMessage(Handle(), LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

int TCustomListBox::TopIndex() {
  return static_cast<int>(SendMessage(Handle(), LB_GETTOPINDEX, 0, 0));
}

void TCustomListBox::SetTopIndex(int value) {
  if (TopIndex() != value) SendMessage(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(value), 0);
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) {
  if (ClientRect().Contains(Pos)) {
    const int count = FItems->Count();
    for (int index = TopIndex(); index < count; ++index) {
      RECT r{};
      SendMessage(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
      if (TRect(r).Contains(Pos)) return index;
    }
    if (!Existing) return count;
  }
  return -1;
}

TRect TCustomListBox::ItemRect(int Index) {
  const int count = FItems->Count();
  RECT r{};
  if (Index == 0 || (Index > 0 && Index < count)) {
    SendMessage(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&r));
  } else if (Index == count) {
    SendMessage(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(Index - 1), reinterpret_cast<LPARAM>(&r));
    OffsetRect(&r, 0, r.bottom - r.top);
  }
  return TRect(r);
}

// --- Settings that shape the window ------------------------------------------------------------

int TCustomListBox::ItemHeight() {
  if (FStyle == lbStandard && HandleAllocated()) return static_cast<int>(SendMessage(Handle(), LB_GETITEMHEIGHT, 0, 0));
  return FItemHeight;
}

void TCustomListBox::SetItemHeight(int value) {
  if (value <= 0 || value == FItemHeight) return;
  FItemHeight = value;
  RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (value == FIntegralHeight) return;
  FIntegralHeight = value;
  RecreateWnd();
}

void TCustomListBox::SetSorted(bool value) {
  if (value == FSorted) return;
  FSorted = value;
  RecreateWnd();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  RecreateWnd();
}

// --- The window --------------------------------------------------------------------------------

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  RegisterListBoxClass();
  CreateSubClass(Params, "ListBox");
  Params.Style |= WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY;
  if (FSorted) Params.Style |= LBS_SORT;
  if (!FIntegralHeight) Params.Style |= LBS_NOINTEGRALHEIGHT;
  if (FStyle == lbOwnerDrawFixed) Params.Style |= LBS_OWNERDRAWFIXED;
  if (FStyle == lbOwnerDrawVariable) Params.Style |= LBS_OWNERDRAWVARIABLE;
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= WS_BORDER;
    }
  }
}

void TCustomListBox::CreateWnd() {
  const int width = FWidth;
  const int height = FHeight;
  TControlGuard guard(this);
  TWinControl::CreateWnd();
  if (!guard.Alive() || !HandleAllocated()) return;
  HWND hwnd = Handle();
  if (FStyle != lbStandard) SendMessage(hwnd, LB_SETITEMHEIGHT, 0, MAKELPARAM(FItemHeight, 0));
  // An integral height may have shortened the window; the control keeps the size it was given.
  SetWindowPos(hwnd, nullptr, FLeft, FTop, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (FSaveItems) {
    std::unique_ptr<TStringList> saved = std::move(FSaveItems);
    FItems->Assign(saved.get());
    SetTopIndex(FSaveTopIndex);
    SetItemIndex(FSaveItemIndex);
  }
}

void TCustomListBox::DestroyWnd() {
  // A no-data window holds a count and no strings: there is nothing to keep, and whoever gave it
  // the count gives the next window its own.
  const bool holdsStrings =
      HandleAllocated() && (static_cast<DWORD>(GetWindowLong(Handle(), GWL_STYLE)) & LBS_NODATA) == 0;
  if (holdsStrings && !IsDestroying() && FItems->Count() > 0) {
    auto saved = std::make_unique<TStringList>();
    saved->Assign(FItems.get());
    FSaveTopIndex = TopIndex();
    FSaveItemIndex = ItemIndex();
    FSaveItems = std::move(saved);
  }
  TWinControl::DestroyWnd();
}

// --- Owner drawing -----------------------------------------------------------------------------

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (FOnDrawItem) {
    FOnDrawItem(this, Index, Rect, State);
    return;
  }
  FCanvas->FillRect(Rect);
  if (Index < FItems->Count()) FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (FOnMeasureItem) FOnMeasureItem(this, Index, Height);
}

void TCustomListBox::CNDrawItem(TMessage& Message) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
  const auto draw = [this](int Index, const TRect& Rect, TOwnerDrawState State) { DrawItem(Index, Rect, State); };
  if (DrawOwnerItem(this, FCanvas.get(), item, draw)) Message.Result = TRUE;
}

void TCustomListBox::CNMeasureItem(TMessage& Message) {
  auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
  if (item == nullptr) return;
  int height = FItemHeight;
  if (FStyle == lbOwnerDrawVariable) MeasureItem(static_cast<int>(item->itemID), height);
  item->itemHeight = static_cast<UINT>(std::max(height, 1));
  Message.Result = TRUE;
}

void TCustomListBox::CMCtl3DChanged(TMessage& Message) {
  // The border is the window's: sunken or flat only as it is made.
  if (FBorderStyle == bsSingle) RecreateWnd();
  Inherited(Message);
}

void TCustomListBox::CNCommand(TMessage& Message) {
  switch (TWMCommand(Message).NotifyCode()) {
    case LBN_SELCHANGE:
      Click();
      break;
    case LBN_DBLCLK:
      DblClick();
      break;
    default:
      break;
  }
}
