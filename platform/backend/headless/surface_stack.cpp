#include "platform/backend/headless/surface_stack.h"

#include <algorithm>

namespace backend {

void SurfaceStack::Add(SurfaceId id, SurfaceId owner, bool topmost) {
  entries_.push_back({id, Find(owner) ? owner : kNoSurface, topmost, nextStamp_++});
}

void SurfaceStack::Remove(SurfaceId id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  for (Entry& e : entries_) {
    if (e.owner == id) e.owner = kNoSurface;
  }
}

void SurfaceStack::Raise(SurfaceId id) {
  // Owners first, so that each link of the chain ends up the newest among its siblings.
  std::vector<Entry*> chain;
  for (Entry* e = Find(id); e && chain.size() <= entries_.size(); e = Find(e->owner)) chain.push_back(e);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->stamp = nextStamp_++;
}

void SurfaceStack::SetOwner(SurfaceId id, SurfaceId owner) {
  Entry* e = Find(id);
  if (!e) return;
  for (const Entry* p = Find(owner); p; p = Find(p->owner)) {
    if (p->id == id) return;
  }
  e->owner = Find(owner) ? owner : kNoSurface;
}

std::vector<SurfaceId> SurfaceStack::BottomToTop() const {
  std::vector<SurfaceId> out;
  out.reserve(entries_.size());
  for (bool topBand : {false, true}) {
    for (const Entry* root : ChildrenByStamp(kNoSurface, topBand)) AppendGroup(*root, topBand, out);
  }
  return out;
}

const SurfaceStack::Entry* SurfaceStack::Find(SurfaceId id) const {
  if (id == kNoSurface) return nullptr;
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

SurfaceStack::Entry* SurfaceStack::Find(SurfaceId id) {
  return const_cast<Entry*>(static_cast<const SurfaceStack*>(this)->Find(id));
}

bool SurfaceStack::InTopBand(const Entry& e) const {
  // Owners are added before what they own and SetOwner makes no cycle, so the chain ends.
  for (const Entry* p = &e; p; p = Find(p->owner)) {
    if (p->topmost) return true;
  }
  return false;
}

void SurfaceStack::AppendGroup(const Entry& root, bool topBand, std::vector<SurfaceId>& out) const {
  out.push_back(root.id);
  for (const Entry* child : ChildrenByStamp(root.id, topBand)) AppendGroup(*child, topBand, out);
}

// The roots of a band (owner == kNoSurface) are the surfaces whose owner is absent or in the other band.
std::vector<const SurfaceStack::Entry*> SurfaceStack::ChildrenByStamp(SurfaceId owner, bool topBand) const {
  std::vector<const Entry*> children;
  for (const Entry& e : entries_) {
    if (InTopBand(e) != topBand) continue;
    const Entry* o = Find(e.owner);
    const bool root = !o || InTopBand(*o) != topBand;
    if (owner == kNoSurface ? root : (!root && e.owner == owner)) children.push_back(&e);
  }
  std::sort(children.begin(), children.end(), [](const Entry* a, const Entry* b) { return a->stamp < b->stamp; });
  return children;
}

}  // namespace backend
