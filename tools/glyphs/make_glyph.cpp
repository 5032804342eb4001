// Turns a glyph's pixel map into the bitmap data a form file holds:
//
//   make_glyph MAP [PROPERTY [INDENT]]
//
// prints `PROPERTY = {...}` (default ButtonGlyph.Data, indented INDENT blanks, default 4), ready
// to replace the property in the form file.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "tools/glyphs/glyph_map.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s MAP [PROPERTY [INDENT]]\n", argv[0]);
    return 2;
  }
  const std::string property = argc > 2 ? argv[2] : "ButtonGlyph.Data";
  try {
    const int indent = argc > 3 ? std::stoi(argv[3]) : 4;
    if (indent < 0 || indent > 64) throw std::runtime_error("the indent runs from 0 to 64");
    const bmp::Image image = glyphs::ParsePixelMap(glyphs::ReadPixelMapFile(argv[1]));
    std::printf("%s\n", glyphs::DataProperty(image, property, indent).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
