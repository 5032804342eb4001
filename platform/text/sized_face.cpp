#include "platform/text/sized_face.h"

#include FT_SYNTHESIS_H

#include <utility>

namespace text {

namespace {

int PixelsOf(FT_Pos value26_6) {
  return static_cast<int>(value26_6 >> 6);
}

// Rows of a bitmap with a negative pitch run bottom-up in memory.
const unsigned char* SourceRow(const FT_Bitmap& bitmap, int row) {
  const int rows = static_cast<int>(bitmap.rows);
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
      const bool set = (source[column >> 3] & (0x80 >> (column & 7))) != 0;
      target[column] = set ? 255 : 0;
    }
  }
}

}  // namespace

std::unique_ptr<SizedFace> SizedFace::Open(const FaceLocation& location) {
  auto library = SharedFreeTypeLibrary();
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), location.file.c_str(), location.index, &face) != 0) return nullptr;
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->charmap == nullptr) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<SizedFace>(new SizedFace(std::move(library), face, location));
}

SizedFace::SizedFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, FaceLocation location)
    : library_(std::move(library)), face_(face), location_(std::move(location)) {}

SizedFace::~SizedFace() {
  FT_Done_Face(face_);
}

void SizedFace::SetPixelSize(int emPixels) {
  if (emPixels == emPixels_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels));
  emPixels_ = emPixels;
}

int SizedFace::CellHeight() const {
  const FT_Size_Metrics& metrics = face_->size->metrics;
  return PixelsOf(metrics.ascender) + PixelsOf(-metrics.descender);
}

Glyph SizedFace::Render(char32_t cp, bool antialias, bool monoHinting) {
  Glyph glyph;
  // Missing code points get index 0, the face's .notdef box.
  const FT_UInt index = FT_Get_Char_Index(face_, cp);
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  if (location_.synthesizeItalic) FT_GlyphSlot_Oblique(slot);
  if (location_.synthesizeBold) FT_GlyphSlot_Embolden(slot);
  glyph.advance = PixelsOf(slot->advance.x + 32);
  const bool crisp = monoHinting && !antialias;
  if (crisp) {
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return glyph;
    if (location_.synthesizeItalic) FT_GlyphSlot_Oblique(slot);
    if (location_.synthesizeBold) FT_GlyphSlot_Embolden(slot);
  }
  if (FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return glyph;

  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.pitch = glyph.width;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.pitch) * glyph.height, 0);
  if (glyph.width == 0 || glyph.height == 0 || bitmap.buffer == nullptr) return glyph;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    CopyMonoBitmap(bitmap, glyph);
  } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
    CopyGrayBitmap(bitmap, glyph);
  }
  return glyph;
}

}  // namespace text
