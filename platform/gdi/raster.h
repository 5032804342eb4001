// Painting through a context: every pixel a drawing call touches goes through here, so clipping,
// raster operations, brush patterns and the drawn bounds are handled in one place. Coordinates are
// target coordinates (see device_context.h).
#pragma once

#include <cstdint>

#include "platform/gdi/device_context.h"

namespace gdi {

// How a painted colour P combines with the pixel D under it: a truth table over (P, D).
class PixelOp {
 public:
  static PixelOp Copy() { return PixelOp(0b1100); }
  static PixelOp Invert() { return PixelOp(0b0101); }
  static PixelOp FromRop2(int rop2) { return PixelOp(static_cast<std::uint8_t>((rop2 - 1) & 0xF)); }
  // For raster operations of three operands that do not read the source.
  static PixelOp FromRop3(DWORD rop);

  bool IsCopy() const { return table_ == 0b1100; }
  bool IsNop() const { return table_ == 0b1010; }
  std::uint32_t Apply(std::uint32_t p, std::uint32_t d) const {
    std::uint32_t r = 0;
    if (table_ & 1) r |= ~p & ~d;
    if (table_ & 2) r |= ~p & d;
    if (table_ & 4) r |= p & ~d;
    if (table_ & 8) r |= p & d;
    return r & 0xFFFFFF;
  }

 private:
  explicit PixelOp(std::uint8_t table) : table_(table) {}
  std::uint8_t table_;
};

// Applies a raster operation of three operands (pattern, source, destination).
std::uint32_t ApplyRop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d);
inline std::uint8_t Rop3Code(DWORD rop) {
  return static_cast<std::uint8_t>((rop >> 16) & 0xFF);
}
bool Rop3UsesSource(DWORD rop);
bool Rop3UsesPattern(DWORD rop);

// A brush as seen from one context: hatch background, colours of a monochrome pattern, brush origin.
class BrushSampler {
 public:
  BrushSampler(DeviceContext& dc, const BrushImpl* brush);
  static BrushSampler Solid(std::uint32_t pixel);

  bool Paints() const { return brush_ != nullptr || solidOnly_; }
  bool IsSolid() const { return solidOnly_; }
  std::uint32_t SolidPixel() const { return solid_; }
  // The colour at a target pixel; false where the brush leaves the pixel alone.
  bool At(int x, int y, std::uint32_t& out) const;
  // Paints the n pixels of target row y from x on, as At and `op` would one by one; the brush's
  // row is looked up once and its columns stepped through.
  void PaintSpan(std::uint32_t* row, int x, int y, int n, PixelOp op) const;

 private:
  BrushSampler() = default;
  const BrushImpl* brush_ = nullptr;
  bool solidOnly_ = false;
  std::uint32_t solid_ = 0;
  std::uint32_t back_ = 0;
  bool opaque_ = true;
  std::uint32_t fore_ = 0;  // a monochrome pattern's black pixels
  POINT origin_;            // target position of the pattern's (0, 0)
};

std::uint32_t PenPixel(const DeviceContext& dc, const PenImpl* pen);

// Fills n pixels; blocks of a fixed size let the compiler vectorise the stores.
inline void FillPixels(std::uint32_t* p, int n, std::uint32_t v) {
  constexpr int kBlock = 16;
  for (; n >= kBlock; n -= kBlock, p += kBlock) {
    for (int i = 0; i < kBlock; ++i) p[i] = v;
  }
  for (int i = 0; i < n; ++i) p[i] = v;
}

// Calls f(part) for each part of `target` inside the clip, and records the parts as drawn.
template <class F>
void ForEachClipped(DeviceContext& dc, const RECT& target, F&& f) {
  if (target.right <= target.left || target.bottom <= target.top || !dc.Target()) return;
  for (const RECT& c : dc.Clip().Rects()) {
    if (c.top >= target.bottom) break;
    RECT part{std::max(c.left, target.left), std::max(c.top, target.top), std::min(c.right, target.right),
              std::min(c.bottom, target.bottom)};
    if (part.right <= part.left || part.bottom <= part.top) continue;
    dc.NoteDrawn(part);
    f(part);
  }
}

void FillTargetRect(DeviceContext& dc, const RECT& target, const BrushSampler& brush, PixelOp op);
void PlotTarget(DeviceContext& dc, int x, int y, std::uint32_t pixel, PixelOp op);
bool TargetVisible(DeviceContext& dc, int x, int y);

}  // namespace gdi
