/*
 * Implements a font on top of one sized main face and a growing list of fallback faces. The
 * constructor settles size, hinting and metrics in that order; after that, measuring and drawing
 * go through GetGlyph, which renders a code point on first use and keeps the result. Lookups
 * therefore change the caches without any locking here.
 */
#include "platform/text/freetype_font.h"

#include <algorithm>

namespace text {

namespace {

constexpr int kDefaultHeight = -11;
constexpr int kMaxPixels = 2048;

int PixelsOf(FT_Pos value26_6) {
  return static_cast<int>(value26_6 >> 6);
}
bool IsCrispBold(const FontRequest& request) {
  return request.monoHinting && !request.antialias && request.weight >= 600;
}

// Adds half a pixel (32/64) before dropping the fraction: 100/64 gives 2 here, but 1 in PixelsOf.
int RoundedPixelsOf(FT_Pos value26_6) {
  return static_cast<int>((value26_6 + 32) >> 6);
}

bool IsCodePoint(char32_t cp) {
  return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// A positive height asks for the cell (ascent + descent); a negative one for the em.
int EmPixelsFor(SizedFace& face, int height) {
  if (height == 0) height = kDefaultHeight;
  if (height < 0) return height < -kMaxPixels ? kMaxPixels : -height;
  const int wanted = std::min(height, kMaxPixels);
  const FT_Face ft = face.Face();
  int guess = wanted;
  const int designCell = ft->ascender - ft->descender;
  // Design units give a first estimate: a wanted cell of 20 with 1000 units per em and a design
  // cell of 1150 gives 17. The search starts two pixels higher, since hinted metrics round
  // differently.
  if (FT_IS_SCALABLE(ft) && designCell > 0) guess = wanted * ft->units_per_EM / designCell;
  int px = std::clamp(guess + 2, 1, kMaxPixels);
  face.SetPixelSize(px);
  while (px > 1 && face.CellHeight() > wanted) face.SetPixelSize(--px);
  // Climbs while the next size still fits, ending on the largest size found whose cell does not
  // exceed the wanted height.
  while (px < kMaxPixels) {
    face.SetPixelSize(px + 1);
    if (face.CellHeight() > wanted) break;
    ++px;
  }
  // The last probe may have left the face one size too large.
  face.SetPixelSize(px);
  return px;
}

}  // namespace

FreeTypeFont::FreeTypeFont(const FontRequest& request, std::unique_ptr<SizedFace> face)
    : request_(request), face_(std::move(face)) {
  face_->SetPixelSize(EmPixelsFor(*face_, request_.height));
  face_->SetCrispBold(IsCrispBold(request_));
  metrics_ = ComputeMetrics();
}

FontMetrics FreeTypeFont::ComputeMetrics() {
  const FT_Face ft = face_->Face();
  const FT_Size_Metrics& size = ft->size->metrics;
  FontMetrics metrics;
  metrics.ascent = PixelsOf(size.ascender);
  metrics.descent = PixelsOf(-size.descender);
  metrics.height = metrics.ascent + metrics.descent;
  metrics.internalLeading = std::max(0, metrics.height - face_->EmPixels());
  // Renders and caches 'x', so the size and crisp hinting must already be final.
  metrics.avgCharWidth = Advance(U'x');
  metrics.maxCharWidth = RoundedPixelsOf(size.max_advance);
  if (FT_IS_SCALABLE(ft)) {
    const FT_Long lineGap = ft->height - (ft->ascender - ft->descender);
    if (lineGap > 0) metrics.externalLeading = RoundedPixelsOf(FT_MulFix(lineGap, size.y_scale));
    // FreeType's underline position is negative below the baseline, hence the sign change.
    metrics.underlinePosition = std::max(1, RoundedPixelsOf(FT_MulFix(-ft->underline_position, size.y_scale)));
    metrics.underlineThickness = std::max(1, RoundedPixelsOf(FT_MulFix(ft->underline_thickness, size.y_scale)));
  } else {
    metrics.underlinePosition = std::max(1, metrics.descent / 2);
  }
  metrics.familyName = face_->Location().family;
  metrics.fileName = face_->Location().file;
  return metrics;
}

const Glyph& FreeTypeFont::GetGlyph(char32_t cp) {
  if (cp < latinGlyphs_.size()) {
    auto& slot = latinGlyphs_[cp];
    if (!slot) slot = RenderGlyph(cp);
    return *slot;
  }
  auto found = otherGlyphs_.find(cp);
  // References into an unordered_map survive rehashing, so glyphs handed out earlier stay valid as
  // the cache grows.
  if (found == otherGlyphs_.end()) found = otherGlyphs_.emplace(cp, RenderGlyph(cp)).first;
  return found->second;
}

int FreeTypeFont::MeasureRun(std::u32string_view run) {
  int width = 0;
  for (char32_t cp : run) width += Advance(cp);
  return width;
}

Glyph FreeTypeFont::RenderGlyph(char32_t cp) {
  // Control characters have no ink and no advance.
  if (cp < 0x20) return Glyph{};
  const bool antialias = request_.antialias;
  const bool monoHinting = request_.monoHinting;
  // Surrogates and values above 0x10FFFF skip the fallback search and draw the main face's
  // missing-glyph box.
  if (face_->HasCodePoint(cp) || !IsCodePoint(cp)) return face_->Render(cp, antialias, monoHinting);
  if (SizedFace* fallback = FallbackFaceFor(cp)) return fallback->Render(cp, antialias, monoHinting);
  return face_->Render(cp, antialias, monoHinting);
}

SizedFace* FreeTypeFont::FallbackFaceFor(char32_t cp) {
  for (const auto& face : fallbackFaces_) {
    if (face->HasCodePoint(cp)) return face.get();
  }
  const auto location = FindFallbackFace(cp, request_.weight, request_.italic);
  if (!location) return nullptr;
  auto face = SizedFace::Open(*location);
  // fontconfig's charset and the face's cmap can disagree.
  if (!face || !face->HasCodePoint(cp)) return nullptr;
  // Uses the main face's em size, not the requested height, which may have meant a cell.
  face->SetPixelSize(face_->EmPixels());
  face->SetCrispBold(IsCrispBold(request_));
  fallbackFaces_.push_back(std::move(face));
  return fallbackFaces_.back().get();
}

}  // namespace text
