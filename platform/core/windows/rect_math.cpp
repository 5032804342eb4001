// Rectangle helpers of the windowing API.
#include <algorithm>

#include "platform/core/win_api.h"

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) {
  return SetRect(r, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* r) {
  // Null and inverted rectangles count as empty, as do those with zero width or height.
  return !r || r->right <= r->left || r->bottom <= r->top;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  // Two null pointers are not equal, and empty rectangles with different coordinates differ.
  return a && b && *a == *b;
}

BOOL PtInRect(const RECT* r, POINT pt) {
  // Right and bottom edges lie outside, so adjacent rectangles share no point: {0,0,10,10} holds
  // (9,9) but not (10,9).
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx, r->right += dx, r->top += dy, r->bottom += dy;
  return TRUE;
}

BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  // Negative amounts shrink without a limit: {0,0,10,10} by -6 becomes {6,6,4,4}, which
  // IsRectEmpty reports as empty.
  r->left -= dx, r->right += dx, r->top -= dy, r->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Built in a local, so `dst` may be the same rectangle as `a` or `b`. Rectangles that merely
  // touch give zero width or height and count as not intersecting.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = RECT{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // An empty input is left out instead of stretching the result to its coordinates.
  if (IsRectEmpty(a)) {
    *dst = IsRectEmpty(b) ? RECT{} : *b;
  } else if (IsRectEmpty(b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(dst);
}

// Only a cut that leaves a rectangle changes `a`: b must span a fully along one side.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r = *a;
  RECT cut;
  if (IntersectRect(&cut, a, b)) {
    // With a = {0,0,10,10}, b = {0,0,10,4} spans x at the top edge and leaves {0,4,10,10}. b =
    // {0,3,10,6} touches neither the top nor the bottom edge, so no branch applies and `a` is
    // kept.
    const bool spansX = cut.left == a->left && cut.right == a->right;
    const bool spansY = cut.top == a->top && cut.bottom == a->bottom;
    if (spansX && spansY) {
      r = RECT{};
    } else if (spansX && cut.top == a->top) {
      r.top = cut.bottom;
    } else if (spansX && cut.bottom == a->bottom) {
      r.bottom = cut.top;
    } else if (spansY && cut.left == a->left) {
      r.left = cut.right;
    } else if (spansY && cut.right == a->right) {
      r.right = cut.left;
    }
  }
  *dst = r;
  return !IsRectEmpty(dst);
}
