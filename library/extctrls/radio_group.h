// A group box of radio buttons, one per line of Items, of which at most one is checked: ItemIndex.
// The buttons are laid out column by column inside the frame. The group is one tab stop (the
// checked button, or the first, which also takes a focus given to the group), the arrow keys move the check within it,
// and Alt with an item's mnemonic checks that item. OnClick follows every change of ItemIndex, by the user or by code,
// but not while loading and not when the index stays the same.
#pragma once

#include <memory>
#include <vector>

#include "library/classes/string_list.h"
#include "library/extctrls/group_box.h"

class TGroupButton;

class TCustomRadioGroup : public TCustomGroupBox {
  KAVRO_CLASS(TCustomRadioGroup, TCustomGroupBox)
  KAVRO_MESSAGES(TCustomRadioGroup)

 public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;

  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* value) { FItems->Assign(value); }
  // -1 for none; out of range raises EListError "List index out of bounds (%d)".
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int value);
  // Raises EInvalidOperation outside 1..16.
  int Columns() const { return FColumns; }
  void SetColumns(int value);

  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  // The button of item `index`: a windowed child of the group.
  TWinControl* Buttons(int index) const;

  void Loaded() override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

 protected:
  friend class TGroupButton;
  void CreateParams(TCreateParams& Params) override;
  // Whether ItemIndex may change; the group always agrees.
  virtual bool CanModify() { return true; }
  void ButtonClicked(int index);
  // An arrow key on button `index`: the previous or next item, wrapping round.
  void MoveSelection(int index, bool forward);

 private:
  void ItemsChanged(TObject* Sender);
  void UpdateButtons();
  void ArrangeButtons();
  void UpdateChecks();

  void CMDialogChar(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void WMSetFocus(TMessage& Message);

  std::unique_ptr<TStringList> FItems;
  std::vector<TGroupButton*> FButtons;
  int FItemIndex = -1;
  int FColumns = 1;
};

class TRadioGroup : public TCustomRadioGroup {
  KAVRO_CLASS(TRadioGroup, TCustomRadioGroup)

 public:
  using TCustomRadioGroup::TCustomRadioGroup;

 private:
  static void DefineClass(TClassDefinition<TRadioGroup>& c);
};
