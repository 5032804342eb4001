/*
 * Opens a font file with FreeType, sizes it and turns code points into 8-bit glyph bitmaps. Each
 * load replaces the face's single glyph slot, so Render and RenderCrisp load a glyph and rasterise
 * it straight away. For crisp bold text, ChooseCrispHinting renders sample letters at the current
 * size and picks the load flags that Render later uses.
 */
#include "platform/text/sized_face.h"

#include FT_SYNTHESIS_H

#include <algorithm>
#include <utility>

namespace text {

namespace {

int PixelsOf(FT_Pos value26_6) {
  return static_cast<int>(value26_6 >> 6);
}

// Rows of a bitmap with a negative pitch run bottom-up in memory.
const unsigned char* SourceRow(const FT_Bitmap& bitmap, int row) {
  const int rows = static_cast<int>(bitmap.rows);
  // With 3 rows and a pitch of -4, row 0 starts at byte 8 and row 2 at byte 0.
  const int offset = bitmap.pitch >= 0 ? row * bitmap.pitch : (rows - 1 - row) * -bitmap.pitch;
  return bitmap.buffer + offset;
}

void CopyGrayBitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = SourceRow(bitmap, row);
    std::uint8_t* target = glyph.coverage.data() + row * glyph.pitch;
    for (int column = 0; column < glyph.width; ++column) target[column] = source[column];
  }
}

void CopyMonoBitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = SourceRow(bitmap, row);
    std::uint8_t* target = glyph.coverage.data() + row * glyph.pitch;
    for (int column = 0; column < glyph.width; ++column) {
      // Mono bitmaps pack eight pixels a byte, leftmost in the high bit: column 10 is byte 1, mask
      // 0x20.
      const bool set = (source[column >> 3] & (0x80 >> (column & 7))) != 0;
      target[column] = set ? 255 : 0;
    }
  }
}

// The longest run of ink across the middle row: the stem of an "l" or "I".
int StemWidth(const Glyph& glyph) {
  if (glyph.height == 0) return 0;
  const std::uint8_t* row = glyph.coverage.data() + (glyph.height / 2) * glyph.pitch;
  int longest = 0;
  int run = 0;
  for (int column = 0; column < glyph.width; ++column) {
    // An empty pixel restarts the count, so a row of ink, ink, gap, ink yields 2.
    run = row[column] != 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

constexpr FT_Int32 kCrispLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;
constexpr FT_Int32 kAutoHintedCrispLoadFlags = kCrispLoadFlags | FT_LOAD_FORCE_AUTOHINT;

}  // namespace

std::unique_ptr<SizedFace> SizedFace::Open(const FaceLocation& location) {
  auto library = SharedFreeTypeLibrary();
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), location.file.c_str(), location.index, &face) != 0) return nullptr;
  // A face without a Unicode charmap is still accepted if FreeType has already selected another
  // one.
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->charmap == nullptr) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<SizedFace>(new SizedFace(std::move(library), face, location));
}

SizedFace::SizedFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, FaceLocation location)
    : library_(std::move(library)), face_(face), location_(std::move(location)), crispLoadFlags_(kCrispLoadFlags) {}

SizedFace::~SizedFace() {
  // Runs before the members are destroyed, so library_ still keeps the FreeType library alive
  // here.
  FT_Done_Face(face_);
}

void SizedFace::SetPixelSize(int emPixels) {
  if (emPixels == emPixels_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels));
  emPixels_ = emPixels;
  // Stem widths depend on the size, so the hinting choice has to be made again.
  if (crispBold_) ChooseCrispHinting();
}

int SizedFace::CellHeight() const {
  const FT_Size_Metrics& metrics = face_->size->metrics;
  return PixelsOf(metrics.ascender) + PixelsOf(-metrics.descender);
}

bool SizedFace::LoadGlyph(FT_UInt index, FT_Int32 flags) {
  if (FT_Load_Glyph(face_, index, flags) != 0) return false;
  // The missing slant and weight are applied to the loaded outline, so this must happen before
  // rendering. Emboldening also widens a non-zero advance.
  if (location_.synthesizeItalic) FT_GlyphSlot_Oblique(face_->glyph);
  if (location_.synthesizeBold) FT_GlyphSlot_Embolden(face_->glyph);
  return true;
}

// The loaded glyph's bitmap; no advance.
Glyph SizedFace::RenderLoaded(FT_Render_Mode mode) {
  Glyph glyph;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Render_Glyph(slot, mode) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.pitch = glyph.width;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.pitch) * glyph.height, 0);
  // A space ends here with an empty bitmap, which is not an error.
  if (glyph.width == 0 || glyph.height == 0 || bitmap.buffer == nullptr) return glyph;
  // Bitmaps in other pixel modes leave the coverage at zero.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    CopyMonoBitmap(bitmap, glyph);
  } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
    CopyGrayBitmap(bitmap, glyph);
  }
  return glyph;
}

Glyph SizedFace::RenderCrisp(char32_t cp, FT_Int32 flags) {
  if (!LoadGlyph(FT_Get_Char_Index(face_, cp), flags)) return Glyph{};
  return RenderLoaded(FT_RENDER_MODE_MONO);
}

void SizedFace::ChooseCrispHinting() {
  // The face's own hints are the default, and each early return below keeps them.
  crispLoadFlags_ = kCrispLoadFlags;
  if (!crispBold_) return;
  const char32_t stemLetter = HasCodePoint(U'l') ? U'l' : U'I';
  // Nothing to do if the stem is already two pixels or more, or if the face has neither letter to
  // measure.
  if (!HasCodePoint(stemLetter) || StemWidth(RenderCrisp(stemLetter, kCrispLoadFlags)) > 1) return;
  if (StemWidth(RenderCrisp(stemLetter, kAutoHintedCrispLoadFlags)) <= 1) return;
  for (char32_t letter : {U'x', U'H'}) {
    const Glyph own = RenderCrisp(letter, kCrispLoadFlags);
    const Glyph autoHinted = RenderCrisp(letter, kAutoHintedCrispLoadFlags);
    // Thicker stems are refused if 'x' or 'H' would change its top or height. With a stem going
    // from 1 to 2 and both letters unchanged, the auto-hinter is chosen.
    if (own.top != autoHinted.top || own.height != autoHinted.height) return;
  }
  crispLoadFlags_ = kAutoHintedCrispLoadFlags;
}

void SizedFace::SetCrispBold(bool bold) {
  crispBold_ = bold;
  ChooseCrispHinting();
}

Glyph SizedFace::Render(char32_t cp, bool antialias, bool monoHinting) {
  // Missing code points get index 0, the face's .notdef box.
  const FT_UInt index = FT_Get_Char_Index(face_, cp);
  if (!LoadGlyph(index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL)) return Glyph{};
  // Read before the crisp load below overwrites the slot. An advance of 480/64, or 7.5 pixels,
  // rounds to 8.
  const int advance = PixelsOf(face_->glyph->advance.x + 32);
  const bool crisp = monoHinting && !antialias;
  Glyph glyph;
  // If the crisp load fails, the glyph has no ink but keeps its advance, so the text after it does
  // not shift.
  if (!crisp || LoadGlyph(index, crispLoadFlags_)) {
    glyph = RenderLoaded(antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
  }
  glyph.advance = advance;
  return glyph;
}

}  // namespace text
