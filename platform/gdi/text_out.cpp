// TextOut and ExtTextOut: placement by the text alignment, the current position, opaque and
// clipping rectangles, per-code-point advances.
#include <optional>

#include "platform/gdi/coordinates.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text_render.h"

using gdi::DeviceContext;

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
  return ExtTextOut(dc, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, int count, const int* dx) {
  DeviceContext* c = gdi::FindDC(dc);
  std::u32string run;
  if (!c || !gdi::DecodeText(text, count, run)) return FALSE;
  // Both options work on the rectangle, so the call fails here before anything is drawn or the
  // current position moves.
  if ((options & (ETO_OPAQUE | ETO_CLIPPED)) && !rect) return FALSE;
  text::Font* font = gdi::SelectedFont(*c);
  if (!font) return FALSE;

  gdi::DcState& s = c->State();
  const UINT align = s.textAlign;
  POINT at{gdi::ClampCoord(x), gdi::ClampCoord(y)};
  // With TA_UPDATECP the x and y arguments are ignored.
  if (align & TA_UPDATECP) at = s.currentPos;
  const int width = gdi::RunWidth(*font, run, dx);
  const text::FontMetrics& m = font->Metrics();

  int left = at.x;
  // TA_CENTER contains the TA_RIGHT bit, so the full pattern must be tested first; otherwise
  // centred text would be placed as right-aligned. TA_BASELINE and TA_BOTTOM overlap the same way
  // below.
  if ((align & TA_CENTER) == TA_CENTER) {
    left = at.x - width / 2;
  } else if (align & TA_RIGHT) {
    left = at.x - width;
  }
  // With y 100, ascent 12 and descent 3, the baseline is 112 for top, 100 for baseline and 97 for
  // bottom alignment.
  int baseline = at.y + m.ascent;
  if ((align & TA_BASELINE) == TA_BASELINE) {
    baseline = at.y;
  } else if (align & TA_BOTTOM) {
    baseline = at.y - m.descent;
  }
  if (align & TA_UPDATECP) {
    if ((align & TA_CENTER) == TA_CENTER) {
      // the current position stays
    } else if (align & TA_RIGHT) {
      // Right-aligned text moves the position left by the width, to where the text begins.
      s.currentPos.x = gdi::AddCoord(at.x, -width);
    } else {
      s.currentPos.x = gdi::AddCoord(at.x, width);
    }
  }

  std::optional<RECT> box;
  if (rect) box = gdi::NormalizedRect(c->LogicalToTarget(*rect));
  if ((options & ETO_OPAQUE) && box) {
    // Filled before the text so that glyphs blend over it. This depends on ETO_OPAQUE alone; the
    // background mode controls the separate cell fill in RenderRun.
    gdi::FillTargetRect(*c, *box, gdi::BrushSampler::Solid(gdi::PixelFromColor(s.bkColor)), gdi::PixelOp::Copy());
  }
  // The clip belongs to this call and is removed after the run is drawn. A return added in between
  // would leave it on the context.
  if ((options & ETO_CLIPPED) && box) c->SetTemporaryClip(*box);
  const POINT origin = c->LogicalToTarget(POINT{left, baseline});
  gdi::TextDecoration decoration;
  decoration.underline = font->Request().underline;
  decoration.strikeout = font->Request().strikeout;
  gdi::RenderRun(*c, *font, origin.x, origin.y, run, dx, s.bkMode == OPAQUE, decoration);
  if (options & ETO_CLIPPED) c->SetTemporaryClip(std::nullopt);
  return TRUE;
}
