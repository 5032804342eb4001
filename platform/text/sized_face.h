// One FreeType face opened at one pixel size, rendering hinted glyphs.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/text/face_lookup.h"
#include "platform/text/font.h"
#include "platform/text/freetype_library.h"

namespace text {

class SizedFace {
 public:
  // Null when the file cannot be opened as a face.
  static std::unique_ptr<SizedFace> Open(const FaceLocation& location);
  ~SizedFace();
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;

  const FaceLocation& Location() const { return location_; }
  FT_Face Face() const { return face_; }

  void SetPixelSize(int emPixels);
  // Crisp glyphs for a bold request. Where the face's own hints leave one-pixel stems at this
  // size, bold would look regular; FreeType's auto-hinter is used instead when it draws heavier
  // stems and keeps the face's x-height and cap height, so bold still lines up with regular text.
  void SetCrispBold(bool bold);
  int EmPixels() const { return emPixels_; }
  // Ascent + descent at the current size.
  int CellHeight() const;

  bool HasCodePoint(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }
  // `monoHinting` (without `antialias`) hints the outline for black-and-white pixels; the advance
  // is the smooth one either way.
  Glyph Render(char32_t cp, bool antialias, bool monoHinting = false);

 private:
  SizedFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, FaceLocation location);
  bool LoadGlyph(FT_UInt index, FT_Int32 flags);
  Glyph RenderLoaded(FT_Render_Mode mode);
  Glyph RenderCrisp(char32_t cp, FT_Int32 flags);
  void ChooseCrispHinting();

  std::shared_ptr<FreeTypeLibrary> library_;
  FT_Face face_;
  FaceLocation location_;
  int emPixels_ = 0;
  bool crispBold_ = false;
  FT_Int32 crispLoadFlags_;
};

}  // namespace text
