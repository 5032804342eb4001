// DrawText and DrawTextEx: formatting text into a box with the context's font, colours and
// background mode.
#include <algorithm>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/draw_text_layout.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text_render.h"

using gdi::DeviceContext;

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  return DrawTextEx(dc, text, count, rect, format, nullptr);
}

// Lays the text out first, then either measures (DT_CALCRECT) or draws line by line. Returns 0 on
// bad arguments or when no font is available, otherwise the text height, counted from the top of
// the box when a single line is aligned to the middle or bottom.
int DrawTextEx(HDC dc, const char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  DeviceContext* c = gdi::FindDC(dc);
  std::u32string run;
  if (!c || !rect || !gdi::DecodeText(text, count, run)) return 0;
  if (params && params->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
  text::Font* font = gdi::SelectedFont(*c);
  if (!font) return 0;
  const text::FontMetrics& m = font->Metrics();

  // With DT_TABSTOP and no parameters, the second byte of the format is the tab length.
  int tabChars = 8;
  if (format & DT_TABSTOP) {
    if (params) {
      tabChars = params->iTabLength > 0 ? params->iTabLength : 8;
    } else {
      tabChars = static_cast<int>((format >> 8) & 0xFF);
      // The tab length shares its bits with other flags and must be cleared before they are
      // tested. DT_TABSTOP with length 4 is 0x480, whose 0x400 bit would otherwise be read as
      // DT_CALCRECT.
      format &= ~0xFF00u;
    }
  }
  const int leftMargin = params ? params->iLeftMargin : 0;
  const int rightMargin = params ? params->iRightMargin : 0;
  const RECT box = gdi::NormalizedRect(*rect);
  const int left = gdi::AddCoord(box.left, leftMargin);
  const int right = gdi::AddCoord(box.right, -rightMargin);

  gdi::TextLayoutOptions options;
  // Margins wider than the box would make the width negative, so it stops at 0.
  options.width = std::max(right - left, 0);
  options.singleLine = format & DT_SINGLELINE;
  options.wordBreak = format & DT_WORDBREAK;
  options.breakWords = format & DT_EDITCONTROL;
  options.expandTabs = format & DT_EXPANDTABS;
  options.tabWidth = tabChars * m.avgCharWidth;
  options.prefixes = !(format & DT_NOPREFIX);
  options.endEllipsis = format & DT_END_ELLIPSIS;
  options.wordEllipsis = format & DT_WORD_ELLIPSIS;
  options.pathEllipsis = format & DT_PATH_ELLIPSIS;
  gdi::TextLayout layout(*font, options);
  const std::vector<gdi::LaidOutLine> lines = layout.Lay(run);
  if (params) params->uiLengthDrawn = static_cast<UINT>(run.size());

  const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
  // Multiplied in 64 bits and capped, so a huge number of lines cannot overflow the height.
  const int height = static_cast<int>(std::min<long long>(static_cast<long long>(lines.size()) * lineHeight, 1 << 29));
  int top = box.top;
  if (options.singleLine && (format & DT_VCENTER)) {
    top = box.top + (box.bottom - box.top - height) / 2;
  } else if (options.singleLine && (format & DT_BOTTOM)) {
    top = box.bottom - height;
  }

  // Measuring returns before any clip is set. The right edge follows the widest line only when the
  // text does not wrap, since wrapped text keeps the width it was given.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    if (!options.wordBreak || options.singleLine)
      rect->right = gdi::AddCoord(rect->left, widest + leftMargin + rightMargin);
    rect->bottom = gdi::AddCoord(rect->top, height);
    return height;
  }

  // Must come before the clip bounds are read below, so that they include the box. It stays in
  // force for all drawing on the context until the reset after the loop, so a return added in
  // between would have to reset it as well.
  if (!(format & DT_NOCLIP)) c->SetTemporaryClip(gdi::NormalizedRect(c->LogicalToTarget(box)));
  // With DT_PREFIXONLY neither background nor glyphs are drawn, which leaves just the prefix
  // underlines.
  const bool opaque = c->State().bkMode == OPAQUE && !(format & DT_PREFIXONLY);
  const bool underlinePrefixes = !(format & DT_HIDEPREFIX);
  gdi::TextDecoration decoration;
  decoration.underline = font->Request().underline;
  decoration.strikeout = font->Request().strikeout;
  decoration.glyphs = !(format & DT_PREFIXONLY);
  int y = top;
  const RECT clip = c->Target() ? c->Clip().Bounds() : RECT{};
  for (const gdi::LaidOutLine& line : lines) {
    const int lineTop = y;
    // Advanced before the visibility test, so skipped lines still take up their height.
    y = gdi::AddCoord(y, lineHeight);
    int x = left;
    if (format & DT_CENTER) {
      x = left + (right - left - line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = right - line.width;
    }
    // This is the left end of the baseline in target pixels; the background and underlines below
    // are placed from it.
    const POINT origin = c->LogicalToTarget(POINT{x, lineTop + m.ascent});
    if (origin.y - m.ascent >= clip.bottom || origin.y + m.descent + lineHeight < clip.top) continue;
    const std::vector<int> xs = layout.Positions(line.text);
    if (opaque) {
      gdi::FillTargetRect(*c, RECT{origin.x, origin.y - m.ascent, origin.x + line.width, origin.y + m.descent},
                          gdi::BrushSampler::Solid(gdi::PixelFromColor(c->State().bkColor)), gdi::PixelOp::Copy());
    }
    // Tabs split the line into runs placed at their stops.
    std::size_t begin = 0;
    // Runs one step past the end so that the last run is flushed too. For "ab", a tab and "cd", i
    // = 2 draws 0 to 2 and i = 5 draws 3 to 5. Adjacent tabs give empty runs, which are skipped.
    for (std::size_t i = 0; i <= line.text.size(); ++i) {
      if (i < line.text.size() && !(options.expandTabs && line.text[i] == U'\t')) continue;
      if (i > begin) {
        gdi::RenderRun(*c, *font, origin.x + xs[begin], origin.y,
                       std::u32string_view(line.text).substr(begin, i - begin), nullptr, false, decoration);
      }
      begin = i + 1;
    }
    if (underlinePrefixes) {
      for (std::size_t u : line.underlined) {
        // Positions returns one entry more than there are characters, so xs[u + 1] exists for the
        // last character as well.
        if (u < line.text.size()) gdi::RenderUnderline(*c, *font, origin.x + xs[u], origin.x + xs[u + 1], origin.y);
      }
    }
  }
  if (!(format & DT_NOCLIP)) c->SetTemporaryClip(std::nullopt);
  return options.singleLine && (format & (DT_VCENTER | DT_BOTTOM)) ? top - box.top + height : height;
}
