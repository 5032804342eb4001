/*
 * Creates and destroys the drop edit, applies its settings and publishes them for form
 * descriptions. Settings that only move the buttons or the text run UpdateLayout, while alignment
 * and word wrap go through RecreateWnd because CreateParams turns them into window style bits.
 * CreateWnd and Loaded run the layout again, since settings can arrive before there is a window or
 * during loading. The button's glyph is held both in FStoredGlyph and in the drop button, so it
 * survives while there is no button. The buttons and the dropped form are plain pointers, which
 * Notification clears when their objects go.
 */
#include "components/kavro_tools/drop_edit.h"

#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/spin_button.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "platform/controls/edit/edit.h"

KAVRO_IMPLEMENT_CLASS(TKavroCustomDropEdit)
KAVRO_IMPLEMENT_CLASS(TKavroDropEdit)

void TKavroCustomDropEdit::MessageMap(TMessageMap<TKavroCustomDropEdit>& m) {
  m.Handle(CM_ENTER, &TKavroCustomDropEdit::CMEnter);
  m.Handle(CM_EXIT, &TKavroCustomDropEdit::CMExit);
  m.Handle(CM_FONTCHANGED, &TKavroCustomDropEdit::CMFontChanged);
  m.Handle(WM_ERASEBKGND, &TKavroCustomDropEdit::WMEraseBkgnd);
  m.Handle(WM_GETDLGCODE, &TKavroCustomDropEdit::WMGetDlgCode);
  m.Handle(WM_PAINT, &TKavroCustomDropEdit::WMPaint);
  m.Handle(WM_SETFOCUS, &TKavroCustomDropEdit::WMSetFocus);
  m.Handle(WM_SETTEXT, &TKavroCustomDropEdit::WMSetText);
  m.Handle(WM_SIZE, &TKavroCustomDropEdit::WMSize);
}

TKavroCustomDropEdit::TKavroCustomDropEdit(TComponent* AOwner)
    : TCustomEdit(AOwner), FStoredGlyph(std::make_unique<TBitmap>()) {
  FButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
}

TKavroCustomDropEdit::~TKavroCustomDropEdit() {
  delete FDropButton;
  FDropButton = nullptr;
  // A form still held here has not been through SubFormClose, which lets go of it. The pointer is
  // cleared before the delete so that the form's removal finds no registration of this edit.
  if (FSubForm && FDestroyOnClose) {
    TForm* form = FSubForm;
    SetSubForm(nullptr);
    delete form;
  }
  SetSubForm(nullptr);
  // The spin buttons write into the edit while they go, so they go while it is whole.
  Destroying();
  DestroyComponents();
  FStoredGlyph.reset();
}

// Keeps the free notification in step with the pointer: the old form stops reporting to this edit
// and the new one starts. Assign FSubForm through here, or a form freed elsewhere would leave a
// dangling pointer.
void TKavroCustomDropEdit::SetSubForm(TForm* form) {
  if (form == FSubForm) return;
  if (FSubForm) FSubForm->RemoveFreeNotification(this);
  FSubForm = form;
  if (FSubForm) FSubForm->FreeNotification(this);
}

void TKavroCustomDropEdit::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomEdit::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // A form the application frees itself is forgotten, not freed again.
  if (AComponent == FSubForm) FSubForm = nullptr;
  if (AComponent == FDropButton) FDropButton = nullptr;
  if (AComponent == FSpinUpButton) FSpinUpButton = nullptr;
  if (AComponent == FSpinDnButton) FSpinDnButton = nullptr;
}

void TKavroCustomDropEdit::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= WS_CLIPCHILDREN;
  // A multi-line edit wraps its lines only when it does not scroll horizontally by itself.
  if (FWordWrap) Params.Style &= ~ES_AUTOHSCROLL;
  Params.Style |= ES_MULTILINE;
  if (FAlignment == taRightJustify) Params.Style |= ES_RIGHT;
  if (FAlignment == taCenter) Params.Style |= ES_CENTER;
}

void TKavroCustomDropEdit::CreateWnd() {
  // Once the base call returns, no member may be touched until the guard confirms that the edit
  // still exists.
  TControlGuard guard(this);
  TCustomEdit::CreateWnd();
  if (!guard.Alive()) return;
  UpdateLayout();
  if (FStoredGlyph->Empty()) WriteButtonGlyph(FStoredGlyph.get());
  // The hint lives in the window, so each newly created window, including one from RecreateWnd,
  // has to be given it again.
  if (!FTextHint.empty()) SendMessage(Handle(), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(FTextHint.c_str()));
}

void TKavroCustomDropEdit::SetTextHint(const std::string& value) {
  if (value == FTextHint) return;
  FTextHint = value;
  // Without a window the text is only stored, and CreateWnd sends it later. An empty text is sent
  // too, to replace the earlier hint.
  if (HandleAllocated()) SendMessage(Handle(), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(FTextHint.c_str()));
}

void TKavroCustomDropEdit::Loaded() {
  TCustomEdit::Loaded();
  UpdateLayout();
}

// --- Property writers --------------------------------------------------------------------------

void TKavroCustomDropEdit::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  RecreateWnd();
}

void TKavroCustomDropEdit::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  RecreateWnd();
}

void TKavroCustomDropEdit::SetAlignVertical(TDEAlignVertical value) {
  if (value == FAlignVertical) return;
  FAlignVertical = value;
  UpdateLayout();
}

void TKavroCustomDropEdit::SetSpinButtons(bool value) {
  if (value == FSpinButtons) return;
  FSpinButtons = value;
  UpdateLayout();
}

void TKavroCustomDropEdit::SetButtonWidth(int value) {
  // Cleared even when the value is unchanged: a width set explicitly is scaled by ChangeScale from
  // then on.
  FButtonWidthFromSystem = false;
  if (value == FButtonWidth) return;
  FButtonWidth = value < 0 ? 0 : value;
  UpdateLayout();
}

void TKavroCustomDropEdit::SetTextOffset(int value) {
  if (value == FTextOffset) return;
  FTextOffset = value < 0 ? 0 : value;
  UpdateLayout();
}

// Scales by M/D. From 96 to 144, a TextOffset of 4 becomes 6 and FPixelsPerInch becomes 144, so
// Scaled(10) then gives 15. Equal values change nothing, and a zero D cannot be divided by.
void TKavroCustomDropEdit::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  TCustomEdit::ChangeScale(M, D);
  if (!FButtonWidthFromSystem) FButtonWidth = MulDiv(FButtonWidth, M, D);
  FTextOffset = MulDiv(FTextOffset, M, D);
  FPixelsPerInch = MulDiv(FPixelsPerInch, M, D);
  UpdateLayout();
}

void TKavroCustomDropEdit::WriteButtonShow(TDEBtnShow Value) {
  if (Value == FButtonShow) return;
  FButtonShow = Value;
  // The layout comes first because it may create the drop button, which then receives the stored
  // glyph below.
  UpdateLayout();
  if (!FStoredGlyph->Empty()) WriteButtonGlyph(FStoredGlyph.get());
}

void TKavroCustomDropEdit::SetButtonAlign(TDEBtnAlign value) {
  if (value == FButtonAlign) return;
  FButtonAlign = value;
  // While loading, the TextOffset read from the form description must not be overwritten by the
  // one derived below.
  if (ComponentState().Contains(csLoading) || !FDropButton) return;
  // A button on the left keeps left-justified text clear of it.
  FTextOffset = value == btnLeft && FAlignment == taLeftJustify ? 5 : 0;
  UpdateLayout();
}

// Returns the live bitmap, not a copy; the caller must not free it.
TBitmap* TKavroCustomDropEdit::ReadButtonGlyph() {
  return FDropButton ? FDropButton->Glyph() : FStoredGlyph.get();
}

void TKavroCustomDropEdit::WriteButtonGlyph(TBitmap* Value) {
  // Reading the button's own bitmap and writing it back must not empty it on the way.
  if (Value != FStoredGlyph.get()) FStoredGlyph->Assign(Value);
  if (!FDropButton) return;
  if (Value != FDropButton->Glyph()) FDropButton->Glyph()->Assign(Value);
  // Only at design time does a glyph resize the edit; in a running program the size stays as it
  // was set.
  if (!Designing()) return;
  if (!Value || Value->Empty()) {
    SetButtonWidth(0);
    return;
  }
  SetAutoSize(false);
  // A button not laid out yet has no height; giving it the edit's makes the difference below zero.
  if (FDropButton->Height() == 0) FDropButton->SetHeight(Height());
  // The edit's height beyond the button's is kept. With a glyph 16 high, an edit of 24 and a
  // button of 20, the new height is 16 + 6 + 4 = 26.
  SetHeight(Value->Height() + 6 + (Height() - FDropButton->Height()));
  SetButtonWidth(Value->Height() + 8);
}

void TKavroCustomDropEdit::SetEnabled(bool value) {
  TCustomEdit::SetEnabled(value);
  // Reads the state back from the base class instead of passing value on, so the button matches
  // what the edit ended up with.
  if (FDropButton) FDropButton->SetEnabled(Enabled());
}

// --- Publishing --------------------------------------------------------------------------------

void TKavroDropEdit::DefineClass(TClassDefinition<TKavroDropEdit>& c) {
  using E = TKavroCustomDropEdit;
  publish::drop_edit::Settings(c);
  publish::edit::AutoSelect(c);
  publish::edit::AutoSize(c);
  publish::edit::BorderStyle(c);
  publish::edit::CharCase(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Font(c);
  publish::edit::MaxLength(c);
  publish::edit::OEMConvert(c);
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  // The defaults given in this function equal the fields' initial values. Change both together, or
  // a property left out of a form description would load with a different value.
  c.Property("SpinButtons", &E::SpinButtons, &E::SetSpinButtons).Default(false);
  c.Property("SpinOnArrowKeys", &E::SpinOnArrowKeys, &E::SetSpinOnArrowKeys).Default(false);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Text(c);
  publish::Visible(c);
  c.Property("OnButtonClick", &E::OnButtonClick, &E::SetOnButtonClick);
  c.Property("OnButtonRClick", &E::OnButtonRClick, &E::SetOnButtonRClick);
  publish::edit::OnChange(c);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnStartDrag(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  c.Property("OnFormShow", &E::OnFormShow, &E::SetOnFormShow);
  c.Property("OnFormClose", &E::OnFormClose, &E::SetOnFormClose);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  c.Property("OnSpinUpClick", &E::OnSpinUpClick, &E::SetOnSpinUpClick);
  c.Property("OnSpinDnClick", &E::OnSpinDnClick, &E::SetOnSpinDnClick);
  // DropDown uses the fixed position only if both coordinates are at least 0; one left at -1 makes
  // it place the form by the edit.
  c.Property("DropPosLeft", &E::DropPosLeft, &E::SetDropPosLeft).Default(-1);
  c.Property("DropPosTop", &E::DropPosTop, &E::SetDropPosTop).Default(-1);
  c.Property("DropModal", &E::DropModal, &E::SetDropModal).Default(true);
  publish::edit::PasswordChar(c);
  c.Property("OnWantForm", &E::OnWantForm, &E::SetOnWantForm);
  c.Property("TextHint", &E::TextHint, &E::SetTextHint).Default(std::string());
}
