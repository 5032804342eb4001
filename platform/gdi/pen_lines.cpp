// Lines step along their major axis with the minor coordinate rounded to the nearest pixel, as
// Bresenham's algorithm does. Only the steps that can reach the clip are visited, so lines with
// far-away ends cost no more than the visible part.
#include "platform/gdi/pen_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

// A multiple of every dash pattern's length.
constexpr int kPhaseCycle = 616;

struct DashPattern {
  const bool* bits;
  int length;
};

DashPattern PatternOf(int style) {
  static constexpr bool kDot[] = {true, false};
  static constexpr bool kDash[] = {true, true, true, true, true, true, false, false};
  static constexpr bool kDashDot[] = {true, true, true, true, true, true, false, false, true, false, false};
  static constexpr bool kDashDotDot[] = {true,  true, true,  true,  true, true,  false,
                                         false, true, false, false, true, false, false};
  switch (style) {
    case PS_DOT:
      return {kDot, 2};
    case PS_DASH:
      return {kDash, 8};
    case PS_DASHDOT:
      return {kDashDot, 11};
    case PS_DASHDOTDOT:
      return {kDashDotDot, 14};
    default:
      return {nullptr, 0};
  }
}

// The step indices [first, last) along the major axis whose pixel lies in [lo, hi).
void StepRange(std::int64_t start, int dir, std::int64_t lo, std::int64_t hi, std::int64_t n, std::int64_t& first,
               std::int64_t& last) {
  if (dir > 0) {
    first = lo - start;
    last = hi - start;
  } else {
    first = start - hi + 1;
    last = start - lo + 1;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, n);
}

}  // namespace

bool PenIsStyled(const PenImpl* pen) {
  return pen->width <= 1 && PatternOf(pen->style).bits != nullptr;
}

void DrawPenLine(DeviceContext& dc, const PenImpl* pen, POINT a, POINT b, int& phase) {
  if (pen->style == PS_NULL || !dc.Target()) return;
  const std::int64_t dx = std::int64_t{b.x} - a.x;
  const std::int64_t dy = std::int64_t{b.y} - a.y;
  const std::int64_t adx = std::llabs(dx);
  const std::int64_t ady = std::llabs(dy);
  const std::int64_t n = std::max(adx, ady);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const int width = pen->width;
  const RECT clip = dc.Clip().Bounds();
  const int startPhase = phase;
  phase = static_cast<int>((startPhase + n) % kPhaseCycle);
  if (n == 0 || RectEmpty(clip)) return;

  std::int64_t first = 0;
  std::int64_t last = 0;
  if (xMajor) {
    StepRange(a.x, sx, std::int64_t{clip.left} - width, std::int64_t{clip.right} + width, n, first, last);
  } else {
    StepRange(a.y, sy, std::int64_t{clip.top} - width, std::int64_t{clip.bottom} + width, n, first, last);
  }
  auto pointAt = [&](std::int64_t i) {
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    const std::int64_t off = (2 * i * minor + major) / (2 * major);
    return xMajor ? POINT{static_cast<LONG>(a.x + i * sx), static_cast<LONG>(a.y + off * sy)}
                  : POINT{static_cast<LONG>(a.x + off * sx), static_cast<LONG>(a.y + i * sy)};
  };

  const std::uint32_t color = PenPixel(dc, pen);
  const PixelOp op = PixelOp::FromRop2(dc.State().rop2);

  if (width <= 1) {
    const DashPattern dash = PatternOf(pen->style);
    const bool opaqueGaps = dc.State().bkMode == OPAQUE;
    const std::uint32_t back = PixelFromColor(dc.State().bkColor);
    for (std::int64_t i = first; i < last; ++i) {
      const POINT p = pointAt(i);
      if (!dash.bits || dash.bits[(startPhase + i) % dash.length]) {
        PlotTarget(dc, p.x, p.y, color, op);
      } else if (opaqueGaps) {
        PlotTarget(dc, p.x, p.y, back, op);
      }
    }
    return;
  }

  // A wide pen is a square brush dragged along the line; each row of the union is filled once so
  // that inverting modes stay exact.
  const int before = width / 2;
  std::map<int, std::pair<int, int>> rows;
  for (std::int64_t i = first; i < last; ++i) {
    const POINT p = pointAt(i);
    for (int y = std::max<int>(p.y - before, clip.top); y < std::min<int>(p.y - before + width, clip.bottom); ++y) {
      auto [it, added] = rows.try_emplace(y, p.x - before, p.x - before + width);
      if (!added) {
        it->second.first = std::min<int>(it->second.first, p.x - before);
        it->second.second = std::max<int>(it->second.second, p.x - before + width);
      }
    }
  }
  const BrushSampler solid = BrushSampler::Solid(color);
  for (const auto& [y, span] : rows) FillTargetRect(dc, RECT{span.first, y, span.second, y + 1}, solid, op);
}

}  // namespace gdi
