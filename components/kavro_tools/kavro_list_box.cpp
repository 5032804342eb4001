#include "components/kavro_tools/kavro_list_box.h"

#include "components/kavro_tools/text_height.h"
#include "library/controls/control_guard.h"
#include "platform/controls/listbox/list_box.h"

KAVRO_IMPLEMENT_CLASS(TKavroCustomListBox)

namespace {

constexpr TColor kListColor = 15519940;  // red 196, green 208, blue 236
constexpr int kDesignItemPadding = 5;

}  // namespace

void TKavroCustomListBox::MessageMap(TMessageMap<TKavroCustomListBox>& m) {
  m.Handle(CM_FONTCHANGED, &TKavroCustomListBox::CMFontChanged);
  m.Handle(CN_CTLCOLORLISTBOX, &TKavroCustomListBox::CNCtlColorListBox);
  m.Handle(CN_COMMAND, &TKavroCustomListBox::CNCommand);
  m.Handle(CN_DRAWITEM, &TKavroCustomListBox::CNDrawItem);
  m.Handle(LB_SETCURSEL, &TKavroCustomListBox::LBSetCurSel);
  m.Handle(WM_RBUTTONDOWN, &TKavroCustomListBox::WMRButtonDown);
}

TKavroCustomListBox::TKavroCustomListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
  SetColor(kListColor);
  if (ComponentState().Contains(csDesigning)) SetItemHeight(GetTextHeight(Font()->Handle()) + kDesignItemPadding);
  FItemList = std::make_unique<TKavroDLBStringList>(this);
  FItemList->SetDuplicates(dupAccept);
  SetStyle(lbOwnerDrawFixed);
}

TKavroCustomListBox::~TKavroCustomListBox() {
  FItemList.reset();
}

// --- Properties --------------------------------------------------------------------------------

void TKavroCustomListBox::RepaintWithoutErase() {
  if (HandleAllocated()) InvalidateRect(Handle(), nullptr, FALSE);
}

void TKavroCustomListBox::WriteAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  RepaintWithoutErase();
}

void TKavroCustomListBox::WriteColorSelBG(TColor value) {
  if (value == FColorSelBG) return;
  FColorSelBG = value;
  RepaintWithoutErase();
}

void TKavroCustomListBox::WriteColorSel(TColor value) {
  if (value == FColorSel) return;
  FColorSel = value;
  RepaintWithoutErase();
}

void TKavroCustomListBox::WriteSelFrame(TSelFrame value) {
  if (value == FSelFrame) return;
  FSelFrame = value;
  if (Style() == lbStandard) SetStyle(lbOwnerDrawFixed);
  RecreateWnd();
}

void TKavroCustomListBox::WriteSorted(bool value) {
  if (value == FSorted) return;
  FSorted = value;
  FItemList->SetSorted(value);
  if (HandleAllocated()) Invalidate();
}

int TKavroCustomListBox::ReadItemCount() {
  if (FOnGetCount) return FOnGetCount();
  return FItemList ? FItemList->Count() : 0;
}

void TKavroCustomListBox::GetItemText(int Index, std::string& S) {
  if (FOnGetItem) {
    FOnGetItem(Index, S);
  } else if (FItemList) {
    S = FItemList->Strings(Index);
  }
}

int TKavroCustomListBox::ReadItemIndex() {
  return HandleAllocated() ? ItemOfRow(TCustomListBox::ItemIndex()) : FSavedIndex;
}

void TKavroCustomListBox::WriteItemIndex(int value) {
  if (value < -1 || value > ReadItemCount() - 1) return;
  FSavedIndex = value;
  if (HandleAllocated()) TCustomListBox::SetItemIndex(RowOfItem(value));
}

int TKavroCustomListBox::RowIndex() {
  return HandleAllocated() ? TCustomListBox::ItemIndex() : RowOfItem(FSavedIndex);
}

bool TKavroCustomListBox::ItemSelected() {
  const int index = ReadItemIndex();
  return index >= 0 && index < ReadItemCount();
}

void TKavroCustomListBox::SelChange(int Index) {
  FLastIndex = Index;
  if (FOnSelChange) FOnSelChange(this);
}

// --- The window --------------------------------------------------------------------------------

void TKavroCustomListBox::CreateParams(TCreateParams& Params) {
  TCustomListBox::CreateParams(Params);
  // With the owner-drawn fixed style: a window that stores no strings, only their count.
  Params.Style = (Params.Style & ~(LBS_HASSTRINGS | LBS_SORT)) | LBS_NODATA;
}

void TKavroCustomListBox::CreateWnd() {
  TControlGuard guard(this);
  TCustomListBox::CreateWnd();
  if (!guard.Alive() || !HandleAllocated()) return;
  SendMessage(Handle(), LB_SETCOUNT, static_cast<WPARAM>(RowCount()), 0);
  TCustomListBox::SetItemIndex(RowOfItem(FSavedIndex));
  if (!guard.Alive()) return;
  TCustomListBox::SetTopIndex(FTopIndex);
}

void TKavroCustomListBox::DestroyWnd() {
  // Emptied first, the window leaves nothing to keep: the items, the saved index and the top
  // index of the next window are the control's own.
  if (HandleAllocated()) Items()->Clear();
  TCustomListBox::DestroyWnd();
}

// --- Messages ----------------------------------------------------------------------------------

void TKavroCustomListBox::CNCommand(TMessage& Message) {
  TControlGuard guard(this);
  if (TWMCommand(Message).NotifyCode() == LBN_SELCHANGE) {
    const int index = ReadItemIndex();
    if (index != FLastIndex) SelChange(index);
    if (!guard.Alive()) return;
  }
  Inherited(Message);
}

void TKavroCustomListBox::LBSetCurSel(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  // An index the window refused leaves nothing selected.
  const int index = Message.Result == LB_ERR ? -1 : ItemOfRow(static_cast<int>(Message.WParam));
  if (index != FLastIndex) SelChange(index);
}

void TKavroCustomListBox::WMRButtonDown(TMessage& Message) {
  const TPoint pos(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  const int row = ItemAtPos(pos, true);
  TControlGuard guard(this);
  if (row >= 0) WriteItemIndex(ItemOfRow(row));
  if (guard.Alive()) Inherited(Message);
}

void TKavroCustomListBox::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  if (ComponentState().Contains(csDesigning)) SetItemHeight(GetTextHeight(Font()->Handle()) + kDesignItemPadding);
}

void TKavroCustomListBox::CNCtlColorListBox(TMessage& Message) {
  SetBkMode(reinterpret_cast<HDC>(Message.WParam), TRANSPARENT);
  Inherited(Message);
}
