#include "platform/gdi/text_render.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/raster.h"
#include "platform/text/utf8.h"

namespace gdi {

namespace {

// (s * a + d * (255 - a) + 127) / 255 for each channel, red and blue side by side in one word:
// for t up to 255 * 255 + 127, t / 255 == (t + 1 + (t >> 8)) >> 8, and no lane carries into the next.
std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a) {
  const unsigned na = 255 - a;
  std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x7F007F;
  std::uint32_t g = ((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * na + 0x7F;
  rb = ((rb + 0x010001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | (g << 8);
}

// Blends one row of coverage onto pixels. A function of its own, with everything in locals: the
// pixels are uint32_t and the coverage is bytes, either of which could otherwise alias the caller's
// variables and make the compiler reload them for every pixel.
void BlendRow(std::uint32_t* row, const std::uint8_t* coverage, int n, std::uint32_t color) {
  for (int i = 0; i < n; ++i) {
    const unsigned a = coverage[i];
    if (a == 255) {
      row[i] = color;
    } else if (a != 0) {
      row[i] = Blend(row[i], color, a);
    }
  }
}

void RenderGlyph(DeviceContext& dc, const text::Glyph& g, int x, int y, std::uint32_t color) {
  if (g.width <= 0 || g.height <= 0) return;
  PixelBuffer* buf = dc.Target();
  const std::uint8_t* coverage = g.coverage.data();
  const std::size_t pitch = static_cast<std::size_t>(g.pitch);
  ForEachClipped(dc, RECT{x, y, x + g.width, y + g.height}, [=](const RECT& part) {
    const int n = part.right - part.left;
    for (int py = part.top; py < part.bottom; ++py) {
      BlendRow(buf->Row(py) + part.left, coverage + static_cast<std::size_t>(py - y) * pitch + (part.left - x), n,
               color);
    }
  });
}

}  // namespace

bool DecodeText(const char* text, int count, std::u32string& out) {
  out.clear();
  if (count < -1 || (!text && count != 0)) return false;
  if (!text) return true;
  const std::size_t n = count == -1 ? std::strlen(text) : static_cast<std::size_t>(count);
  out = text::DecodeUtf8(std::string_view(text, n));
  return true;
}

int RunWidth(text::Font& font, std::u32string_view run, const int* dx) {
  if (!dx) return font.MeasureRun(run);
  long long w = 0;
  for (std::size_t i = 0; i < run.size(); ++i) w += dx[i];
  return static_cast<int>(std::clamp<long long>(w, -(1 << 29), 1 << 29));
}

void RenderRun(DeviceContext& dc, text::Font& font, int left, int baseline, std::u32string_view run, const int* dx,
               bool fillCell, const TextDecoration& decoration) {
  if (!dc.Target()) return;
  const text::FontMetrics& m = font.Metrics();
  const int width = RunWidth(font, run, dx);
  const std::uint32_t color = PixelFromColor(dc.State().textColor);
  if (fillCell) {
    FillTargetRect(dc, RECT{left, baseline - m.ascent, left + width, baseline + m.descent},
                   BrushSampler::Solid(PixelFromColor(dc.State().bkColor)), PixelOp::Copy());
  }
  if (decoration.glyphs) {
    const RECT clip = dc.Clip().Bounds();
    long long pen = left;
    for (std::size_t i = 0; i < run.size(); ++i) {
      // Glyphs far outside the clip are not rendered at all.
      if (pen > clip.right + m.maxCharWidth) break;
      const int advance = dx ? dx[i] : font.Advance(run[i]);
      if (pen + std::max(advance, 0) + m.maxCharWidth >= clip.left) {
        const text::Glyph& g = font.GetGlyph(run[i]);
        RenderGlyph(dc, g, static_cast<int>(pen) + g.left, baseline - g.top, color);
      }
      pen += advance;
    }
  }
  if (decoration.underline) RenderUnderline(dc, font, left, left + width, baseline);
  if (decoration.strikeout) {
    const int y = baseline - std::max(1, (m.ascent - m.internalLeading) * 3 / 10);
    FillTargetRect(dc, RECT{left, y, left + width, y + m.underlineThickness}, BrushSampler::Solid(color),
                   PixelOp::Copy());
  }
}

void RenderUnderline(DeviceContext& dc, text::Font& font, int left, int right, int baseline) {
  const text::FontMetrics& m = font.Metrics();
  const int y = baseline + m.underlinePosition;
  FillTargetRect(dc, RECT{left, y, right, y + m.underlineThickness},
                 BrushSampler::Solid(PixelFromColor(dc.State().textColor)), PixelOp::Copy());
}

}  // namespace gdi
