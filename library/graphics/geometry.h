// Points, sizes and rectangles of the class library, convertible to and from the platform's
// POINT, SIZE and RECT. A rectangle holds its left and top edges, not its right and bottom ones.
#pragma once

#include "platform/api/win_types.h"

// The conversions to and from POINT are implicit, so points pass straight into platform calls and
// back without casts; TSize and TRect do the same with SIZE and RECT.
struct TPoint {
  int X = 0;
  int Y = 0;

  constexpr TPoint() = default;
  constexpr TPoint(int x, int y) : X(x), Y(y) {}
  constexpr TPoint(const POINT& p) : X(p.x), Y(p.y) {}
  constexpr operator POINT() const { return POINT{X, Y}; }
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;

  constexpr TSize() = default;
  constexpr TSize(int width, int height) : cx(width), cy(height) {}
  constexpr TSize(const SIZE& s) : cx(s.cx), cy(s.cy) {}
  constexpr operator SIZE() const { return SIZE{cx, cy}; }
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr TRect() = default;
  constexpr TRect(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
  // bottomRight is the first point outside the rectangle, not its last pixel.
  constexpr TRect(TPoint topLeft, TPoint bottomRight)
      : Left(topLeft.X), Top(topLeft.Y), Right(bottomRight.X), Bottom(bottomRight.Y) {}
  constexpr TRect(const RECT& r) : Left(r.left), Top(r.top), Right(r.right), Bottom(r.bottom) {}
  constexpr operator RECT() const { return RECT{Left, Top, Right, Bottom}; }

  // Negative when the edges are reversed; nothing here reorders them.
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  // Reversed edges count as empty too, and Contains is then false for every point.
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Rect(0, 0, 10, 10) contains (9, 9) but not (10, 9), so rectangles sharing an edge never both
  // claim a point.
  constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int x, int y) {
  return {x, y};
}
constexpr TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}
// Takes a size where Rect takes edges: Bounds(10, 20, 30, 40) has Right 40 and Bottom 60.
constexpr TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}
