// Saturating coordinate arithmetic: far-out arguments stay far out instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/api/win_types.h"

namespace gdi {

// Far beyond any surface, and small enough that sums and differences of two stay in range.
inline constexpr std::int64_t kCoordLimit = std::int64_t{1} << 29;

inline LONG ClampCoord(std::int64_t v) {
  return static_cast<LONG>(std::clamp(v, -kCoordLimit, kCoordLimit));
}
inline LONG AddCoord(std::int64_t a, std::int64_t b) {
  return ClampCoord(a + b);
}

inline bool RectEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

inline RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return RectEmpty(r) ? RECT{} : r;
}

inline RECT UnionRects(const RECT& a, const RECT& b) {
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Puts left <= right and top <= bottom; clamps every side.
inline RECT NormalizedRect(const RECT& r) {
  RECT n{ClampCoord(r.left), ClampCoord(r.top), ClampCoord(r.right), ClampCoord(r.bottom)};
  if (n.left > n.right) std::swap(n.left, n.right);
  if (n.top > n.bottom) std::swap(n.top, n.bottom);
  return n;
}

inline RECT OffsetRectBy(const RECT& r, int dx, int dy) {
  return RECT{AddCoord(r.left, dx), AddCoord(r.top, dy), AddCoord(r.right, dx), AddCoord(r.bottom, dy)};
}

}  // namespace gdi
