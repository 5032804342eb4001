/*
 * Builds the ownership tree, in which a component keeps raw pointers to those it owns and each of
 * these points back to its owner. Inserting, removing and renaming also keep the owner's matching
 * published field up to date through SetReference, and opInsert and opRemove travel down the tree
 * through Notification. Components without a common owner are linked in pairs through
 * FFreeNotifies, and both ends must be unlinked together.
 */
#include "library/classes/component.h"

#include <algorithm>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/string_utils.h"

KAVRO_IMPLEMENT_CLASS(TComponent)

void TComponent::DefineClass(TClassDefinition<TComponent>& c) {
  // The name is stored in the object's header, not as a property.
  c.Property("Name", &TComponent::Name, &TComponent::SetName).NotStored();
  c.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* AOwner) {
  // The name is still empty here, so no published field is set yet; handlers of opInsert see an
  // object whose derived parts are not yet constructed.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Peers hear first, while the owned components still exist; virtual calls on this object no
  // longer reach derived overrides.
  RemoveFreeNotifications();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : FComponents) {
    if (SameText(component->FName, name)) return component;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner == this) return;
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  ValidateRename(component, "", component->FName);
  Insert(component);
  // Needs FOwner, so it must follow Insert; RemoveComponent mirrors this and clears the field
  // before Remove resets FOwner.
  component->SetReference(true);
  if (FComponentState.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->FOwner != this) return;
  Notification(component, opRemove);
  component->SetReference(false);
  Remove(component);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    // Announced, so the others drop their references before it goes.
    RemoveComponent(instance);
    // FOwner is null by now, so the destructor does not call RemoveComponent a second time.
    delete instance;
  }
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->Destroying();
}

void TComponent::SetName(const std::string& newName) {
  // Case counts here but not in ValidateRename, so changing button1 to Button1 goes through
  // without a clash check.
  if (FName == newName) return;
  if (!newName.empty() && !IsValidIdent(newName)) {
    throw EComponentError(Format("'%s' is not a valid component name", {newName}));
  }
  if (FOwner) {
    FOwner->ValidateRename(this, FName, newName);
  } else {
    ValidateRename(nullptr, FName, newName);
  }
  // SetReference finds the field by FName, so the old name's field is cleared before the name
  // changes and the new one is set after.
  SetReference(false);
  FName = newName;
  SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& curName, const std::string& newName) {
  if (AComponent && !SameText(curName, newName) && AComponent->FOwner == this) {
    // An empty new name finds nothing, so several components may be unnamed.
    const TComponent* other = FindComponent(newName);
    if (other && other != AComponent) {
      throw EComponentError(Format("A component named %s already exists", {newName}));
    }
  }
}

void TComponent::SetDesigning(bool value, bool setChildren) {
  if (value) {
    FComponentState.Include(csDesigning);
  } else {
    FComponentState.Exclude(csDesigning);
  }
  if (setChildren) {
    for (TComponent* component : FComponents) component->SetDesigning(value, true);
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // Components of one owner hear of each other through the owner already.
  if (FOwner == nullptr || component->FOwner != FOwner) {
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
      FFreeNotifies.push_back(component);
      // The peer registers back. For A and B the calls run A to B, B to A, then A to B again,
      // where the duplicate check ends them.
      component->FreeNotification(this);
    }
  }
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  const auto found = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component);
  if (found == FFreeNotifies.end()) return;
  // Erased before the peer is called, so its call back finds no entry and returns.
  FFreeNotifies.erase(found);
  component->RemoveFreeNotification(this);
}

void TComponent::RemoveFreeNotifications() {
  // Unlinked before the call, so an override that forgets the inherited handling cannot loop.
  while (!FFreeNotifies.empty()) {
    TComponent* peer = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    const auto back = std::find(peer->FFreeNotifies.begin(), peer->FFreeNotifies.end(), this);
    if (back != peer->FFreeNotifies.end()) peer->FFreeNotifies.erase(back);
    peer->Notification(this, opRemove);
  }
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  if (root != this) return;
  // Walks a copy, so proc may insert or remove components without upsetting the loop; it must not
  // free one that is still to be visited.
  const std::vector<TComponent*> owned = FComponents;
  for (TComponent* component : owned) {
    if (component->GetParentComponent() == nullptr) proc(component);
  }
}

void TComponent::Loaded() {
  FComponentState.Exclude(csLoading);
}

void TComponent::Notification(TComponent* AComponent, TOperation operation) {
  if (operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // A handler may free components: walk down and stay inside the list as it shrinks.
  std::size_t i = FComponents.size();
  while (i > 0) {
    --i;
    FComponents[i]->Notification(AComponent, operation);
    // If handlers shrink five entries to two while i is 3, i becomes 2 and the walk goes on at
    // index 1.
    if (i > FComponents.size()) i = FComponents.size();
  }
}

void TComponent::SetReference(bool enable) {
  if (!FOwner || FName.empty()) return;
  const TFieldInfo* field = FOwner->ClassType()->FindField(FName);
  if (!field) return;
  if (!enable) {
    // Cleared only if it still points here, so a reference to another component survives.
    if (field->Get(FOwner) == this) field->Set(FOwner, nullptr);
  } else if (field->Accepts(this)) {
    field->Set(FOwner, this);
  }
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
  const auto found = std::find(FComponents.begin(), FComponents.end(), component);
  if (found != FComponents.end()) FComponents.erase(found);
  component->FOwner = nullptr;
}
