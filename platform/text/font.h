// Fonts: faces found through fontconfig (with the platform's substitution table for classic face
// names), rendered by FreeType with grayscale anti-aliasing or in black and white, glyphs cached per font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace text {

struct FontRequest {
  std::string face;  // "MS Sans Serif", "Arial", "Tahoma", ... (substituted); empty: the UI face
  int height = 0;    // < 0: character (em) height in pixels; > 0: cell height; 0: default (-11)
  int weight = 400;  // 100..900
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool antialias = true;
  // Without anti-aliasing: outlines hinted for black-and-white pixels, the crisp classic look. The
  // advances stay those of the smooth font, so switching never moves text.
  bool monoHinting = false;
  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

struct FontMetrics {
  int ascent = 0;           // pixels above the baseline (FreeType's rounded size metrics)
  int descent = 0;          // pixels below the baseline, positive
  int height = 0;           // cell height = ascent + descent
  int internalLeading = 0;  // height - em size
  int externalLeading = 0;
  int avgCharWidth = 0;  // width of 'x'
  int maxCharWidth = 0;
  int underlinePosition = 0;  // pixels below the baseline
  int underlineThickness = 1;
  std::string familyName;  // the face actually used
  std::string fileName;
};

// A rendered glyph: 8-bit coverage, `pitch` bytes a row; placed with its top-left at
// (penX + left, baselineY - top).
struct Glyph {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int advance = 0;  // whole pixels
  int pitch = 0;
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  virtual ~Font() = default;
  virtual const FontRequest& Request() const = 0;
  virtual const FontMetrics& Metrics() const = 0;
  // Cached; code points missing from the face come from a fallback face with the same size.
  virtual const Glyph& GetGlyph(char32_t cp) = 0;
  virtual int Advance(char32_t cp) = 0;
  // Width in pixels of a run of code points (sum of advances).
  virtual int MeasureRun(std::u32string_view run) = 0;
};

// Fonts are shared: the same request gives the same Font.
std::shared_ptr<Font> OpenFont(const FontRequest& request);

// The family the platform uses for a requested face name ("MS Sans Serif" -> "Liberation Sans").
std::string SubstituteFace(const std::string& face);

}  // namespace text
