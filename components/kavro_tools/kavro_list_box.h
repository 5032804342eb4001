// The owner-drawn list box that keeps its items in a string list of its own, TKavroDLBStringList,
// and gives its window (a no-data list box) only their count. Items are fetched by index when the
// window asks for them to be drawn, so they survive new windows untouched, sort and hold
// duplicates on their own, and a change costs one count message and one repaint.
//
// The window's rows are the items, or, while a row filter is set, only some of them in list order:
// the window then holds the count of those rows and the list box the items they stand for.
// ItemIndex, ItemCount, OnSelChange and the indexes handed to the drawing always mean items.
//
// Parts: dlb_string_list.cpp (the item list and its change reports), kavro_list_box.cpp (creation,
// properties, the window, selection tracking), kavro_list_box_rows.cpp (the row filter),
// kavro_list_box_draw.cpp (items, colours, frames).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/classes/enum_info.h"
#include "library/classes/string_list.h"
#include "library/stdctrls/custom_list_box.h"

class TKavroCustomListBox;

// How the selected item is framed: the platform's focus rectangle, a sunken 3-D frame, nothing.
enum TSelFrame : unsigned char { sfFocusRect, sf3D, sfNone };
KAVRO_ENUM_NAMES(TSelFrame, "sfFocusRect", "sf3D", "sfNone")

using TGetCountEvent = TMethodPtr<int()>;
using TGetItemEvent = TMethodPtr<void(int Index, std::string& S)>;

// The list box's items. Its own OnChange belongs to it (bound to ListChanged): users of the list
// must not reassign it.
class TKavroDLBStringList : public TStringList {
  KAVRO_CLASS(TKavroDLBStringList, TStringList)

 public:
  explicit TKavroDLBStringList(TKavroCustomListBox* AListBox);

  void Delete(int Index) override;
  // Into a sorted list too: the item lands in its sorted place (among equal items, as near the
  // given index as their order allows), reporting one change.
  void Insert(int Index, const std::string& S) override;
  void Move(int CurIndex, int NewIndex) override;
  // Grows with every change of the items, reported or not, so that facts kept about them can tell
  // when they went stale.
  std::uint64_t ChangeCount() const { return FChangeCount; }

 protected:
  void Changed() override;
  void SetUpdateState(bool Updating) override;
  // The window's count follows the list: LB_SETCOUNT with the list box's ItemCount, then one
  // repaint without erasing.
  virtual void ListChanged(TObject* Sender);

 private:
  struct TEqualRange {
    int First;
    int Last;  // one past the last item equal to the text
  };
  TEqualRange EqualRange(const std::string& S) const;
  void BindOnChange();
  HWND ListBoxWindow() const;

  TKavroCustomListBox* FListBox;
  bool FPlaceGiven = false;  // a sorted move has found the place already
  std::uint64_t FChangeCount = 0;
};

class TKavroCustomListBox : public TCustomListBox {
  KAVRO_CLASS(TKavroCustomListBox, TCustomListBox)
  KAVRO_MESSAGES(TKavroCustomListBox)

 public:
  explicit TKavroCustomListBox(TComponent* AOwner);
  ~TKavroCustomListBox() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { WriteAlignment(value); }
  TColor ColorSelBG() const { return FColorSelBG; }
  void SetColorSelBG(TColor value) { WriteColorSelBG(value); }
  TColor ColorSel() const { return FColorSel; }
  void SetColorSel(TColor value) { WriteColorSel(value); }
  TSelFrame SelFrame() const { return FSelFrame; }
  void SetSelFrame(TSelFrame value) { WriteSelFrame(value); }
  // Take the place of the platform list box's: the window never sorts, and the index is kept for
  // the next window.
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value) { WriteSorted(value); }
  int ItemIndex() { return ReadItemIndex(); }
  void SetItemIndex(int value) { WriteItemIndex(value); }
  int ItemCount() { return ReadItemCount(); }
  TKavroDLBStringList* ItemList() const { return FItemList.get(); }
  // True when ItemIndex is one of the items.
  bool ItemSelected();
  // The text of an item: OnGetItem, or the item list's string (its index error when out of range).
  void GetItemText(int Index, std::string& S);

  // Shows only the items `Rows` names (ascending item indexes) as the window's rows, and selects
  // SelectItem when it is among them (none otherwise); the item list is not touched.
  void SetRowFilter(std::vector<int> Rows, int SelectItem);
  // All items back as rows, the selected item still selected and in view. Nothing without a filter.
  void ClearRowFilter();
  bool RowFiltered() const { return FRowFiltered; }
  // The rows the window holds: the filtered ones, or every item.
  int RowCount();
  // The item a row shows; -1 for -1, and past the items for a row past the rows (which
  // WriteItemIndex ignores).
  int ItemOfRow(int Row);
  // The row that shows an item, or -1 when the filter hides it.
  int RowOfItem(int Item);

  const TNotifyEvent& OnSelChange() const { return FOnSelChange; }
  void SetOnSelChange(TNotifyEvent value) { FOnSelChange = value; }
  const TGetCountEvent& OnGetCount() const { return FOnGetCount; }
  void SetOnGetCount(TGetCountEvent value) { FOnGetCount = value; }
  const TGetItemEvent& OnGetItem() const { return FOnGetItem; }
  void SetOnGetItem(TGetItemEvent value) { FOnGetItem = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  // Remembers the index and fires OnSelChange.
  virtual void SelChange(int Index);
  // The default text of one item in the prepared rectangle.
  virtual void DrawItemText(int Index, TRect Rect);
  // A change of the items ended the row filter and the window holds every item again.
  virtual void RowFilterDropped() {}

  void WriteAlignment(TAlignment value);
  void WriteColorSelBG(TColor value);
  void WriteColorSel(TColor value);
  void WriteSelFrame(TSelFrame value);
  void WriteSorted(bool value);
  int ReadItemIndex();
  // Values outside -1 .. ItemCount - 1 are ignored; an item the row filter hides clears the
  // window's selection.
  void WriteItemIndex(int value);
  // The window's selected row (the saved item's row without a window).
  int RowIndex();
  int ReadItemCount();

  int FLastIndex = -1;
  TNotifyEvent FOnSelChange;
  TAlignment FAlignment = taLeftJustify;
  TColor FColorSelBG = 11847584;
  TColor FColorSel = clNavy;
  TSelFrame FSelFrame = sf3D;
  int FSavedIndex = -1;
  std::unique_ptr<TKavroDLBStringList> FItemList;
  bool FSorted = false;
  int FTopIndex = 0;
  TGetCountEvent FOnGetCount;
  TGetItemEvent FOnGetItem;

 private:
  // The item list changed: row numbers no longer name the same items. The window learns the
  // whole count once the change is Settled (outside an update bracket).
  friend class TKavroDLBStringList;
  void ItemsChanged(bool Settled) {
    // Inline: a fill calls this for every item it adds, and an unfiltered list has nothing to do.
    if (FRowFiltered || (Settled && FRowCountStale)) DropRowsOfChangedItems(Settled);
  }
  void DropRowsOfChangedItems(bool Settled);
  void SendRowCount();
  std::vector<int> FRows;  // the item of each row while filtered
  bool FRowFiltered = false;
  bool FRowCountStale = false;

  void RepaintWithoutErase();
  void CMFontChanged(TMessage& Message);
  void CNCtlColorListBox(TMessage& Message);
  void CNCommand(TMessage& Message);
  void CNDrawItem(TMessage& Message);
  void LBSetCurSel(TMessage& Message);
  void WMRButtonDown(TMessage& Message);
};
