// Regions in canonical y-x banded form: bands are maximal runs of rows with the same x spans,
// spans inside a band are sorted and never touch. Every operation rebuilds that form, so two
// regions covering the same pixels hold the same rectangles and compare equal.
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace gdi {

namespace {

bool Encloses(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Half-open: right is the first column outside.
struct Span {
  int left;
  int right;
  friend bool operator==(const Span&, const Span&) = default;
};

struct Band {
  int top;
  int bottom;
  std::vector<Span> spans;
};

// Rectangles of one band must be adjacent in the list and share top and bottom, since only the
// last band is compared and its bottom comes from its first rectangle.
std::vector<Band> ToBands(const std::vector<RECT>& rects) {
  std::vector<Band> bands;
  for (const RECT& r : rects) {
    if (bands.empty() || bands.back().top != r.top) bands.push_back(Band{r.top, r.bottom, {}});
    bands.back().spans.push_back(Span{r.left, r.right});
  }
  return bands;
}

// The spans of the band covering rows [top, bottom), which lie inside one band or none.
const std::vector<Span>* SpansAt(const std::vector<Band>& bands, std::size_t& cursor, int top) {
  while (cursor < bands.size() && bands[cursor].bottom <= top) ++cursor;
  // The cursor only moves forward, so callers must ask for rows in ascending order; a gap between
  // bands gives null.
  if (cursor < bands.size() && bands[cursor].top <= top) return &bands[cursor].spans;
  return nullptr;
}

// The operation must give false for (false, false), or a span would still be open after the last
// edge and be lost.
template <class Op>
std::vector<Span> CombineSpans(const std::vector<Span>* a, const std::vector<Span>* b, Op op) {
  static const std::vector<Span> kNone;
  const std::vector<Span>& sa = a ? *a : kNone;
  const std::vector<Span>& sb = b ? *b : kNone;
  // Sweep the edges of both lists in x order, tracking whether each side is inside.
  std::vector<std::pair<int, int>> edges;  // x, which side toggles (0 = a, 1 = b)
  edges.reserve(2 * (sa.size() + sb.size()));
  for (const Span& s : sa) edges.insert(edges.end(), {{s.left, 0}, {s.right, 0}});
  for (const Span& s : sb) edges.insert(edges.end(), {{s.left, 1}, {s.right, 1}});
  std::sort(edges.begin(), edges.end());
  std::vector<Span> out;
  bool in[2] = {false, false};
  bool inside = false;
  int start = 0;
  for (std::size_t i = 0; i < edges.size();) {
    const int x = edges[i].first;
    // Every edge at the same x is toggled before the operation is asked. For the union of [0, 5)
    // and [5, 9), one side closes and the other opens at 5, so the result stays inside and comes
    // out as the single span [0, 9).
    for (; i < edges.size() && edges[i].first == x; ++i) in[edges[i].second] = !in[edges[i].second];
    const bool now = op(in[0], in[1]);
    if (now && !inside) {
      start = x;
    } else if (!now && inside) {
      out.push_back(Span{start, x});
    }
    inside = now;
  }
  return out;
}

// Cuts both regions at every band edge of either, so that each strip has constant spans on both
// sides, then combines strip by strip. Rows 0 to 10 and 5 to 15 give the strips 0-5, 5-10 and
// 10-15.
template <class Op>
std::vector<RECT> Combine(const std::vector<RECT>& a, const std::vector<RECT>& b, Op op) {
  const std::vector<Band> ba = ToBands(a);
  const std::vector<Band> bb = ToBands(b);
  std::vector<int> ys;
  ys.reserve(2 * (ba.size() + bb.size()));
  for (const Band& band : ba) ys.insert(ys.end(), {band.top, band.bottom});
  for (const Band& band : bb) ys.insert(ys.end(), {band.top, band.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<Band> out;
  std::size_t ca = 0;
  std::size_t cb = 0;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const int top = ys[i];
    const int bottom = ys[i + 1];
    std::vector<Span> spans = CombineSpans(SpansAt(ba, ca, top), SpansAt(bb, cb, top), op);
    if (spans.empty()) continue;
    // Joins a strip to the one above when they touch and have equal spans. Without this the cuts
    // would remain as extra bands, and equality and the rectangle count would depend on how a
    // region was built.
    if (!out.empty() && out.back().bottom == top && out.back().spans == spans) {
      out.back().bottom = bottom;
    } else {
      out.push_back(Band{top, bottom, std::move(spans)});
    }
  }
  std::vector<RECT> rects;
  for (const Band& band : out) {
    for (const Span& s : band.spans) rects.push_back(RECT{s.left, band.top, s.right, band.bottom});
  }
  return rects;
}

// The sum is formed in 64 bits, as adding in 32 bits could overflow before the clamp.
LONG ShiftClamped(LONG v, int d) {
  const std::int64_t r = static_cast<std::int64_t>(v) + d;
  return static_cast<LONG>(std::clamp<std::int64_t>(r, INT_MIN, INT_MAX));
}

}  // namespace

// A rectangle without area is dropped, so an empty region has no rectangles at all.
Region::Region(const RECT& r) {
  if (r.right > r.left && r.bottom > r.top) rects_.push_back(r);
}

RECT Region::Bounds() const {
  if (rects_.empty()) return RECT{};
  RECT b = rects_.front();
  for (const RECT& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.right = std::max(b.right, r.right);
  }
  // The bands are sorted by y, so the first rectangle gives the top and the last one the bottom;
  // only left and right need the scan.
  b.bottom = rects_.back().bottom;
  return b;
}

bool Region::Contains(int x, int y) const {
  for (const RECT& r : rects_) {
    // Later rectangles start at this row or lower, so none of them can hold the point.
    if (r.top > y) break;
    if (y < r.bottom && x >= r.left && x < r.right) return true;
  }
  return false;
}

bool Region::Intersects(const RECT& q) const {
  // An empty query is refused first, because one lying inside a rectangle would pass the overlap
  // test below.
  if (q.right <= q.left || q.bottom <= q.top) return false;
  for (const RECT& r : rects_) {
    if (r.top >= q.bottom) break;
    if (r.bottom > q.top && r.left < q.right && r.right > q.left) return true;
  }
  return false;
}

// Update regions take the same rectangle again and again (a whole client area invalidated on
// every change): a rectangle already inside one band, or one that covers all there is, needs no bands.
void Region::Union(const Region& other) {
  if (other.rects_.empty()) return;
  if (other.rects_.size() == 1) {
    const RECT& q = other.rects_.front();
    for (const RECT& r : rects_) {
      if (r.top > q.top) break;
      if (Encloses(r, q)) return;
    }
    if (rects_.empty() || (rects_.size() == 1 && Encloses(q, rects_.front()))) {
      rects_ = other.rects_;
      return;
    }
  }
  rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a || b; });
}
void Region::Union(const RECT& r) {
  Union(Region(r));
}

void Region::Intersect(const Region& other) {
  if (other.rects_.size() <= 1 && rects_.size() <= 1) {
    IntersectSingle(other.rects_.empty() ? RECT{} : other.rects_.front());
    return;
  }
  rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a && b; });
}
void Region::Intersect(const RECT& r) {
  if (rects_.size() <= 1) {
    IntersectSingle(r);
    return;
  }
  Intersect(Region(r));
}

// Clips are mostly one rectangle each, and so is the intersection of two: no bands to build.
void Region::IntersectSingle(const RECT& r) {
  if (rects_.empty()) return;
  RECT& a = rects_.front();
  a = RECT{std::max(a.left, r.left), std::max(a.top, r.top), std::min(a.right, r.right), std::min(a.bottom, r.bottom)};
  if (a.right <= a.left || a.bottom <= a.top) rects_.clear();
}

void Region::Subtract(const Region& other) {
  rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a && !b; });
}
void Region::Subtract(const RECT& r) {
  Subtract(Region(r));
}

void Region::Xor(const Region& other) {
  rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a != b; });
}

// A plain shift keeps the banded form, so the rectangles can be moved in place unless an edge was
// clamped.
void Region::Offset(int dx, int dy) {
  bool clamped = false;
  for (RECT& r : rects_) {
    const RECT moved{ShiftClamped(r.left, dx), ShiftClamped(r.top, dy), ShiftClamped(r.right, dx),
                     ShiftClamped(r.bottom, dy)};
    clamped |= moved.left != std::int64_t{r.left} + dx || moved.right != std::int64_t{r.right} + dx ||
               moved.top != std::int64_t{r.top} + dy || moved.bottom != std::int64_t{r.bottom} + dy;
    r = moved;
  }
  if (!clamped) return;
  // Clamping at the ends of the integer range flattens or merges rectangles: rebuild the bands.
  std::erase_if(rects_, [](const RECT& r) { return r.right <= r.left || r.bottom <= r.top; });
  // The union with nothing keeps the pixels but sends the list through Combine, which joins
  // neighbouring bands that have become alike.
  Union(Region());
}

bool operator==(const Region& a, const Region& b) {
  return a.rects_ == b.rects_;
}

}  // namespace gdi
