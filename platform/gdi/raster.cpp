/*
 * Turns brushes, pens and raster operations into pixels of a context's target. A BrushSampler
 * copies the context's colours, background mode and brush origin when it is built, so later
 * changes to the context do not reach it. FillTargetRect cuts a rectangle into its clipped parts
 * and has the sampler paint them row by row, while PlotTarget tests and writes a single pixel.
 * Raster operations are truth tables: operand bits form an index, and the table bit at that index
 * is the result.
 */
#include "platform/gdi/raster.h"

#include <algorithm>

namespace gdi {

namespace {

// 8 x 8 hatch patterns, one byte a row, most significant bit leftmost.
constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal: top-left to bottom-right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// The % operator keeps the sign of v, which is negative left of or above the brush origin: -3 with
// n = 8 gives -3, then 5.
int Wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

}  // namespace

// Bit i of the code is the result for P = i & 4, S = i & 2, D = i & 1, applied to all 32 bit
// positions at once. Code 0xCC has bits 2, 3, 6 and 7, the cases with S set, and so copies the
// source. The final mask clears the top byte that the complements fill.
std::uint32_t ApplyRop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(code & (1u << i))) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r & 0xFFFFFF;
}

bool Rop3UsesSource(DWORD rop) {
  const std::uint8_t c = Rop3Code(rop);
  // Compares each entry with S = 1 to its partner with S = 0; 0x33 keeps the S = 0 positions. For
  // 0xCC this is 0x33 against 0, so the source matters; for 0xF0 both sides are 0x30.
  return ((c >> 2) & 0x33) != (c & 0x33);
}

bool Rop3UsesPattern(DWORD rop) {
  const std::uint8_t c = Rop3Code(rop);
  // The high half of the table is P = 1, the low half P = 0; equal halves, as in 0x55, mean the
  // pattern has no effect.
  return ((c >> 4) & 0x0F) != (c & 0x0F);
}

PixelOp PixelOp::FromRop3(DWORD rop) {
  // With the source taken as zero, table index (P, D) reads rop3 bit (P, 0, D).
  const std::uint8_t c = Rop3Code(rop);
  std::uint8_t t = 0;
  for (int pd = 0; pd < 4; ++pd) {
    const int p = pd >> 1;
    const int d = pd & 1;
    // Code 0x5A has bits 1, 3, 4 and 6. Bits 0, 1, 4 and 5 are consulted, of which 1 and 4 are
    // set, giving 0b0110: P xor D.
    if (c & (1u << (p * 4 + d))) t |= static_cast<std::uint8_t>(1u << pd);
  }
  return PixelOp(t);
}

BrushSampler::BrushSampler(DeviceContext& dc, const BrushImpl* brush) {
  // Leaves brush_ null and solidOnly_ false, which makes Paints() false.
  if (!brush || brush->kind == BrushKind::Null) return;
  const DcState& s = dc.State();
  if (brush->kind == BrushKind::Solid || brush->kind == BrushKind::DcColor) {
    solidOnly_ = true;
    solid_ = PixelFromColor(brush->kind == BrushKind::DcColor ? s.dcBrushColor : brush->color);
    return;
  }
  // Only the pointer is kept, so the brush must outlive the sampler.
  brush_ = brush;
  solid_ = PixelFromColor(brush->color);
  back_ = PixelFromColor(s.bkColor);
  fore_ = PixelFromColor(s.textColor);
  // The background mode affects the gaps of a hatch only; a pattern covers every pixel.
  opaque_ = s.bkMode == OPAQUE || brush->kind == BrushKind::Pattern;
  const POINT o = dc.DeviceOffset();
  origin_ = POINT{o.x + s.brushOrg.x, o.y + s.brushOrg.y};
}

BrushSampler BrushSampler::Solid(std::uint32_t pixel) {
  BrushSampler b;
  b.solidOnly_ = true;
  b.solid_ = pixel;
  return b;
}

bool BrushSampler::At(int x, int y, std::uint32_t& out) const {
  if (solidOnly_) {
    out = solid_;
    return true;
  }
  if (!brush_) return false;
  if (brush_->kind == BrushKind::Hatched) {
    const std::uint8_t row = kHatches[brush_->hatch][Wrap(y - origin_.y, 8)];
    if (row & (0x80 >> Wrap(x - origin_.x, 8))) {
      out = solid_;
      return true;
    }
    // The background colour is written to out even when the result is false, so callers must test
    // the result first.
    out = back_;
    return opaque_;
  }
  const PixelBuffer& p = brush_->pattern;
  if (p.Width() == 0 || p.Height() == 0) return false;
  const std::uint32_t v = p.At(Wrap(x - origin_.x, p.Width()), Wrap(y - origin_.y, p.Height()));
  out = brush_->monochromePattern ? (v ? back_ : fore_) : v;
  return true;
}

// Here row already points at pixel x, not at the start of the row; x and y serve only to find the
// place in the pattern.
void BrushSampler::PaintSpan(std::uint32_t* row, int x, int y, int n, PixelOp op) const {
  const auto paint = [op](std::uint32_t& d, std::uint32_t p) { d = op.IsCopy() ? p : op.Apply(p, d); };
  if (solidOnly_) {
    for (int i = 0; i < n; ++i) paint(row[i], solid_);
    return;
  }
  if (!brush_) return;
  if (brush_->kind == BrushKind::Hatched) {
    const std::uint8_t bits = kHatches[brush_->hatch][Wrap(y - origin_.y, 8)];
    for (int i = 0, column = Wrap(x - origin_.x, 8); i < n; ++i, column = (column + 1) & 7) {
      if (bits & (0x80 >> column)) {
        paint(row[i], solid_);
      } else if (opaque_) {
        paint(row[i], back_);
      }
    }
    return;
  }
  const PixelBuffer& p = brush_->pattern;
  if (p.Width() == 0 || p.Height() == 0) return;
  const std::uint32_t* pattern = p.Row(Wrap(y - origin_.y, p.Height()));
  const int width = p.Width();
  for (int i = 0, column = Wrap(x - origin_.x, width); i < n; ++i) {
    const std::uint32_t v = pattern[column];
    paint(row[i], brush_->monochromePattern ? (v ? back_ : fore_) : v);
    if (++column == width) column = 0;
  }
}

std::uint32_t PenPixel(const DeviceContext& dc, const PenImpl* pen) {
  return PixelFromColor(pen->dcColor ? dc.State().dcPenColor : pen->color);
}

void FillTargetRect(DeviceContext& dc, const RECT& target, const BrushSampler& brush, PixelOp op) {
  // Leaving before ForEachClipped also keeps the area from being recorded as drawn.
  if (!brush.Paints() || op.IsNop()) return;
  // May be null; ForEachClipped then returns without calling the lambda that uses it.
  PixelBuffer* buf = dc.Target();
  const bool plain = brush.IsSolid() && op.IsCopy();
  // A local copy: the rows are uint32_t too, and a value read through a reference could alias them.
  const std::uint32_t solid = brush.SolidPixel();
  ForEachClipped(dc, target, [&, solid](const RECT& part) {
    const int n = part.right - part.left;
    for (int y = part.top; y < part.bottom; ++y) {
      std::uint32_t* row = buf->Row(y) + part.left;
      if (plain) {
        FillPixels(row, n, solid);
        continue;
      }
      brush.PaintSpan(row, part.left, y, n, op);
    }
  });
}

bool TargetVisible(DeviceContext& dc, int x, int y) {
  return dc.Target() && dc.Clip().Contains(x, y);
}

void PlotTarget(DeviceContext& dc, int x, int y, std::uint32_t pixel, PixelOp op) {
  // This test must come first, because Row does no bounds checking and the target may be null.
  if (!TargetVisible(dc, x, y)) return;
  std::uint32_t& d = dc.Target()->Row(y)[x];
  d = op.Apply(pixel, d);
  dc.NoteDrawn(RECT{x, y, x + 1, y + 1});
}

}  // namespace gdi
