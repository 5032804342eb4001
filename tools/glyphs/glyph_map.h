// Text pixel maps of button glyphs: one character per pixel, a legend that gives each character
// its colour, and the depth the bitmap is written with.
//
//   # a comment
//   bits 24
//   . = 191 191 191
//   K = 0 0 0
//   pixels
//   ..KK..
//   .K..K.
//
// The legend's order is the palette's order at depths that have one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/classes/meta_class.h"
#include "library/graphics/bmp_codec.h"

namespace glyphs {

// Throws std::runtime_error naming the line and what is wrong with it.
bmp::Image ParsePixelMap(std::string_view text);
std::string ReadPixelMapFile(const std::string& path);

// The bytes of a bitmap's Data property: a 4-byte length, then the BMP file.
TBytes BitmapData(const bmp::Image& image);
// `<indent><property> = {...}` as a form file holds it, hex lines indented two more.
std::string DataProperty(const bmp::Image& image, const std::string& property, int indent);

}  // namespace glyphs
