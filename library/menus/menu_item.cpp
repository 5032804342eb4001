/*
 * Keeps a tree of menu items in which an item's FParent and its place in the parent's FItems
 * always change together. Insert and Delete are where both are set; Add, Remove, the destructor
 * and SetParentComponent go through them. Changes to the list, and to the properties whose setters
 * call Changed, are reported to menu_tracking. A top item's parent is the hidden root item of a
 * menu, the one with FMenu set.
 */
#include "library/menus/menu_item.h"

#include <algorithm>

#include "library/classes/class_definition.h"
#include "library/menus/menu_tracker.h"
#include "library/menus/popup_menu.h"

KAVRO_IMPLEMENT_CLASS(TMenuItem)

void TMenuItem::DefineClass(TClassDefinition<TMenuItem>& c) {
  c.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  // The defaults given here match the initial values of the fields and must change along with
  // them.
  c.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
  c.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  c.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
  c.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  c.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(scNone);
  c.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
  c.Property("OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick);
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Each deleted sub-item removes itself from FItems through its own destructor, which is what ends
// the loop. Going from the back avoids shifting the rest. The item then leaves its own parent, and
// menu_tracking is told last.
TMenuItem::~TMenuItem() {
  while (!FItems.empty()) delete FItems.back();
  if (FParent != nullptr) FParent->Remove(this);
  menu_tracking::ItemDestroyed(this);
}

void TMenuItem::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  if (value == FDefault) return;
  FDefault = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (value == FShortCut) return;
  FShortCut = value;
  Changed();
}

// The range check also serves Delete, which fetches the item here before it touches the list.
TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EMenuError("Menu index out of range");
  return FItems[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// Climbs to the topmost item, since only a menu's root carries FMenu; a loose tree ends with null.
TPopupMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->FParent != nullptr) root = root->FParent;
  return root->FMenu;
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

// All checks come before the first change, so a refused insert leaves both items as they were. An
// index equal to Count appends.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item == nullptr) throw EMenuError("Cannot insert a missing menu item");
  // An item with FMenu set is the root of a menu and cannot become a sub-item.
  if (item->FParent != nullptr || item->FMenu != nullptr) throw EMenuError("Menu inserted twice");
  // Starts at this item, so inserting an item into itself is refused as well as inserting it below
  // one of its own sub-items; either would make a loop that GetParentMenu never leaves.
  for (const TMenuItem* p = this; p != nullptr; p = p->FParent) {
    if (p == item) throw EMenuError("Menu inserted into itself");
  }
  if (index < 0 || index > Count()) throw EMenuError("Menu index out of range");
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  FItems.erase(FItems.begin() + index);
  // Without a parent the item can be inserted elsewhere, and its destructor will not try to leave
  // this list.
  item->FParent = nullptr;
  Changed();
}

// Raises EMenuError when the item is not a direct sub-item; deeper levels are not searched.
void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) throw EMenuError("Menu item not found");
  Delete(index);
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

void TMenuItem::Click() {
  if (FEnabled && FOnClick) FOnClick(this);
}

// A top item names the menu instead of the hidden root item, so the root never appears as a parent
// component. An item without a parent gives null.
TComponent* TMenuItem::GetParentComponent() const {
  if (FParent != nullptr && FParent->FMenu != nullptr) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* value) {
  // Leaves the old parent first, because Insert refuses an item that still has one. A null value
  // thus only detaches.
  if (FParent != nullptr) FParent->Remove(this);
  if (value == nullptr) return;
  if (auto* menu = dynamic_cast<TPopupMenu*>(value)) {
    menu->Items()->Add(this);
  } else if (auto* item = dynamic_cast<TMenuItem*>(value)) {
    item->Add(this);
  } else {
    throw EMenuError("A menu item belongs in a menu or another menu item, not in a " + value->ClassName());
  }
}

// Passes on the direct sub-items in menu order; each of them reports its own.
void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) {
  for (TMenuItem* item : FItems) proc(item);
}

// After Insert or Delete the item reported is the one whose list changed, not the sub-item.
void TMenuItem::Changed() {
  menu_tracking::ItemChanged(this);
}
