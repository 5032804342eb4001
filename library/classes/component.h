// Components: named objects that own other components and free them with themselves.
//
// The owner frees its components in its destructor, the last inserted first. A component being
// inserted is announced with Notification(component, opInsert) to its new owner; one being removed
// or destroyed with Notification(component, opRemove) to its owner and to every component that
// asked for FreeNotification, so a reference to it can be cleared before it dangles. A component
// that keeps a reference to another, of the same owner or not, asks for FreeNotification: the
// owner does not pass notices on to all its components, which would make freeing a form of N
// components cost N * N calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/classes/persistent.h"
#include "library/classes/set.h"

enum TOperation { opInsert, opRemove };

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
};
using TComponentState = TSet<TComponentStateItem>;

class TComponent : public TPersistent {
  KAVRO_CLASS(TComponent, TPersistent)

 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  TPersistent* GetOwner() override { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TComponent* Components(int index) const;
  // The position among the owner's components; -1 without an owner.
  int ComponentIndex() const;
  // An owned component by name, ignoring case; null for none or an empty name.
  TComponent* FindComponent(std::string_view name) const;
  // Takes over `component` from its previous owner, if any.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees all owned components, the last inserted first.
  void DestroyComponents();
  // Marks this component and those it owns as being destroyed. A class whose owned components
  // need it whole while they go calls Destroying() and DestroyComponents() in its own destructor.
  void Destroying();

  const std::string& Name() const { return FName; }
  // Raises EComponentError for an invalid identifier or a name another component of the owner has.
  virtual void SetName(const std::string& newName);
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t value) { FTag = value; }

  TComponentState ComponentState() const { return FComponentState; }
  void SetDesigning(bool value, bool setChildren = true);

  // Asks that `component` be told (Notification with opRemove) when this one is destroyed. The
  // link is mutual: while it stands, each is told of the other's end. Components of one owner
  // link like any others.
  void FreeNotification(TComponent* component);
  // Withdraws what FreeNotification(component) asked. The link goes once neither asks any more,
  // so two references between the same pair are each dropped on their own.
  void RemoveFreeNotification(TComponent* component);

  // The streaming's view of the tree: the controls layer places children in their parents here.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}
  // The components written inside this one; by default, when this is the root, the owned
  // components without a parent component.
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);

  // Called once after the component was read from a form description; clears csLoading.
  virtual void Loaded();
  virtual void Notification(TComponent* AComponent, TOperation operation);

 protected:
  // Raises EComponentError when `newName` is taken by another of this owner's components.
  virtual void ValidateRename(TComponent* AComponent, const std::string& curName, const std::string& newName);
  void Updating() { FComponentState.Include(csUpdating); }
  void Updated() { FComponentState.Exclude(csUpdating); }

 private:
  friend class TFormLoader;
  friend class TFormWriter;

  static void DefineClass(TClassDefinition<TComponent>& c);

  // Points the owner's published field of this component's name at it (or at nothing).
  void SetReference(bool enable);
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void IndexName(TComponent* component);
  void UnindexName(TComponent* component);
  // One entry a linked peer, in the order made; the peer holds the mirror entry.
  struct TFreeLink {
    TComponent* Peer;
    bool PeerAsked;  // Peer is told of this one's end: FreeNotification(Peer) was called
    bool ThisAsked;  // this is told of Peer's end: Peer->FreeNotification(this) was called
  };

  // This end of the link with `component`; null when there is none.
  TFreeLink* FindLink(TComponent* component);
  void RemoveFreeNotifications();
  // Drops the link both ways without a notice.
  void Unlink(TComponent* component);
  void IncludeState(TComponentStateItem item) { FComponentState.Include(item); }
  void ExcludeState(TComponentStateItem item) { FComponentState.Exclude(item); }

  TComponent* FOwner = nullptr;
  std::string FName;
  std::intptr_t FTag = 0;
  std::vector<TComponent*> FComponents;
  // The named ones among FComponents, by upper-cased name: names are unique within an owner.
  std::unordered_map<std::string, TComponent*> FNames;
  std::vector<TFreeLink> FFreeNotifies;
  TComponentState FComponentState;
};
