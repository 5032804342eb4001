// A set of pixels as non-overlapping rectangles, kept in y-x bands. Used for clipping and for the
// update regions of windows.
#pragma once

#include <vector>

#include "platform/api/win_types.h"

namespace gdi {

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r);

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }
  RECT Bounds() const;  // empty RECT when empty
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& r) const;

  void Clear() { rects_.clear(); }
  void Union(const Region& other);
  void Union(const RECT& r);
  void Intersect(const Region& other);
  void Intersect(const RECT& r);
  void Subtract(const Region& other);
  void Subtract(const RECT& r);
  void Xor(const Region& other);
  void Offset(int dx, int dy);

  friend bool operator==(const Region& a, const Region& b);

 private:
  // For a region of at most one rectangle.
  void IntersectSingle(const RECT& r);

  std::vector<RECT> rects_;
};

}  // namespace gdi
