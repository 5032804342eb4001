// Small images as text, one character per pixel and one line per row, so that a failing pixel
// test shows the actual picture beside the expected one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "library/graphics/bitmap.h"

using TLegend = std::vector<std::pair<TColor, char>>;

// Pixels of colours not in the legend show as '?'.
std::string PixelArt(const TBitmap& bitmap, const TLegend& legend);
// A bitmap painted from rows of legend characters.
void PaintArt(TBitmap& bitmap, const std::vector<std::string>& rows, const TLegend& legend);
std::string JoinRows(const std::vector<std::string>& rows);
