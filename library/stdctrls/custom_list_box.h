// The list box of the library over the platform's "ListBox" window. Its Items live in the
// window (every Add, Delete and read goes through LB_ messages); when the window is destroyed
// they are kept in a string list, with the selection and the top item, and put back into the next
// window. Owner-drawn styles draw through DrawItem on Canvas, which CN_DRAWITEM prepares.
//
// TCustomListBox publishes nothing; TListBox and the pack's lists publish what they want with
// the publish::list_box helpers at the end of this file.
#pragma once

#include <memory>

#include "library/classes/class_definition.h"
#include "library/classes/enum_info.h"
#include "library/classes/string_list.h"
#include "library/controls/control_canvas.h"
#include "library/controls/win_control.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
KAVRO_ENUM_NAMES(TListBoxStyle, "lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable")

// The ODS_ bits of an item's state, one for one.
enum TOwnerDrawStateItem {
  odSelected,
  odGrayed,
  odDisabled,
  odChecked,
  odFocused,
  odDefault,
  odHotLight,
  odInactive,
  odNoAccel,
  odNoFocusRect,
  odReserved1,
  odReserved2,
  odComboBoxEdit,
};
KAVRO_ENUM_NAMES(TOwnerDrawStateItem, "odSelected", "odGrayed", "odDisabled", "odChecked", "odFocused", "odDefault",
                 "odHotLight", "odInactive", "odNoAccel", "odNoFocusRect", "odReserved1", "odReserved2",
                 "odComboBoxEdit")
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

using TDrawItemEvent = TMethodPtr<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TMethodPtr<void(TWinControl* Control, int Index, int& Height)>;

class TCustomListBox : public TWinControl {
  KAVRO_CLASS(TCustomListBox, TWinControl)
  KAVRO_MESSAGES(TCustomListBox)

 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  // Reading or changing them makes the window when there is none yet.
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* value);
  void Clear();
  // -1 for none. Sends LB_SETCURSEL only when the window's selection differs.
  int ItemIndex();
  void SetItemIndex(int value);
  int TopIndex();
  void SetTopIndex(int value);
  // Values of 0 or less are ignored; a change makes the window again.
  int ItemHeight();
  void SetItemHeight(int value);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  TCanvas* Canvas() const { return FCanvas.get(); }

  // The item at a client point: -1 outside the client area; below the last item -1 when
  // `Existing`, else the item count.
  int ItemAtPos(TPoint Pos, bool Existing);
  // The rectangle of an item; the one just past the last item for the count; empty beyond.
  TRect ItemRect(int Index);

  const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
  void SetOnDrawItem(TDrawItemEvent value) { FOnDrawItem = value; }
  const TMeasureItemEvent& OnMeasureItem() const { return FOnMeasureItem; }
  void SetOnMeasureItem(TMeasureItemEvent value) { FOnMeasureItem = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // One owner-drawn item on the prepared Canvas: OnDrawItem, or the text on the brush colour.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  // The height of an item of lbOwnerDrawVariable: OnMeasureItem.
  virtual void MeasureItem(int Index, int& Height);

 private:
  void CNCommand(TMessage& Message);
  void CNDrawItem(TMessage& Message);
  void CNMeasureItem(TMessage& Message);
  void CMCtl3DChanged(TMessage& Message);

  std::unique_ptr<TStrings> FItems;
  std::unique_ptr<TControlCanvas> FCanvas;
  TListBoxStyle FStyle = lbStandard;
  int FItemHeight = 16;
  bool FIntegralHeight = false;
  bool FSorted = false;
  TBorderStyle FBorderStyle = bsSingle;
  // The items of a destroyed window, for the next one.
  std::unique_ptr<TStringList> FSaveItems;
  int FSaveTopIndex = 0;
  int FSaveItemIndex = -1;
  TDrawItemEvent FOnDrawItem;
  TMeasureItemEvent FOnMeasureItem;
};

// publish::list_box::Items(c) and so on, with the classic stored defaults.
namespace publish::list_box {

template <typename C>
void BorderStyle(TClassDefinition<C>& c) {
  c.Property("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle);
}
template <typename C>
void IntegralHeight(TClassDefinition<C>& c) {
  c.Property("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight).Default(false);
}
template <typename C>
void ItemHeight(TClassDefinition<C>& c) {
  c.Property("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).Default(16);
}
template <typename C>
void Items(TClassDefinition<C>& c) {
  c.Property("Items", &TCustomListBox::Items, &TCustomListBox::SetItems);
}
template <typename C>
void Sorted(TClassDefinition<C>& c) {
  c.Property("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
}
template <typename C>
void Style(TClassDefinition<C>& c) {
  c.Property("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard);
}
template <typename C>
void OnDrawItem(TClassDefinition<C>& c) {
  c.Property("OnDrawItem", &TCustomListBox::OnDrawItem, &TCustomListBox::SetOnDrawItem);
}
template <typename C>
void OnMeasureItem(TClassDefinition<C>& c) {
  c.Property("OnMeasureItem", &TCustomListBox::OnMeasureItem, &TCustomListBox::SetOnMeasureItem);
}

}  // namespace publish::list_box
