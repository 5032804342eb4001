// The links of FreeNotification. Each end keeps an entry for the other with what each side asked;
// a component that goes tells every peer it is linked with, whoever asked. Entries are searched
// from the end of the shorter list: links are mostly undone in the reverse order of their making,
// and one component may be linked with thousands (a popup menu that many controls share).
#include <algorithm>

#include "library/classes/component.h"

TComponent::TFreeLink* TComponent::FindLink(TComponent* component) {
  const auto found = std::find_if(FFreeNotifies.rbegin(), FFreeNotifies.rend(),
                                  [component](const TFreeLink& link) { return link.Peer == component; });
  return found == FFreeNotifies.rend() ? nullptr : &*found;
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  FComponentState.Include(csFreeNotification);
  // Both ends hold the link or neither does, so the shorter list tells whether there is one.
  const bool linked = FFreeNotifies.size() <= component->FFreeNotifies.size() ? FindLink(component) != nullptr
                                                                              : component->FindLink(this) != nullptr;
  if (!linked) {
    FFreeNotifies.push_back(TFreeLink{component, true, false});
    component->FFreeNotifies.push_back(TFreeLink{this, false, true});
    return;
  }
  FindLink(component)->PeerAsked = true;
  component->FindLink(this)->ThisAsked = true;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  TFreeLink* mine = FFreeNotifies.size() <= component->FFreeNotifies.size() ? FindLink(component) : nullptr;
  TFreeLink* theirs = mine ? nullptr : component->FindLink(this);
  if (!mine && !theirs) return;
  if (!mine) mine = FindLink(component);
  if (!theirs) theirs = component->FindLink(this);
  mine->PeerAsked = false;
  theirs->ThisAsked = false;
  if (!mine->ThisAsked) Unlink(component);
}

void TComponent::Unlink(TComponent* component) {
  const auto drop = [](std::vector<TFreeLink>& list, const TComponent* peer) {
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [peer](const TFreeLink& link) { return link.Peer == peer; });
    if (found != list.rend()) list.erase(std::prev(found.base()));
  };
  drop(FFreeNotifies, component);
  drop(component->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotifications() {
  // Unlinked before the call, so an override that forgets the inherited handling cannot loop.
  while (!FFreeNotifies.empty()) {
    TComponent* peer = FFreeNotifies.back().Peer;
    Unlink(peer);
    peer->Notification(this, opRemove);
  }
}
