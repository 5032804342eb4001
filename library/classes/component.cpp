/*
 * Implements ownership: an owner holds an ordered list of its components and an index by
 * upper-cased name, which insertion, removal and renaming update along with the owner's published
 * field of the component's name. The owner is notified while the link stands, after insertion and
 * before removal. Destruction marks the owned tree, tells linked peers, frees the owned components
 * and lastly leaves the owner.
 */
#include "library/classes/component.h"

#include <algorithm>
#include <iterator>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/string_utils.h"

KAVRO_IMPLEMENT_CLASS(TComponent)

namespace {

// The key of a name in an owner's index: names are identifiers, compared ignoring ASCII case.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

// Components go mostly in the reverse order of their making, so the search starts at the end.
std::vector<TComponent*>::iterator FindFromBack(std::vector<TComponent*>& list, const TComponent* item) {
  const auto found = std::find(list.rbegin(), list.rend(), item);
  // base() of a reverse iterator points one past its element: in {a, b, c}, finding b gives a base
  // at c, and prev steps back to b.
  return found == list.rend() ? list.end() : std::prev(found.base());
}

}  // namespace

void TComponent::DefineClass(TClassDefinition<TComponent>& c) {
  // The name is stored in the object's header, not as a property.
  c.Property("Name", &TComponent::Name, &TComponent::SetName).NotStored();
  c.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* AOwner) {
  // The component has no name yet, so nothing is indexed here; SetName does that later. The
  // owner's Notification sees an object whose derived parts are not yet constructed.
  if (AOwner) AOwner->InsertComponent(this);
}

// Derived parts are already gone here, so a Notification to this object while its components go
// reaches only the empty base version.
TComponent::~TComponent() {
  Destroying();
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
  const auto found = FNames.find(NameKey(name));
  return found == FNames.end() ? nullptr : found->second;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner == this) return;
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  ValidateRename(component, "", component->FName);
  Insert(component);
  component->SetReference(true);
  // Design mode is only ever switched on here; moving to an owner that is not designing leaves it
  // set.
  if (FComponentState.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->FOwner != this) return;
  // Sent first, so the owner's handler still finds the component in the list and under its name.
  Notification(component, opRemove);
  // Must precede Remove, which clears the FOwner that SetReference needs.
  component->SetReference(false);
  Remove(component);
}

void TComponent::DestroyComponents() {
  // Rereads the end of the list each round, since a notice or a destructor may remove further
  // components. RemoveComponent has cleared the instance's owner, so its destructor does not call
  // back here.
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    // Announced, so the others drop their references before it goes.
    RemoveComponent(instance);
    delete instance;
  }
}

void TComponent::Destroying() {
  // Stops a second walk of the tree when a derived destructor has already made this call.
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->Destroying();
}

void TComponent::SetName(const std::string& newName) {
  if (FName == newName) return;
  if (!newName.empty() && !IsValidIdent(newName)) {
    throw EComponentError(Format("'%s' is not a valid component name", {newName}));
  }
  if (FOwner) {
    FOwner->ValidateRename(this, FName, newName);
  } else {
    // With a null component the base version checks nothing; only an override can object.
    ValidateRename(nullptr, FName, newName);
  }
  // Both removals look the component up by FName, so they run before it changes. Renaming Edit1 to
  // Edit2 clears field Edit1 and drops key EDIT1, then adds key EDIT2 and sets field Edit2.
  SetReference(false);
  if (FOwner) FOwner->UnindexName(this);
  FName = newName;
  if (FOwner) FOwner->IndexName(this);
  SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& curName, const std::string& newName) {
  // A change of letter case alone passes, as it keeps the same key.
  if (AComponent && !SameText(curName, newName) && AComponent->FOwner == this) {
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

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  if (root != this) return;
  // A copy, so proc may insert or remove components during the loop, but it must not free one
  // still to be visited.
  const std::vector<TComponent*> owned = FComponents;
  for (TComponent* component : owned) {
    if (component->GetParentComponent() == nullptr) proc(component);
  }
}

void TComponent::Loaded() {
  FComponentState.Exclude(csLoading);
}

// A component that goes has undone its links before anyone hears of it, and one that only moves
// to another owner keeps them: nothing to do here.
void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::SetReference(bool enable) {
  if (!FOwner || FName.empty()) return;
  const TFieldInfo* field = FOwner->ClassType()->FindField(FName);
  if (!field) return;
  if (!enable) {
    // A field that meanwhile points at another component is left alone.
    if (field->Get(FOwner) == this) field->Set(FOwner, nullptr);
  } else if (field->Accepts(this)) {
    field->Set(FOwner, this);
  }
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
  IndexName(component);
}

void TComponent::Remove(TComponent* component) {
  const auto found = FindFromBack(FComponents, component);
  if (found != FComponents.end()) FComponents.erase(found);
  UnindexName(component);
  component->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* component) {
  if (!component->FName.empty()) FNames.emplace(NameKey(component->FName), component);
}

void TComponent::UnindexName(TComponent* component) {
  if (component->FName.empty()) return;
  const auto found = FNames.find(NameKey(component->FName));
  // Erases the entry only if it is this component's own.
  if (found != FNames.end() && found->second == component) FNames.erase(found);
}
