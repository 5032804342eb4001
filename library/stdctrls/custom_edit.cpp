/*
 * Wraps the platform's "Edit" window and adds automatic height, selection on entry and change
 * events. Some settings reach a live window by message, others are creation styles and go through
 * RecreateWnd. While a window exists it holds the modified flag and the selection, and DestroyWnd
 * and CreateWnd carry both over to the next one. UpdateHeight decides whether the height follows
 * the font, and AdjustHeight measures it.
 */
#include "library/stdctrls/custom_edit.h"

#include <algorithm>

#include "library/controls/control_guard.h"
#include "platform/controls/edit/edit.h"
#include "platform/text/utf8.h"

KAVRO_IMPLEMENT_CLASS(TCustomEdit)

namespace {

// The classic default size; AutoSize then gives the height.
constexpr int kDefaultWidth = 121;
constexpr int kDefaultHeight = 25;

}  // namespace

void TCustomEdit::MessageMap(TMessageMap<TCustomEdit>& m) {
  m.Handle(CM_ENTER, &TCustomEdit::CMEnter);
  m.Handle(CM_FONTCHANGED, &TCustomEdit::CMFontChanged);
  m.Handle(CM_CTL3DCHANGED, &TCustomEdit::CMCtl3DChanged);
  m.Handle(CN_COMMAND, &TCustomEdit::CNCommand);
  m.Handle(WM_SETFONT, &TCustomEdit::WMSetFont);
}

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  // Comes last, as it replaces the default height with one measured from the font.
  UpdateHeight();
}

// --- Settings ----------------------------------------------------------------------------------

void TCustomEdit::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  FAutoSize = value;
  UpdateHeight();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  // The height is settled before the window is made again, so the new one starts at the right
  // size.
  UpdateHeight();
  RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (value == FCharCase) return;
  FCharCase = value;
  RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (value == FHideSelection) return;
  FHideSelection = value;
  RecreateWnd();
}

void TCustomEdit::SetMaxLength(int value) {
  if (value == FMaxLength) return;
  FMaxLength = value;
  // A negative limit is stored as given but sent as 0, which means no limit of the control's own.
  if (HandleAllocated()) SendMessage(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(std::max(value, 0)), 0);
}

bool TCustomEdit::Modified() {
  // The window's flag counts while there is one, because typing changes it there; FModified only
  // stands in between windows.
  if (HandleAllocated()) return SendMessage(Handle(), EM_GETMODIFY, 0, 0) != 0;
  return FModified;
}

void TCustomEdit::SetModified(bool value) {
  if (HandleAllocated()) {
    SendMessage(Handle(), EM_SETMODIFY, value ? TRUE : FALSE, 0);
  } else {
    FModified = value;
  }
}

void TCustomEdit::SetOEMConvert(bool value) {
  if (value == FOEMConvert) return;
  FOEMConvert = value;
  RecreateWnd();
}

void TCustomEdit::SetPasswordChar(char32_t value) {
  if (value == FPasswordChar) return;
  FPasswordChar = value;
  if (HandleAllocated()) {
    SendMessage(Handle(), EM_SETPASSWORDCHAR, static_cast<WPARAM>(value), 0);
    // The text already on show has to be painted again with the new character.
    InvalidateRect(Handle(), nullptr, TRUE);
  }
}

void TCustomEdit::SetReadOnly(bool value) {
  if (value == FReadOnly) return;
  FReadOnly = value;
  if (HandleAllocated()) SendMessage(Handle(), EM_SETREADONLY, value ? TRUE : FALSE, 0);
}

// --- Selection, clipboard, undo ----------------------------------------------------------------

int TCustomEdit::SelStart() {
  DWORD start = 0;
  DWORD end = 0;
  SendMessage(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int value) {
  value = std::max(value, 0);
  // Equal ends leave only a caret, so SelStart must be set before SelLength.
  SendMessage(Handle(), EM_SETSEL, static_cast<WPARAM>(value), value);
}

int TCustomEdit::SelLength() {
  DWORD start = 0;
  DWORD end = 0;
  SendMessage(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int value) {
  const int start = SelStart();
  // A negative length reaches backwards, and the end stops at 0: from 5, a value of -2 sends 5 and
  // 3, while -9 sends 5 and 0.
  SendMessage(Handle(), EM_SETSEL, static_cast<WPARAM>(start), std::max(start + value, 0));
}

std::string TCustomEdit::SelText() {
  const int start = SelStart();
  const int length = SelLength();
  const std::string text = Text();
  // Selection positions count code points, but the string is UTF-8. In "éab" a start of 1 and a
  // length of 1 give bytes 2 to 3, which is "a".
  const std::size_t from = text::ByteOffsetOfCodePoint(text, static_cast<std::size_t>(start));
  const std::size_t to = text::ByteOffsetOfCodePoint(text, static_cast<std::size_t>(start + length));
  return text.substr(from, to - from);
}

void TCustomEdit::SetSelText(const std::string& value) {
  // Replaces the selection, or inserts at the caret if there is none. The 0 says that the change
  // cannot be undone.
  SendMessage(Handle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(value.c_str()));
}

void TCustomEdit::SelectAll() {
  // From 0 to -1 is the platform's way to select the whole text.
  SendMessage(Handle(), EM_SETSEL, 0, -1);
}

void TCustomEdit::ClearSelection() {
  SendMessage(Handle(), WM_CLEAR, 0, 0);
}

void TCustomEdit::Clear() {
  SetText("");
}

void TCustomEdit::CopyToClipboard() {
  SendMessage(Handle(), WM_COPY, 0, 0);
}

void TCustomEdit::CutToClipboard() {
  SendMessage(Handle(), WM_CUT, 0, 0);
}

void TCustomEdit::PasteFromClipboard() {
  SendMessage(Handle(), WM_PASTE, 0, 0);
}

bool TCustomEdit::CanUndo() {
  // The undo history lives in the window, so without one there is nothing to undo.
  return HandleAllocated() && SendMessage(Handle(), EM_CANUNDO, 0, 0) != 0;
}

void TCustomEdit::Undo() {
  SendMessage(Handle(), WM_UNDO, 0, 0);
}

void TCustomEdit::ClearUndo() {
  if (HandleAllocated()) SendMessage(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
}

// --- The window --------------------------------------------------------------------------------

void TCustomEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  RegisterEditClass();
  CreateSubClass(Params, "Edit");
  Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  if (FBorderStyle == bsSingle) Params.Style |= WS_BORDER;
  if (FPasswordChar != 0) Params.Style |= ES_PASSWORD;
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (FCharCase == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (FCharCase == ecLowerCase) Params.Style |= ES_LOWERCASE;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (FOEMConvert) Params.Style |= ES_OEMCONVERT;
  // The sunken edge replaces the flat border; with both styles the field would have two frames.
  if (Ctl3D() && FBorderStyle == bsSingle) {
    Params.Style &= ~WS_BORDER;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
}

void TCustomEdit::CreateWnd() {
  TControlGuard guard(this);
  // Silences CNCommand while the window is made, so filling in the initial text does not look like
  // an edit and fire OnChange.
  FCreating = true;
  try {
    TWinControl::CreateWnd();
  } catch (...) {
    // A failed creation must lower the flag as well, or OnChange would stay silent; a destroyed
    // control is left alone.
    if (guard.Alive()) FCreating = false;
    throw;
  }
  if (!guard.Alive()) return;
  FCreating = false;
  HWND hwnd = Handle();
  if (FMaxLength > 0) SendMessage(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
  if (FPasswordChar != 0) SendMessage(hwnd, EM_SETPASSWORDCHAR, static_cast<WPARAM>(FPasswordChar), 0);
  // The flag and the selection go in after creation, when the text they belong to is in place.
  SendMessage(hwnd, EM_SETMODIFY, FModified ? TRUE : FALSE, 0);
  SendMessage(hwnd, EM_SETSEL, static_cast<WPARAM>(FSavedSelStart), FSavedSelEnd);
  UpdateHeight();
}

void TCustomEdit::DestroyWnd() {
  if (HandleAllocated()) {
    HWND hwnd = Handle();
    // Read before the inherited call, since both values vanish with the window.
    FModified = SendMessage(hwnd, EM_GETMODIFY, 0, 0) != 0;
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    FSavedSelStart = static_cast<int>(start);
    FSavedSelEnd = static_cast<int>(end);
  }
  TWinControl::DestroyWnd();
}

void TCustomEdit::Change() {
  if (FOnChange) FOnChange(this);
}

void TCustomEdit::UpdateHeight() {
  // Only a bordered edit sizes itself; without a border csFixedHeight is taken out and the height
  // stays as it was set.
  if (FAutoSize && FBorderStyle == bsSingle) {
    FControlStyle.Include(csFixedHeight);
    AdjustHeight();
  } else {
    FControlStyle.Exclude(csFixedHeight);
  }
}

void TCustomEdit::AdjustHeight() {
  // Measures on the screen's device context, so it works before the edit has a window.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // The old font goes back before the context is released, so the edit's font is not left selected
  // in it.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The sunken edge takes two pixels on each side, the flat border one, and the text a margin.
  const int border = GetSystemMetrics(SM_CYBORDER) * (Ctl3D() ? 8 : 6);
  // With a one-pixel system border and a font 13 pixels high, the height is 13 + 8 = 21 with Ctl3D
  // and 13 + 6 = 19 without.
  SetHeight(metrics.tmHeight + border);
}

// --- Messages ----------------------------------------------------------------------------------

void TCustomEdit::CMEnter(TMessage& Message) {
  // Entering by keyboard selects the text. With the left button down it is skipped, so a click can
  // place the caret, and multi-line edits are left out.
  if (FAutoSelect && !FControlState.Contains(csLButtonDown) && HandleAllocated() &&
      (GetWindowLong(Handle(), GWL_STYLE) & ES_MULTILINE) == 0) {
    SelectAll();
  }
  Inherited(Message);
}

void TCustomEdit::CMFontChanged(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  const TComponentState state = ComponentState();
  // Measured after the inherited handling. A form being loaded in the designer keeps its stored
  // height.
  if (FControlStyle.Contains(csFixedHeight) && !(state.Contains(csDesigning) && state.Contains(csLoading))) {
    AdjustHeight();
  }
}

void TCustomEdit::CMCtl3DChanged(TMessage& Message) {
  // Ctl3D changes both the frame and the measured height, but only when there is a border.
  if (FBorderStyle == bsSingle) {
    UpdateHeight();
    RecreateWnd();
  }
  Inherited(Message);
}

void TCustomEdit::CNCommand(TMessage& Message) {
  // Text set during window creation or form loading is not reported as a change.
  if (TWMCommand(Message).NotifyCode() == EN_CHANGE && !FCreating && !ComponentState().Contains(csLoading)) {
    Change();
  }
}

void TCustomEdit::WMSetFont(TMessage& Message) {
  TControlGuard guard(this);
  // The font goes to the window first and the margins follow, so they are set again after each
  // font change.
  Inherited(Message);
  // A single-line edit puts its text right against the border, as the classic edits do.
  if (guard.Alive() && HandleAllocated() && (GetWindowLong(Handle(), GWL_STYLE) & ES_MULTILINE) == 0) {
    SendMessage(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  }
}
