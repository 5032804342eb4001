/*
 * Puts a combo box over the platform's "ComboBox" window, which holds the items, the selection and
 * the drop state; the class asks for these by message and keeps the settings itself. Style and
 * sorting are fixed at creation, so changing them makes the window again: DestroyWnd saves the
 * items and the index, and CreateWnd applies the settings, hooks the edit field and puts them
 * back. Notifications become events in CNCommand, while messages of the inner edit field pass
 * through EditProc first.
 */
#include "library/stdctrls/combo_box.h"

#include <vector>

#include "library/classes/exceptions.h"
#include "library/controls/application_link.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/stdctrls/owner_draw_item.h"
#include "library/stdctrls/window_item_strings.h"
#include "platform/controls/combobox/combo_box.h"

KAVRO_IMPLEMENT_CLASS(TCustomComboBox)
KAVRO_IMPLEMENT_CLASS(TComboBox)

namespace {

constexpr int kDefaultWidth = 145;
constexpr int kDefaultHeight = 21;
// Where the edit field keeps the procedure the combo's subclass replaced.
constexpr const char* kEditProcProp = "KavroComboEditProc";

// The combo's item list, working by messages to its window. It holds a plain pointer back to the
// combo, which owns it through FItems and so outlives it.
class TComboBoxStrings : public TWindowItemStrings {
 public:
  explicit TComboBoxStrings(TCustomComboBox* comboBox)
      : TWindowItemStrings(ComboBoxItemMessages), FComboBox(comboBox) {}

  // The field keeps its text.
  void Clear() override {
    // Read before the items go, since emptying the window's list also empties the field.
    const std::string text = FComboBox->Text();
    TWindowItemStrings::Clear();
    FComboBox->SetText(text);
  }

 protected:
  LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const override {
    return SendMessage(FComboBox->Handle(), msg, wParam, lParam);
  }

 private:
  TCustomComboBox* FComboBox;
};

}  // namespace

void TCustomComboBox::MessageMap(TMessageMap<TCustomComboBox>& m) {
  m.Handle(CN_COMMAND, &TCustomComboBox::CNCommand);
  m.Handle(CN_DRAWITEM, &TCustomComboBox::CNDrawItem);
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(std::make_unique<TComboBoxStrings>(this)),
      FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
  FControlStyle = {csSetCaption, csDoubleClicks, csFixedHeight};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
  // ParentColor goes off along with the window colour, so the combo keeps clWindow and does not
  // follow its parent.
  SetParentColor(false);
  SetColor(clWindow);
}

TCustomComboBox::~TCustomComboBox() {
  // The field gets its own procedure back while the combo's members still exist, and the canvas
  // lets go of the control before either is destroyed.
  UnhookEdit();
  FCanvas->SetControl(nullptr);
}

// --- Settings ----------------------------------------------------------------------------------

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  // The style is read only in CreateParams, so it takes a new window to show.
  RecreateWnd();
}

void TCustomComboBox::SetItems(TStrings* value) {
  FItems->Assign(value);
}

void TCustomComboBox::Clear() {
  // Sent straight to the window because FItems->Clear() would put the field's text back; here the
  // text is to go as well.
  SendMessage(Handle(), CB_RESETCONTENT, 0, 0);
  SetText("");
}

void TCustomComboBox::SetSorted(bool value) {
  if (value == FSorted) return;
  FSorted = value;
  RecreateWnd();
}

int TCustomComboBox::ItemIndex() {
  // The platform answers CB_ERR, which is -1, when nothing is selected.
  return static_cast<int>(SendMessage(Handle(), CB_GETCURSEL, 0, 0));
}

void TCustomComboBox::SetItemIndex(int value) {
  // An unchanged index sends nothing; -1 clears the selection.
  if (ItemIndex() != value) SendMessage(Handle(), CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

int TCustomComboBox::ItemHeight() {
  // Without a window the stored setting answers, so that asking does not need one. With a window
  // the platform's own figure is given, which can differ from FItemHeight for styles that are not
  // owner-drawn.
  if (!HandleAllocated()) return FItemHeight;
  return static_cast<int>(SendMessage(Handle(), CB_GETITEMHEIGHT, 0, 0));
}

void TCustomComboBox::SetItemHeight(int value) {
  if (value <= 0) return;
  FItemHeight = value;
  // The 0 addresses the items of the list; the selection field would be -1.
  if (HandleAllocated()) SendMessage(Handle(), CB_SETITEMHEIGHT, 0, value);
}

void TCustomComboBox::SetDropDownCount(int value) {
  if (value == FDropDownCount) return;
  FDropDownCount = value;
  // The setting keeps the value as given, but the window is asked for at least one row: 0 is
  // stored as 0 and sent as 1.
  if (HandleAllocated()) SendMessage(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(value, 1)), 0);
}

void TCustomComboBox::SetMaxLength(int value) {
  // Negative limits become 0, meaning no limit, before the comparison, so -5 on an unlimited combo
  // changes nothing.
  if (value < 0) value = 0;
  if (value == FMaxLength) return;
  FMaxLength = value;
  if (HandleAllocated()) SendMessage(Handle(), CB_LIMITTEXT, static_cast<WPARAM>(value), 0);
}

bool TCustomComboBox::DroppedDown() {
  // A combo without a window cannot be open, so the answer is false and no message is sent.
  return HandleAllocated() && SendMessage(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool value) {
  SendMessage(Handle(), CB_SHOWDROPDOWN, value ? TRUE : FALSE, 0);
}

// --- The window --------------------------------------------------------------------------------

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  RegisterComboBoxClass();
  CreateSubClass(Params, "ComboBox");
  Params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
  switch (FStyle) {
    case csDropDown:
      Params.Style |= CBS_DROPDOWN;
      break;
    case csSimple:
      Params.Style |= CBS_SIMPLE;
      break;
    case csDropDownList:
      Params.Style |= CBS_DROPDOWNLIST;
      break;
    // Both owner-drawn styles use the fixed kind, so all items share one height, and neither has
    // an edit field to type in.
    case csOwnerDrawFixed:
    case csOwnerDrawVariable:
      Params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
      break;
  }
  if (FSorted) Params.Style |= CBS_SORT;
}

void TCustomComboBox::CreateWnd() {
  TControlGuard guard(this);
  // Copied first because restoring the selection below writes the chosen item's text into the
  // field.
  const std::string text = FText;
  TWinControl::CreateWnd();
  // Creating the window can run handlers that destroy the combo or its window.
  if (!guard.Alive() || !HandleAllocated()) return;
  HWND hwnd = Handle();
  SendMessage(hwnd, CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(FDropDownCount, 1)), 0);
  if (FMaxLength > 0) SendMessage(hwnd, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
  // Only the owner-drawn styles impose FItemHeight; the others leave the height to the platform.
  if (FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable) SendMessage(hwnd, CB_SETITEMHEIGHT, 0, FItemHeight);
  HookEdit();
  if (FSaveItems) {
    // Moving the list out leaves FSaveItems null, so old items cannot come back in a later window
    // that had none saved.
    std::unique_ptr<TStringList> saved = std::move(FSaveItems);
    FItems->Assign(saved.get());
    // The index comes after the items, since the window can select only an item it already has.
    SetItemIndex(FSaveIndex);
    // A field the user typed into keeps what was typed.
    if (FStyle == csDropDown || FStyle == csSimple)
      SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void TCustomComboBox::DestroyWnd() {
  // The window test comes first because counting the items asks the window. A combo on its way to
  // destruction saves nothing, and an empty list leaves FSaveItems null, so CreateWnd skips the
  // restoring.
  if (HandleAllocated() && !IsDestroying() && FItems->Count() > 0) {
    auto saved = std::make_unique<TStringList>();
    saved->Assign(FItems.get());
    FSaveIndex = ItemIndex();
    FSaveItems = std::move(saved);
  }
  // Done while the field still exists, so its own procedure handles the messages of its
  // destruction.
  UnhookEdit();
  TWinControl::DestroyWnd();
}

void TCustomComboBox::HookEdit() {
  // Only csDropDown and csSimple have a field to type in; for the rest the handle stays null and
  // nothing is hooked.
  FEditHandle = FStyle == csDropDown || FStyle == csSimple ? GetDlgItem(Handle(), kComboEditId) : nullptr;
  if (FEditHandle == nullptr) return;
  // The old procedure is stored before the swap, because EditProc looks it up on every message and
  // without it can only fall back to DefWindowProc.
  SetProp(FEditHandle, kEditProcProp, reinterpret_cast<void*>(GetWindowLongPtr(FEditHandle, GWLP_WNDPROC)));
  SetWindowLongPtr(FEditHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TCustomComboBox::EditProc));
}

void TCustomComboBox::UnhookEdit() {
  if (FEditHandle == nullptr) return;
  // The field may already be gone together with its parent window, and then only the handle is
  // cleared.
  if (IsWindow(FEditHandle)) {
    if (auto base = reinterpret_cast<LONG_PTR>(RemoveProp(FEditHandle, kEditProcProp))) {
      SetWindowLongPtr(FEditHandle, GWLP_WNDPROC, base);
    }
  }
  FEditHandle = nullptr;
}

// Window procedure of the hooked field. It finds the combo through the field's parent window and
// hands the message to EditWndProc.
LRESULT TCustomComboBox::EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto base = reinterpret_cast<WNDPROC>(GetProp(hwnd, kEditProcProp));
  if (base == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  auto* combo = dynamic_cast<TCustomComboBox*>(FindControl(GetParent(hwnd)));
  // If no combo is found, or it no longer counts this window as its field, the message goes to the
  // field's own procedure untouched.
  if (combo == nullptr || combo->FEditHandle != hwnd) return CallWindowProc(base, hwnd, msg, wParam, lParam);
  try {
    return combo->EditWndProc(hwnd, base, msg, wParam, lParam);
  } catch (...) {
    // Exceptions from event handlers end here and are reported, as they must not unwind through
    // the platform's message dispatch.
    ReportHandlerException(combo, std::current_exception());
    return 0;
  }
}

// Gives the combo first look at the field's focus and key messages. A return of 0 keeps the
// message from the field, either because a handler used up the key or because the combo was
// destroyed meanwhile.
LRESULT TCustomComboBox::EditWndProc(HWND hwnd, WNDPROC base, UINT msg, WPARAM wParam, LPARAM lParam) {
  TControlGuard guard(this);
  TMessage message{msg, wParam, lParam, 0};
  switch (msg) {
    case WM_SETFOCUS:
      // The field's focus is the combo's, for the form's bookkeeping.
      if (TWinControl* root = GetRootControl(this); root && !root->SetFocusedControl(this)) return 0;
      if (!guard.Alive()) return 0;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (DoKeyDown(message) || !guard.Alive()) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (DoKeyUp(message) || !guard.Alive()) return 0;
      break;
    case WM_CHAR:
      if (DoKeyPress(message) || !guard.Alive()) return 0;
      break;
    default:
      break;
  }
  // Passes on the message's own WParam and LParam, so a key changed by the combo's handlers
  // reaches the field in its new form.
  return CallWindowProc(base, hwnd, msg, message.WParam, message.LParam);
}

// --- Notifications -----------------------------------------------------------------------------

void TCustomComboBox::CNCommand(TMessage& Message) {
  TControlGuard guard(this);
  switch (TWMCommand(Message).NotifyCode()) {
    case CBN_EDITCHANGE:
      Change();
      break;
    case CBN_SELCHANGE:
      // A choice from the list fires three events in this order. Each handler may destroy the
      // combo, so the guard is asked before the next one.
      Click();
      if (guard.Alive()) Select();
      if (guard.Alive()) Change();
      break;
    case CBN_DROPDOWN:
      DropDown();
      break;
    case CBN_CLOSEUP:
      CloseUp();
      break;
    default:
      break;
  }
}

void TCustomComboBox::Change() {
  if (FOnChange) FOnChange(this);
}

void TCustomComboBox::Select() {
  if (FOnSelect) FOnSelect(this);
}

void TCustomComboBox::DropDown() {
  if (FOnDropDown) FOnDropDown(this);
}

void TCustomComboBox::CloseUp() {
  if (FOnCloseUp) FOnCloseUp(this);
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // A handler takes over the whole item, background included; the default drawing below is then
  // skipped.
  if (FOnDrawItem) {
    FOnDrawItem(this, Index, Rect, State);
    return;
  }
  FCanvas->FillRect(Rect);
  // The bound is tested because an item may be drawn when the list holds none. The text starts two
  // pixels in from the left edge.
  if (Index < FItems->Count()) FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomComboBox::CNDrawItem(TMessage& Message) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
  // The lambda leads the shared owner-draw helper back to the virtual DrawItem, so a derived class
  // can replace the drawing.
  const auto draw = [this](int Index, const TRect& Rect, TOwnerDrawState State) { DrawItem(Index, Rect, State); };
  if (DrawOwnerItem(this, FCanvas.get(), item, draw)) Message.Result = TRUE;
}

// The Default values repeat the initial values of the header and the constructor, such as 8 for
// DropDownCount and 16 for ItemHeight; change them together.
void TComboBox::DefineClass(TClassDefinition<TComboBox>& c) {
  c.Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  c.Property("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8);
  publish::Enabled(c);
  publish::Font(c);
  c.Property("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight).Default(16);
  c.Property("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
  c.Property("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  c.Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Text(c);
  publish::Visible(c);
  c.Property("OnChange", &TCustomComboBox::OnChange, &TCustomComboBox::SetOnChange);
  publish::OnClick(c);
  c.Property("OnCloseUp", &TCustomComboBox::OnCloseUp, &TCustomComboBox::SetOnCloseUp);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  c.Property("OnDrawItem", &TCustomComboBox::OnDrawItem, &TCustomComboBox::SetOnDrawItem);
  c.Property("OnDropDown", &TCustomComboBox::OnDropDown, &TCustomComboBox::SetOnDropDown);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  c.Property("OnSelect", &TCustomComboBox::OnSelect, &TCustomComboBox::SetOnSelect);
  publish::OnStartDrag(c);
}
