// Menu items: a caption ('-' for a separator line, '&' before the mnemonic), check mark, state,
// shortcut, OnClick and an ordered list of sub-items that makes the item a sub-menu.
//
// An item frees its sub-items with itself and leaves its parent when freed. Delete only takes an
// item out of the list (its owner still frees it); Clear frees them all. In a form description the
// sub-items are written inside their item, and the top items inside their menu.
#pragma once

#include <string>
#include <vector>

#include "library/classes/component.h"
#include "library/classes/exceptions.h"
#include "library/classes/method_ptr.h"
#include "library/menus/shortcut.h"

class TPopupMenu;

class EMenuError : public Exception {
  using Exception::Exception;
};

// The caption that makes an item a separator line.
inline constexpr char cLineCaption[] = "-";

class TMenuItem : public TComponent {
  KAVRO_CLASS(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // Drawn in bold: what a double click on the owner would do.
  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& value) { FHint = value; }
  TNotifyEvent OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent value) { FOnClick = value; }

  bool IsLine() const { return FCaption == cLineCaption; }

  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EMenuError "Menu index out of range".
  TMenuItem* Items(int index) const;
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Parent() const { return FParent; }
  // The menu whose item tree this item belongs to; null when it is in none.
  TPopupMenu* GetParentMenu() const;

  // Raise EMenuError for an item that already has a parent ("Menu inserted twice"), for an item
  // that holds this one ("Menu inserted into itself") and for an index past the end.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out without freeing it.
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();

  // Calls OnClick when the item is enabled.
  virtual void Click();

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* value) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 private:
  friend class TPopupMenu;

  static void DefineClass(TClassDefinition<TMenuItem>& c);
  void Changed();

  std::string FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  bool FDefault = false;
  TShortCut FShortCut = scNone;
  std::string FHint;
  TNotifyEvent FOnClick;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TPopupMenu* FMenu = nullptr;  // set on the root item of a menu
};
