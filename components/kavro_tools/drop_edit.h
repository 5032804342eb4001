// The drop edit: a single-line edit (a multi-line system edit underneath, for its formatting
// rectangle) with a drop button and optional spin buttons inside its client area. It drops a form
// the application supplies (OnWantForm) under or above itself and follows it until it closes.
//
// Parts: drop_edit.cpp (creation, window style, properties), drop_edit_layout.cpp (buttons and
// formatting rectangle), drop_edit_paint.cpp (erase and paint, relayout on size, font and text),
// drop_edit_focus.cpp (entry, exit, caret on focus), drop_edit_wndproc.cpp (design-time preview),
// drop_cycle.cpp (WantForm, DropDown, ShowForm, SubFormClose, CloseForm), drop_edit_keys.cpp.
#pragma once

#include <memory>

#include "library/classes/enum_info.h"
#include "library/classes/mul_div.h"
#include "library/classes/set.h"
#include "library/forms/form.h"
#include "library/graphics/bitmap.h"
#include "library/stdctrls/custom_edit.h"
#include "library/stdctrls/stdctrls_types.h"

class TDropSpeedButton;
class TSpinButton;

enum TDEBtnShow { btnShowNo, btnShowYes, btnShowFocus };
KAVRO_ENUM_NAMES(TDEBtnShow, "btnShowNo", "btnShowYes", "btnShowFocus")

enum TDEBtnAlign { btnLeft, btnRight };
KAVRO_ENUM_NAMES(TDEBtnAlign, "btnLeft", "btnRight")

enum TDEAlignVertical { tvTop, tvCenter, tvBottom };
KAVRO_ENUM_NAMES(TDEAlignVertical, "tvTop", "tvCenter", "tvBottom")

enum TDEDropDownOnItem { DropOnGetFocus, DropOnAltArrow };
KAVRO_ENUM_NAMES(TDEDropDownOnItem, "DropOnGetFocus", "DropOnAltArrow")
using TDEDropDownOn = TSet<TDEDropDownOnItem>;

using TWantFormEvent = TMethodPtr<void(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose)>;

class TKavroCustomDropEdit : public TCustomEdit {
  KAVRO_CLASS(TKavroCustomDropEdit, TCustomEdit)
  KAVRO_MESSAGES(TKavroCustomDropEdit)

 public:
  explicit TKavroCustomDropEdit(TComponent* AOwner);
  ~TKavroCustomDropEdit() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TDEAlignVertical AlignVertical() const { return FAlignVertical; }
  void SetAlignVertical(TDEAlignVertical value);
  TDEBtnShow ButtonShow() const { return FButtonShow; }
  void SetButtonShow(TDEBtnShow value) { WriteButtonShow(value); }
  TDEBtnAlign ButtonAlign() const { return FButtonAlign; }
  void SetButtonAlign(TDEBtnAlign value);
  TBitmap* ButtonGlyph() { return ReadButtonGlyph(); }
  void SetButtonGlyph(TBitmap* value) { WriteButtonGlyph(value); }
  bool ButtonStayDown() const { return FButtonStayDown; }
  void SetButtonStayDown(bool value) { FButtonStayDown = value; }
  // 0 stands for the width of the system's vertical scroll bar; negative values are stored as 0.
  int ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int value);
  bool CaretAtEnd() const { return FCaretAtEnd; }
  void SetCaretAtEnd(bool value) { FCaretAtEnd = value; }
  TDEDropDownOn DropDownOn() const { return FDropDownOn; }
  void SetDropDownOn(TDEDropDownOn value) { FDropDownOn = value; }
  // The drop button follows the edit; the spin buttons keep their state.
  void SetEnabled(bool value) override;
  bool ReadOnly() const { return TCustomEdit::ReadOnly(); }
  void SetReadOnly(bool value) { TCustomEdit::SetReadOnly(value); }
  // Extra inset of the text at the side it is aligned to; negative values are stored as 0.
  int TextOffset() const { return FTextOffset; }
  void SetTextOffset(int value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool SpinButtons() const { return FSpinButtons; }
  void SetSpinButtons(bool value);
  bool SpinOnArrowKeys() const { return FSpinOnArrowKeys; }
  void SetSpinOnArrowKeys(bool value) { FSpinOnArrowKeys = value; }
  // Both at least 0: the dropped form goes exactly there; otherwise it is placed by the edit.
  // A grey hint shown while the edit is empty and not focused, in the edit's alignment.
  const std::string& TextHint() const { return FTextHint; }
  void SetTextHint(const std::string& value);
  int DropPosLeft() const { return FDropPosLeft; }
  void SetDropPosLeft(int value) { FDropPosLeft = value; }
  int DropPosTop() const { return FDropPosTop; }
  void SetDropPosTop(int value) { FDropPosTop = value; }
  bool DropModal() const { return FDropModal; }
  void SetDropModal(bool value) { FDropModal = value; }

  // The embedded buttons, null while the properties do not ask for them.
  TDropSpeedButton* DropButton() const { return FDropButton; }
  TSpinButton* SpinUpButton() const { return FSpinUpButton; }
  TSpinButton* SpinDnButton() const { return FSpinDnButton; }

  // Runs one drop; Sender is ignored. With DropModal it returns when the form has closed.
  void DropDown(TObject* Sender);
  bool IsDropped() const;
  virtual void CloseForm();
  // Places the buttons and the text; nothing while the edit is loaded.
  void UpdateLayout();
  // A size of the classic screen at the scale the edit has been brought to by ChangeScale.
  int Scaled(int classic) const { return MulDiv(classic, FPixelsPerInch, 96); }

  void Loaded() override;

  const TWantFormEvent& OnWantForm() const { return FOnWantForm; }
  void SetOnWantForm(TWantFormEvent value) { FOnWantForm = value; }
  const TNotifyEvent& OnButtonClick() const { return FOnButtonClick; }
  void SetOnButtonClick(TNotifyEvent value) { FOnButtonClick = value; }
  const TNotifyEvent& OnButtonRClick() const { return FOnButtonRClick; }
  void SetOnButtonRClick(TNotifyEvent value) { FOnButtonRClick = value; }
  const TNotifyEvent& OnSpinUpClick() const { return FOnSpinUpClick; }
  void SetOnSpinUpClick(TNotifyEvent value) { FOnSpinUpClick = value; }
  const TNotifyEvent& OnSpinDnClick() const { return FOnSpinDnClick; }
  void SetOnSpinDnClick(TNotifyEvent value) { FOnSpinDnClick = value; }
  const TNotifyEvent& OnFormShow() const { return FOnFormShow; }
  void SetOnFormShow(TNotifyEvent value) { FOnFormShow = value; }
  const TNotifyEvent& OnFormClose() const { return FOnFormClose; }
  void SetOnFormClose(TNotifyEvent value) { FOnFormClose = value; }

 protected:
  friend class TDropSpeedButton;
  friend class TSpinButton;

  virtual void WriteButtonShow(TDEBtnShow Value);
  virtual void SpinUpClick(TObject* Sender);
  virtual void SpinDnClick(TObject* Sender);
  virtual void WantForm();
  virtual void ShowForm();
  virtual void SubFormClose(TObject* Sender, TCloseAction& Action);
  virtual TBitmap* ReadButtonGlyph();
  virtual void WriteButtonGlyph(TBitmap* Value);

  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  // Scales ButtonWidth and TextOffset with the rest of the edit, and remembers the scale.
  void ChangeScale(int M, int D) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Whether Alt+Down and F4 drop and close: DropOnAltArrow, with the drop button absent or enabled.
  bool DropsByKey() const;
  void ToggleDropByKey();

  // AutoSelect and CaretAtEnd: all selected (the caret at the end or at the start), or the caret
  // at the end, or the selection left alone.
  void PlaceCaretAsOnFocus();
  void ButtonClick(TObject* Sender);
  void ButtonRClick(TObject* Sender);

  TAlignment FAlignment = taLeftJustify;
  TDEAlignVertical FAlignVertical = tvTop;
  TDEBtnShow FButtonShow = btnShowYes;
  TDEBtnAlign FButtonAlign = btnRight;
  int FButtonWidth = 0;
  int FTextOffset = 0;
  bool FButtonStayDown = false;
  bool FSpinPressed = false;
  bool FSpinButtons = false;
  bool FSpinOnArrowKeys = false;
  bool FDestroyOnClose = true;
  bool FCaretAtEnd = false;
  bool FPreviewTimer = false;
  TWantFormEvent FOnWantForm;
  TNotifyEvent FOnButtonClick;
  TNotifyEvent FOnButtonRClick;
  TNotifyEvent FOnSpinUpClick;
  TNotifyEvent FOnSpinDnClick;
  TNotifyEvent FOnFormShow;
  TNotifyEvent FOnFormClose;
  bool FWordWrap = false;
  TDropSpeedButton* FDropButton = nullptr;
  TSpinButton* FSpinUpButton = nullptr;
  TSpinButton* FSpinDnButton = nullptr;
  TRect FLastEraseRect;
  bool FSpinPending = false;
  bool FSpinRepaint = false;
  bool FTextRepaint = false;
  std::unique_ptr<TBitmap> FStoredGlyph;
  int FDropPosLeft = -1;
  std::string FTextHint;
  int FDropPosTop = -1;
  TDEDropDownOn FDropDownOn{DropOnAltArrow};
  bool FDropModal = true;
  TForm* FSubForm = nullptr;
  // The resolution ChangeScale has brought the edit to from the classic 96 pixels an inch.
  int FPixelsPerInch = 96;
  // ButtonWidth still holds the constructor's system width, which is already in the screen's
  // pixels: scaling a form to the screen must not scale it again.
  bool FButtonWidthFromSystem = true;

 private:
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  // The layout's two steps; each says whether its buttons show.
  bool UpdateDropButton();
  bool UpdateSpinButtons();
  void SetSubForm(TForm* form);

  void CMEnter(TMessage& Message);
  void CMExit(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message);
  void WMGetDlgCode(TMessage& Message);
  void WMPaint(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMSetText(TMessage& Message);
  void WMSize(TMessage& Message);
};

// Publishes TKavroCustomDropEdit's properties and events.
class TKavroDropEdit : public TKavroCustomDropEdit {
  KAVRO_CLASS(TKavroDropEdit, TKavroCustomDropEdit)

 public:
  explicit TKavroDropEdit(TComponent* AOwner) : TKavroCustomDropEdit(AOwner) {}

 private:
  static void DefineClass(TClassDefinition<TKavroDropEdit>& c);
};

// The drop edit's settings from Alignment to WordWrap, in the order and with the stored defaults
// that the drop edit and the controls built on it publish them.
namespace publish::drop_edit {

template <typename C>
void Settings(TClassDefinition<C>& c) {
  using E = TKavroCustomDropEdit;
  c.Property("Alignment", &E::Alignment, &E::SetAlignment).AlwaysStored();
  c.Property("AlignVertical", &E::AlignVertical, &E::SetAlignVertical).Default(tvTop);
  c.Property("ButtonShow", &E::ButtonShow, &E::SetButtonShow).Default(btnShowYes);
  c.Property("ButtonAlign", &E::ButtonAlign, &E::SetButtonAlign).Default(btnRight);
  c.Property("ButtonGlyph", &E::ButtonGlyph, &E::SetButtonGlyph);
  c.Property("ButtonStayDown", &E::ButtonStayDown, &E::SetButtonStayDown).Default(false);
  c.Property("ButtonWidth", &E::ButtonWidth, &E::SetButtonWidth).Default(0);
  c.Property("CaretAtEnd", &E::CaretAtEnd, &E::SetCaretAtEnd).Default(false);
  c.Property("DropDownOn", &E::DropDownOn, &E::SetDropDownOn).Default(TDEDropDownOn{DropOnAltArrow});
  c.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).AlwaysStored();
  c.Property("ReadOnly", &E::ReadOnly, &E::SetReadOnly).AlwaysStored();
  c.Property("TextOffset", &E::TextOffset, &E::SetTextOffset).Default(0);
  c.Property("WordWrap", &E::WordWrap, &E::SetWordWrap).Default(false);
}

}  // namespace publish::drop_edit
