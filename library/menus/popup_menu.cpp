/*
 * Owns the root item of a popup menu and runs it: Popup fires the event, lets the tracker show the
 * root's sub-items, and clicks the chosen item once tracking has ended. User code runs in both the
 * event and the click, so no member is touched after either without a check that the menu still
 * exists.
 */
#include "library/menus/popup_menu.h"

#include "library/classes/class_definition.h"
#include "library/menus/menu_tracker.h"

KAVRO_IMPLEMENT_CLASS(TPopupMenu)

void TPopupMenu::DefineClass(TClassDefinition<TPopupMenu>& c) {
  c.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
  c.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  c.Property("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {
  FItems = new TMenuItem(nullptr);
  FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
  // The items, owned by the form, go with the root; none may point here meanwhile.
  FItems->FMenu = nullptr;
  delete FItems;
  FItems = nullptr;
  SetPopupComponent(nullptr);
}

// Registers for notice of the component's destruction, so that the pointer can't outlive it, and
// withdraws the registration from the previous one.
void TPopupMenu::SetPopupComponent(TComponent* value) {
  if (value == FPopupComponent) return;
  if (FPopupComponent != nullptr) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TPopupMenu::Popup(int X, int Y) {
  if (menu_tracking::Active()) return;
  FPopupX = X;
  FPopupY = Y;
  // A local copy that stays readable if the handler deletes this menu.
  const std::weak_ptr<int> alive = FAlive;
  DoPopup(this);
  // The handler may also have opened another menu, and only one can track at a time.
  if (alive.expired() || menu_tracking::Active()) return;
  TMenuItem* chosen = menu_tracking::Track(FItems, POINT{X, Y}, FAlignment);
  // The menu is closed by now; the handler may free it, the form, anything.
  if (chosen != nullptr) chosen->Click();
}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (FOnPopup) FOnPopup(Sender);
}

void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  FItems->GetChildren(proc, root);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation operation) {
  inherited::Notification(AComponent, operation);
  // The component is on its way out, so the pointer is simply dropped.
  if (operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}
