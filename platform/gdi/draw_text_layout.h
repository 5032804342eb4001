// How DrawText lays text out: prefix characters, line breaks, word wrapping, tabs and ellipses.
// Everything here counts code points; drawing is left to draw_text.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/text/font.h"

namespace gdi {

struct LaidOutLine {
  std::u32string text;
  std::vector<std::size_t> underlined;  // code points drawn with the prefix underline
  int width = 0;
};

struct TextLayoutOptions {
  int width = 0;  // of the box the lines go into
  bool singleLine = false;
  bool wordBreak = false;
  bool breakWords = false;  // a word longer than the line breaks within itself
  bool expandTabs = false;
  int tabWidth = 0;  // pixels
  bool prefixes = true;
  bool endEllipsis = false;
  bool wordEllipsis = false;
  bool pathEllipsis = false;
};

class TextLayout {
 public:
  TextLayout(text::Font& font, const TextLayoutOptions& options) : font_(font), options_(options) {}

  std::vector<LaidOutLine> Lay(std::u32string_view text);

  // The x offset of each code point of a line from its start, plus the end (size + 1 entries).
  std::vector<int> Positions(std::u32string_view line);
  int Width(std::u32string_view line) { return Positions(line).back(); }

 private:
  void Wrap(LaidOutLine paragraph, std::vector<LaidOutLine>& out);
  void Ellipsize(LaidOutLine& line);
  LaidOutLine Slice(const LaidOutLine& from, std::size_t begin, std::size_t end);

  text::Font& font_;
  TextLayoutOptions options_;
};

}  // namespace gdi
