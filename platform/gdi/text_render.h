// Drawing runs of code points with a font: glyph coverage blended between the text colour and the
// pixels below, the background cell in opaque mode, underline and strikeout lines.
#pragma once

#include <string>
#include <string_view>

#include "platform/gdi/device_context.h"

namespace gdi {

// Text given as (pointer, byte count or -1); false for a null pointer with a count or a bad count.
bool DecodeText(const char* text, int count, std::u32string& out);

// The width of a run: the sum of `dx` when given (one per code point), else of the advances.
int RunWidth(text::Font& font, std::u32string_view run, const int* dx);

struct TextDecoration {
  bool underline = false;
  bool strikeout = false;
  bool glyphs = true;  // false draws only the decoration lines
};

// Draws `run` from target x `left` on the target row `baseline`; with `fillCell` the run's cell
// (its width by the font's height) is first filled with the background colour.
void RenderRun(DeviceContext& dc, text::Font& font, int left, int baseline, std::u32string_view run, const int* dx,
               bool fillCell, const TextDecoration& decoration);

// A text-coloured line under the span [left, right) of a run, where the font puts its underline.
void RenderUnderline(DeviceContext& dc, text::Font& font, int left, int right, int baseline);

}  // namespace gdi
