// Copies between contexts: raster operations of three operands, stretching by nearest neighbour
// (opposite signs of the sizes mirror), and the two transparent copies.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

enum class BlitMode { Rop, Transparent, BrushCopy };

struct BlitRequest {
  RECT dst;  // logical, may run backwards (negative sizes)
  RECT src;  // logical in the source context
  BlitMode mode = BlitMode::Rop;
  DWORD rop = SRCCOPY;
  std::uint32_t key = 0;  // the transparent colour, as a pixel
};

bool IsMonochrome(DeviceContext& c) {
  // Monochrome is a property of the selected bitmap, so only a memory context can have it.
  return c.Kind() == DcKind::Memory && c.State().bitmap && c.State().bitmap->monochrome;
}

// The source pixels, copied first when source and destination share their pixels.
struct SourceView {
  // Points at the source buffer or at the snapshot below. A copied view would still point at the
  // snapshot of the first one, so a view should stay where it is built.
  const PixelBuffer* pixels = nullptr;
  POINT offset;  // target coordinates of pixels(0, 0)
  PixelBuffer snapshot;

  // Takes coordinates of the source target. False means that the source has no pixel there, and
  // the caller then leaves the destination pixel as it was.
  bool Get(std::int64_t x, std::int64_t y, std::uint32_t& out) const {
    x -= offset.x;
    y -= offset.y;
    if (x < 0 || y < 0 || x >= pixels->Width() || y >= pixels->Height()) return false;
    out = pixels->At(static_cast<int>(x), static_cast<int>(y));
    return true;
  }
};

bool RunBlit(DeviceContext& dst, DeviceContext* src, const BlitRequest& req) {
  // A raster operation that ignores the source, such as PATCOPY, may run without a source context;
  // the transparent modes need one.
  const bool usesSource = req.mode != BlitMode::Rop || Rop3UsesSource(req.rop);
  PixelBuffer* target = dst.Target();
  PixelBuffer* source = src ? src->Target() : nullptr;
  if (usesSource && !src) return false;
  if (!target) return true;  // a context that draws nowhere
  if (usesSource && !source) return false;

  RECT d = dst.LogicalToTarget(req.dst);
  // Directions are compared before the rectangles are normalized, which would lose them. If both
  // run backwards, the two flips cancel.
  const bool mirrorX = (d.right < d.left) != (req.src.right < req.src.left);
  const bool mirrorY = (d.bottom < d.top) != (req.src.bottom < req.src.top);
  d = NormalizedRect(d);
  const std::int64_t dw = d.right - d.left;
  const std::int64_t dh = d.bottom - d.top;
  if (dw == 0 || dh == 0) return true;

  SourceView view;
  RECT s{};
  std::int64_t sw = dw;
  std::int64_t sh = dh;
  if (usesSource) {
    s = NormalizedRect(src->LogicalToTarget(req.src));
    sw = s.right - s.left;
    sh = s.bottom - s.top;
    if (sw == 0 || sh == 0) return true;
    view.pixels = source;
    if (source == target) {
      // Reading and writing one buffer could pick up pixels already overwritten, so the source
      // part is copied first. Clipping it to the buffer keeps the row copies in bounds.
      const RECT keep = IntersectRects(s, RECT{0, 0, source->Width(), source->Height()});
      view.snapshot = PixelBuffer(keep.right - keep.left, keep.bottom - keep.top);
      for (int y = keep.top; y < keep.bottom; ++y) {
        std::copy_n(source->Row(y) + keep.left, keep.right - keep.left, view.snapshot.Row(y - keep.top));
      }
      view.pixels = &view.snapshot;
      // Lets Get go on using source coordinates: with keep.left = 10, source column 12 is read
      // from snapshot column 2.
      view.offset = POINT{keep.left, keep.top};
    }
  }

  const bool monoToColor = usesSource && IsMonochrome(*src) && !IsMonochrome(dst);
  const bool colorToMono = usesSource && !IsMonochrome(*src) && IsMonochrome(dst);
  const std::uint32_t dstText = PixelFromColor(dst.State().textColor);
  const std::uint32_t dstBack = PixelFromColor(dst.State().bkColor);
  const std::uint32_t srcBack = src ? PixelFromColor(src->State().bkColor) : 0;
  const bool usesPattern = req.mode == BlitMode::BrushCopy || (req.mode == BlitMode::Rop && Rop3UsesPattern(req.rop));
  const BrushSampler brush = usesPattern ? BrushSampler(dst, dst.State().brush) : BrushSampler::Solid(0);
  const std::uint8_t code = Rop3Code(req.rop);
  // Row copying is right only if each pixel goes over unchanged at the same scale, so stretching,
  // mirroring or colour conversion rules it out.
  const bool plainCopy = req.mode == BlitMode::Rop && req.rop == SRCCOPY && sw == dw && sh == dh && !mirrorX &&
                         !mirrorY && !monoToColor && !colorToMono;

  ForEachClipped(dst, d, [&](const RECT& part) {
    for (int y = part.top; y < part.bottom; ++y) {
      std::uint32_t* row = target->Row(y);
      std::int64_t v = y - d.top;
      // Counts from the far edge: in a height of 4, row 0 takes the place of row 3.
      if (mirrorY) v = dh - 1 - v;
      // Samples at the pixel centre in whole numbers. Stretching 2 rows to 4 reads rows 0, 0, 1,
      // 1; shrinking 4 rows to 2 reads rows 1 and 3.
      const std::int64_t sy = s.top + (2 * v + 1) * sh / (2 * dh);
      if (plainCopy) {
        // Same size, no conversion: copy the run that the source covers.
        const std::int64_t sy0 = s.top + (y - d.top);
        const std::int64_t srcRowY = sy0 - view.offset.y;
        if (srcRowY < 0 || srcRowY >= view.pixels->Height()) continue;
        // Added to a target column, this gives the column in the view. With s.left = -4, d.left =
        // 10 and no offset it is -14, so copying starts at x = 14 and columns 10 to 13 stay as
        // they were.
        const std::int64_t shift = s.left - d.left - view.offset.x;
        const std::int64_t x0 = std::max<std::int64_t>(part.left, -shift);
        // The end of the run is held to the last column the view has, in target coordinates.
        const std::int64_t x1 = std::min<std::int64_t>(part.right, view.pixels->Width() - shift);
        if (x1 > x0) {
          std::copy_n(view.pixels->Row(static_cast<int>(srcRowY)) + (x0 + shift), x1 - x0, row + x0);
        }
        continue;
      }
      for (int x = part.left; x < part.right; ++x) {
        std::uint32_t sp = 0;
        if (usesSource) {
          std::int64_t u = x - d.left;
          if (mirrorX) u = dw - 1 - u;
          const std::int64_t sx = s.left + (2 * u + 1) * sw / (2 * dw);
          if (!view.Get(sx, sy, sp)) continue;
          // A set pixel of a monochrome source takes the destination's background colour and a
          // clear one its text colour.
          if (monoToColor) sp = sp ? dstBack : dstText;
          // In the other direction, pixels in the source's background colour become white and the
          // rest black.
          if (colorToMono) sp = sp == srcBack ? 0xFFFFFF : 0;
        }
        std::uint32_t& out = row[x];
        switch (req.mode) {
          case BlitMode::Rop: {
            std::uint32_t pp = 0;
            // Where the brush yields no pixel, the destination stays as it is.
            if (usesPattern && !brush.At(x, y, pp)) continue;
            // The last argument is the present destination pixel, so it must be read before out is
            // overwritten.
            out = ApplyRop3(code, pp, sp, out);
            break;
          }
          case BlitMode::Transparent:
            // The key is compared after any monochrome conversion, so for such a source it has to
            // match a converted colour.
            if (sp != req.key) out = sp;
            break;
          case BlitMode::BrushCopy: {
            if (sp != req.key) {
              out = sp;
            } else {
              std::uint32_t pp;
              // Pixels in the key colour are replaced by the brush, or left alone where the brush
              // yields none.
              if (brush.At(x, y, pp)) out = pp;
            }
            break;
          }
        }
      }
    }
  });
  return true;
}

RECT SizedRect(int x, int y, int w, int h) {
  // A negative size gives a rectangle that runs backwards, which RunBlit reads as mirroring.
  return RECT{x, y, AddCoord(x, w), AddCoord(y, h)};
}

}  // namespace

}  // namespace gdi

using gdi::BlitMode;
using gdi::BlitRequest;
using gdi::DeviceContext;

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  // Equal sizes on both sides make the stretch one to one. A negative size runs both rectangles
  // backwards, so it does not mirror by itself.
  return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  DeviceContext* d = gdi::FindDC(dst);
  DeviceContext* s = gdi::FindDC(src);
  // A null source is let through for operations that need none; a non-null handle that finds no
  // context fails.
  if (!d || (src && !s)) return FALSE;
  BlitRequest req;
  req.dst = gdi::SizedRect(x, y, w, h);
  req.src = gdi::SizedRect(sx, sy, sw, sh);
  req.rop = rop;
  return gdi::RunBlit(*d, s, req) ? TRUE : FALSE;
}

BOOL BrushCopyBlt(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, COLORREF transparent) {
  DeviceContext* d = gdi::FindDC(dst);
  DeviceContext* s = gdi::FindDC(src);
  if (!d || !s || !dstRect || !srcRect) return FALSE;
  BlitRequest req;
  req.dst = *dstRect;
  req.src = *srcRect;
  req.mode = BlitMode::BrushCopy;
  // The mask drops the top byte of the COLORREF, leaving the three colour bytes to form the key.
  req.key = gdi::PixelFromColor(transparent & 0xFFFFFF);
  return gdi::RunBlit(*d, s, req) ? TRUE : FALSE;
}

BOOL TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                    COLORREF transparent) {
  DeviceContext* d = gdi::FindDC(dst);
  DeviceContext* s = gdi::FindDC(src);
  // Negative sizes are refused here, whereas StretchBlt takes them as mirroring.
  if (!d || !s || w < 0 || h < 0 || sw < 0 || sh < 0) return FALSE;
  BlitRequest req;
  req.dst = gdi::SizedRect(x, y, w, h);
  req.src = gdi::SizedRect(sx, sy, sw, sh);
  req.mode = BlitMode::Transparent;
  req.key = gdi::PixelFromColor(transparent & 0xFFFFFF);
  return gdi::RunBlit(*d, s, req) ? TRUE : FALSE;
}
