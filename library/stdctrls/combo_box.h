// Combo boxes over the platform's "ComboBox" window: an edit field (or a face, for
// csDropDownList) with a list that drops. Items live in the window and are kept, with the
// selection, while it is made again. The edit field of a drop-down combo is subclassed so its keys
// reach the combo's KeyDown, KeyPress and KeyUp, and its focus the form's bookkeeping.
//
// TCustomComboBox publishes nothing; TComboBox publishes the classic set.
#pragma once

#include <memory>

#include "library/classes/string_list.h"
#include "library/controls/control_canvas.h"
#include "library/controls/win_control.h"
#include "library/stdctrls/custom_list_box.h"
#include "library/stdctrls/stdctrls_types.h"

class TCustomComboBox : public TWinControl {
  KAVRO_CLASS(TCustomComboBox, TWinControl)
  KAVRO_MESSAGES(TCustomComboBox)

 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  // Reading or changing them makes the window when there is none yet.
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* value);
  void Clear();
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  // -1 for none.
  int ItemIndex();
  void SetItemIndex(int value);
  int ItemHeight();
  // Values of 0 or less are ignored.
  void SetItemHeight(int value);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value);
  // In code points; 0 for no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  bool DroppedDown();
  void SetDroppedDown(bool value);
  // The field's window; null for csDropDownList or without a window.
  HWND EditHandle() const { return FEditHandle; }
  // Where owner-drawn items are drawn; CN_DRAWITEM prepares it.
  TCanvas* Canvas() const { return FCanvas.get(); }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }
  const TNotifyEvent& OnSelect() const { return FOnSelect; }
  void SetOnSelect(TNotifyEvent value) { FOnSelect = value; }
  const TNotifyEvent& OnDropDown() const { return FOnDropDown; }
  void SetOnDropDown(TNotifyEvent value) { FOnDropDown = value; }
  const TNotifyEvent& OnCloseUp() const { return FOnCloseUp; }
  void SetOnCloseUp(TNotifyEvent value) { FOnCloseUp = value; }
  const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
  void SetOnDrawItem(TDrawItemEvent value) { FOnDrawItem = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // The text changed by typing or by a choice from the list.
  virtual void Change();
  // An item was chosen from the list.
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();
  // One item of an owner-drawn style on the prepared Canvas: OnDrawItem, or the text on the brush.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

 private:
  static LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT EditWndProc(HWND hwnd, WNDPROC base, UINT msg, WPARAM wParam, LPARAM lParam);
  void HookEdit();
  void UnhookEdit();

  void CNCommand(TMessage& Message);
  void CNDrawItem(TMessage& Message);

  std::unique_ptr<TStrings> FItems;
  std::unique_ptr<TControlCanvas> FCanvas;
  TComboBoxStyle FStyle = csDropDown;
  bool FSorted = false;
  int FItemHeight = 16;
  int FDropDownCount = 8;
  int FMaxLength = 0;
  HWND FEditHandle = nullptr;
  // The items of a destroyed window, for the next one.
  std::unique_ptr<TStringList> FSaveItems;
  int FSaveIndex = -1;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnSelect;
  TNotifyEvent FOnDropDown;
  TNotifyEvent FOnCloseUp;
  TDrawItemEvent FOnDrawItem;
};

class TComboBox : public TCustomComboBox {
  KAVRO_CLASS(TComboBox, TCustomComboBox)

 public:
  using TCustomComboBox::TCustomComboBox;

 private:
  static void DefineClass(TClassDefinition<TComboBox>& c);
};
