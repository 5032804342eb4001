/*
 * Turns UTF-8 text into code points and draws a run of them into a context's pixels. A run is
 * measured first, and that width sizes both the background cell and the decoration lines. The
 * layers go down in a fixed order: cell, glyphs, underline, strikeout, so each covers what came
 * before. Glyphs and lines both go through the context's clip, and the font supplies metrics,
 * advances and glyph coverage.
 */
#include "platform/gdi/text_render.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/coverage_blend.h"
#include "platform/gdi/raster.h"
#include "platform/text/utf8.h"

namespace gdi {

namespace {

void RenderGlyph(DeviceContext& dc, const text::Glyph& g, int x, int y, const CoverageInk& ink) {
  if (g.width <= 0 || g.height <= 0) return;
  PixelBuffer* buf = dc.Target();
  const std::uint8_t* coverage = g.coverage.data();
  const std::size_t pitch = static_cast<std::size_t>(g.pitch);
  ForEachClipped(dc, RECT{x, y, x + g.width, y + g.height}, [=](const RECT& part) {
    const int n = part.right - part.left;
    for (int py = part.top; py < part.bottom; ++py) {
      // Each clipped part starts somewhere inside the glyph, so the source is offset by the same
      // amount as the target. With the glyph at (10, 20), a part at (13, 22) and a pitch of 16,
      // reading starts at byte 2 * 16 + 3 = 35.
      BlendCoverageRow(buf->Row(py) + part.left, coverage + static_cast<std::size_t>(py - y) * pitch + (part.left - x),
                       n, ink);
    }
  });
}

}  // namespace

bool DecodeText(const char* text, int count, std::u32string& out) {
  out.clear();
  // Null text passes only with a count of 0, giving an empty result; null with -1 fails. `out` is
  // cleared in every case.
  if (count < -1 || (!text && count != 0)) return false;
  if (!text) return true;
  const std::size_t n = count == -1 ? std::strlen(text) : static_cast<std::size_t>(count);
  out = text::DecodeUtf8(std::string_view(text, n));
  return true;
}

// `dx`, when given, must hold one entry for each code point of the run.
int RunWidth(text::Font& font, std::u32string_view run, const int* dx) {
  if (!dx) return font.MeasureRun(run);
  long long w = 0;
  for (std::size_t i = 0; i < run.size(); ++i) w += dx[i];
  // The sum is kept in 64 bits and limited to 2^29 either way, so huge spacings cannot overflow
  // the int result.
  return static_cast<int>(std::clamp<long long>(w, -(1 << 29), 1 << 29));
}

void RenderRun(DeviceContext& dc, text::Font& font, int left, int baseline, std::u32string_view run, const int* dx,
               bool fillCell, const TextDecoration& decoration) {
  // RenderGlyph uses the target without a check, so a context without pixels has to stop here.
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
    const CoverageInk ink = MakeCoverageInk(color, PixelFromColor(dc.State().bkColor));
    long long pen = left;
    for (std::size_t i = 0; i < run.size(); ++i) {
      // Glyphs far outside the clip are not rendered at all.
      if (pen > clip.right + m.maxCharWidth) break;
      const int advance = dx ? dx[i] : font.Advance(run[i]);
      // A glyph may reach beyond its advance, so one maximum character width is allowed as margin
      // before it is skipped on the left. A negative advance counts as 0 here, but the pen below
      // still moves by its real value, skipped or not.
      if (pen + std::max(advance, 0) + m.maxCharWidth >= clip.left) {
        const text::Glyph& g = font.GetGlyph(run[i]);
        RenderGlyph(dc, g, static_cast<int>(pen) + g.left, baseline - g.top, ink);
      }
      pen += advance;
    }
  }
  if (decoration.underline) RenderUnderline(dc, font, left, left + width, baseline);
  if (decoration.strikeout) {
    // The line sits at three tenths of the ascent without its internal leading: ascent 12 and
    // leading 2 put it 10 * 3 / 10 = 3 rows above the baseline. Tiny fonts still get at least one
    // row.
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
