// A menu that pops up at a point: Popup runs until the user chooses an item or cancels, closes
// the menu, and only then calls the chosen item's OnClick, so a handler may do anything.
#pragma once

#include <memory>

#include "library/classes/component.h"
#include "library/classes/enum_info.h"
#include "library/classes/method_ptr.h"
#include "library/menus/menu_item.h"

// Where the menu goes relative to the X given to Popup.
enum TPopupAlignment { paLeft, paRight, paCenter };
KAVRO_ENUM_NAMES(TPopupAlignment, "paLeft", "paRight", "paCenter")

class TPopupMenu : public TComponent {
  KAVRO_CLASS(TPopupMenu, TComponent)

 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // The root item: its sub-items are the menu's items.
  TMenuItem* Items() const { return FItems; }

  // At screen coordinates. OnPopup first; nothing happens while another menu is open.
  virtual void Popup(int X, int Y);
  // The component the menu was popped up for (a control sets it before Popup).
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value);
  // The point given to the last Popup.
  int PopupX() const { return FPopupX; }
  int PopupY() const { return FPopupY; }

  // Whether a control pops the menu up by itself on a right click.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool value) { FAutoPopup = value; }
  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment value) { FAlignment = value; }
  TNotifyEvent OnPopup() const { return FOnPopup; }
  void SetOnPopup(TNotifyEvent value) { FOnPopup = value; }

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 protected:
  // Calls OnPopup.
  virtual void DoPopup(TObject* Sender);
  void Notification(TComponent* AComponent, TOperation operation) override;

 private:
  static void DefineClass(TClassDefinition<TPopupMenu>& c);

  TMenuItem* FItems = nullptr;
  TComponent* FPopupComponent = nullptr;
  int FPopupX = 0;
  int FPopupY = 0;
  bool FAutoPopup = true;
  TPopupAlignment FAlignment = paLeft;
  TNotifyEvent FOnPopup;
  // Expires with the menu, so Popup can tell whether a handler freed it.
  std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};
