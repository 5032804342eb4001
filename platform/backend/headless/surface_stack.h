// Stacking order of top-level surfaces: a topmost band above the normal one, and every owned
// surface above its owner. Raising a surface brings its owner's group to the top of the band.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/backend.h"

namespace backend {

class SurfaceStack {
 public:
  // A new surface starts at the top of its band.
  void Add(SurfaceId id, SurfaceId owner, bool topmost);
  // Surfaces it owned stay where they are, as unowned ones.
  void Remove(SurfaceId id);
  void Raise(SurfaceId id);
  // Ignored when it would make the surface its own owner, through any chain.
  void SetOwner(SurfaceId id, SurfaceId owner);
  std::vector<SurfaceId> BottomToTop() const;

 private:
  struct Entry {
    SurfaceId id;
    SurfaceId owner;
    bool topmost;
    std::uint64_t stamp;
  };
  const Entry* Find(SurfaceId id) const;
  Entry* Find(SurfaceId id);
  // An owned surface shares the topmost band of its owner.
  bool InTopBand(const Entry& e) const;
  void AppendGroup(const Entry& root, bool topBand, std::vector<SurfaceId>& out) const;
  std::vector<const Entry*> ChildrenByStamp(SurfaceId owner, bool topBand) const;

  std::vector<Entry> entries_;
  std::uint64_t nextStamp_ = 1;
};

}  // namespace backend
