// The drop list: an enhanced combo box built on the drop edit. Instead of a form from the
// application it drops its own list, a TDropListLB in a borderless host form (TfrmDrp) made at
// each drop and freed at each close, and set up through its List settings (TDropLBValues). An item
// may carry a field text after a doubled AutoExpChar: that is what goes into the edit and what all
// matching uses. dlsDropDownList makes the text read-only, chosen from the list, and highlighted
// while focused; LimitToList refuses texts that are no item's field text.
//
// Parts: drop_list.cpp (creation, window, style, scaling, publishing), drop_list_cycle.cpp (the
// drop: WantForm, ShowForm, CloseForm and the message hook), drop_list_items.cpp (field texts,
// matching, taking an item), drop_list_focus.cpp (highlight, focus, leaving, the mouse),
// drop_list_keys.cpp (navigation keys, Return, first-letter search), drop_list_expand.cpp
// (auto-expand of typed text and the searches behind it), drop_list_filter.cpp (FilterList: the
// open list narrowed to what was typed), drop_list_mouse.cpp (the wheel over the open list, the
// drag from the button into it).
//
// Beyond the classic control, off by default: KeepTypedCase (auto-expand keeps the letters as typed,
// an accepted text takes the item's spelling) and FilterList.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "components/kavro_drop_lst/drop_lb_values.h"
#include "components/kavro_drop_lst/drop_list_lb.h"
#include "components/kavro_drop_lst/drop_list_types.h"
#include "components/kavro_drop_lst/field_starts.h"
#include "components/kavro_tools/drop_edit.h"

class TKavroDropList : public TKavroCustomDropEdit {
  KAVRO_CLASS(TKavroDropList, TKavroCustomDropEdit)
  KAVRO_MESSAGES(TKavroDropList)

 public:
  explicit TKavroDropList(TComponent* AOwner);
  ~TKavroDropList() override;

  bool AutoExpand() const { return FAutoExpand; }
  void SetAutoExpand(bool value) { FAutoExpand = value; }
  // The field separator, written twice inside an item; U'\0' for none.
  char32_t AutoExpChar() const { return FAutoExpChar; }
  void SetAutoExpChar(char32_t value);
  TDropDoOnReturnKey DoOnReturnKey() const { return FDoOnReturnKey; }
  void SetDoOnReturnKey(TDropDoOnReturnKey value);
  bool IgnoreArrowKeys() const { return FIgnoreArrowKeys; }
  void SetIgnoreArrowKeys(bool value) { FIgnoreArrowKeys = value; }
  bool LimitToList() const { return FLimitToList; }
  void SetLimitToList(bool value) { FLimitToList = value; }
  TDropLBValues* List() const { return FList.get(); }
  // Copies the settings: the drop list keeps its own object.
  void SetList(TDropLBValues* value);
  TDropListStyle Style() const { return FStyle; }
  void SetStyle(TDropListStyle value) { WriteStyle(value); }
  // Sets the window text only when it differs; fires no OnChange and moves no selection.
  void SetText(const std::string& value);
  // Auto-expand keeps the typed letters in the case they were typed in, and a text accepted with
  // LimitToList takes the spelling of its item.
  bool KeepTypedCase() const { return FKeepTypedCase; }
  void SetKeepTypedCase(bool value) { FKeepTypedCase = value; }
  // While the user types with the list open, the list shows only the items whose field text
  // contains the typed text; switching it off shows them all again.
  bool FilterList() const { return FFilterList; }
  void SetFilterList(bool value);

  // The whole item strings.
  TKavroDLBStringList* ListItems() const { return FListBox->ItemList(); }
  TDropListLB* ListBox() const { return FListBox.get(); }

  // The text of item Index after the first doubled AutoExpChar, or the whole item.
  std::string GetFieldText(int Index) const;
  // Equal except for case, code point by code point; Matched gets the length of the common start.
  static bool CompareUpper(std::string_view A, std::string_view B, int& Matched);
  // Selects the item whose field text best matches the text (the list box's OnAutoPos).
  void SyncListToText();
  bool IsTextInList();
  // The first item whose field text equals the text ignoring case, or -1 (never for an empty text).
  int IndexOfTextInList();
  void PaintHighlight(bool On);
  void GoToNextControl();
  void CloseForm() override;

  virtual bool SetFieldValue(const std::string& Value);
  // Called before an item is drawn the default way; a hook for derived classes.
  virtual void PrepareListItem(int Index, TCanvas* Canvas);
  virtual void SelectListItem(TDoOn Mode);

  // Moves the list selection by Delta within the list, without wrapping; true when it moved.
  bool MoveSelection(int Delta);
  // Selects the next item, wrapping and skipping the current one, whose field text begins with the
  // upper-cased character C; true when it selected one.
  bool FindByFirstChar(char32_t C);
  // Expands the typed text S from the list, fires OnAutoExpand and sets text, selection and list.
  void AutoExpandText(const std::string& S);
  // The expansion of S: NewText, the code points Added from the item (-1: no match), the length
  // Len of S and the item's Index.
  void ExpandText(const TStringList* Items, bool Sorted, const std::string& S, std::string& NewText,
                  int& Added, int& Len, int& Index) const;
  // The first item whose field text begins with S, ignoring case, or -1. Sorted: the one candidate
  // of the binary search over the whole item strings.
  int FindPrefix(const TStringList* Items, bool Sorted, const std::string& S) const;
  // Binary search of a sorted list in its own case-insensitive order: true with an item equal to
  // S, else false with Index the first item that sorts after S (the count when none does).
  static bool FindSortedItem(const TStringList* Items, const std::string& S, int& Index);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }
  const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(TNotifyEvent value) { FOnDblClick = value; }
  const TNotifyEvent& OnExit() const { return FOnExit; }
  void SetOnExit(TNotifyEvent value) { FOnExit = value; }
  const TNotifyEvent& OnNotInList() const { return FOnNotInList; }
  void SetOnNotInList(TNotifyEvent value) { FOnNotInList = value; }
  const TAutoExpandEvent& OnAutoExpand() const { return FOnAutoExpand; }
  void SetOnAutoExpand(TAutoExpandEvent value) { FOnAutoExpand = value; }
  const TDrawItemEvent& OnDrawListItem() const { return FListBox->OnDrawItem(); }
  void SetOnDrawListItem(TDrawItemEvent value) { FListBox->SetOnDrawItem(value); }
  const TNotifyEvent& OnListClick() const { return FOnListClick; }
  void SetOnListClick(TNotifyEvent value) { FOnListClick = value; }
  const TMouseMoveEvent& OnListMouseMove() const { return FOnListMouseMove; }
  void SetOnListMouseMove(TMouseMoveEvent value) { FOnListMouseMove = value; }
  const TSetFieldValueEvent& OnSetFieldValue() const { return FOnSetFieldValue; }
  void SetOnSetFieldValue(TSetFieldValueEvent value) { FOnSetFieldValue = value; }

 protected:
  friend class TDropListLB;

  void WantForm() override;
  void ShowForm() override;
  void CreateWnd() override;
  void WndProc(TMessage& Message) override;
  void ChangeScale(int M, int D) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  virtual void WriteStyle(TDropListStyle Value);
  // One pass over the items: the list shows only those whose field text contains Typed, ignoring
  // case, the first that begins with it selected (all of them for an empty text).
  void FilterRows(const std::string& Typed);

  HHOOK FHook = nullptr;
  TColor FSavedColor = clHighlight;
  TColor FSavedFontColor = clHighlightText;
  TDropDoOnReturnKey FDoOnReturnKey = doDefault;
  bool FIgnoreArrowKeys = false;
  std::unique_ptr<TDropLBValues> FList;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnExit;
  TNotifyEvent FOnDblClick;
  TNotifyEvent FOnNotInList;
  TAutoExpandEvent FOnAutoExpand;
  TNotifyEvent FOnListClick;
  TMouseMoveEvent FOnListMouseMove;
  bool FPendingChange = false;
  char32_t FAutoExpChar = U'\0';
  bool FAutoExpand = true;
  bool FLimitToList = true;
  bool FSkipHighlight = false;
  std::unique_ptr<TDropListLB> FListBox;
  TSetFieldValueEvent FOnSetFieldValue;
  TDropListStyle FStyle = dlsDropDown;
  bool FKeepTypedCase = false;
  bool FFilterList = false;

 private:
  static void DefineClass(TClassDefinition<TKavroDropList>& c);
  static LRESULT ListMessageHook(int Code, WPARAM WParam, LPARAM LParam);
  // The field text of an item string, without copying it.
  std::string_view FieldTextOf(std::string_view Item) const;
  // False when no field text begins with the upper case of the text's first character, so that the
  // text matches nothing; true when it may, or when that cannot be told without a pass.
  bool SomeFieldTextMayBegin(std::string_view Text);
  // The simple upper case of the code point at pos, which moves past it.
  static char32_t UpperAt(std::string_view s, std::size_t& pos);
  // The list box's visible rows: its height over its item height, at least 1.
  int Page();
  void KeyDownDropped(WORD& Key, TShiftState Shift);
  void KeyDownClosed(WORD& Key, TShiftState Shift);
  void ReturnPressed();
  // Whether Return or leaving accepts the text: always without LimitToList, else when it is an
  // item's field text, which KeepTypedCase then puts in the edit with the item's spelling.
  bool TextAccepted();

  // A typing message with the list open: the list follows what was typed.
  void TypeIntoFilteredList(TMessage& Message);
  // The wheel over the open list scrolls the list, not the edit; true when it did.
  bool WheelOverOpenList(TMessage& Message);
  // A press on the drop button that drags into the open list hands the mouse to the list.
  void FollowButtonDrag(const TMessage& Message);

  TFieldStarts FFieldStarts;
  std::string FSeparatorPair;             // AutoExpChar twice, in UTF-8; empty for none
  std::optional<std::string> FTypedText;  // what auto-expand last expanded, while a key is handled
  bool FTookFromList = false;             // a list item became the text while a key was handled
  void RemoveHook();

  void CMEnter(TMessage& Message);
  void CMExit(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void WMLButtonDown(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
};
