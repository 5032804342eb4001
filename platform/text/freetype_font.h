// The Font behind OpenFont: a sized FreeType face, fallback faces for missing code points and a
// glyph cache keyed by code point.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/sized_face.h"

namespace text {

class FreeTypeFont final : public Font {
 public:
  // Sizes `face` as the request asks.
  FreeTypeFont(const FontRequest& request, std::unique_ptr<SizedFace> face);

  const FontRequest& Request() const override { return request_; }
  const FontMetrics& Metrics() const override { return metrics_; }
  const Glyph& GetGlyph(char32_t cp) override;
  int Advance(char32_t cp) override { return GetGlyph(cp).advance; }
  int MeasureRun(std::u32string_view run) override;

 private:
  Glyph RenderGlyph(char32_t cp);
  SizedFace* FallbackFaceFor(char32_t cp);
  FontMetrics ComputeMetrics();

  FontRequest request_;
  std::unique_ptr<SizedFace> face_;
  std::vector<std::unique_ptr<SizedFace>> fallbackFaces_;
  FontMetrics metrics_;
  // Most text stays in the first 256 code points; those skip the hash.
  std::array<std::optional<Glyph>, 256> latinGlyphs_;
  std::unordered_map<char32_t, Glyph> otherGlyphs_;
};

}  // namespace text
