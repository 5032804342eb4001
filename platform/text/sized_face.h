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
  int EmPixels() const { return emPixels_; }
  // Ascent + descent at the current size.
  int CellHeight() const;

  bool HasCodePoint(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }
  // `monoHinting` (without `antialias`) hints the outline for black-and-white pixels; the advance
  // is the smooth one either way.
  Glyph Render(char32_t cp, bool antialias, bool monoHinting = false);

 private:
  SizedFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, FaceLocation location);

  std::shared_ptr<FreeTypeLibrary> library_;
  FT_Face face_;
  FaceLocation location_;
  int emPixels_ = 0;
};

}  // namespace text
