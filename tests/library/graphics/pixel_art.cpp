/*
 * Turns bitmaps into rows of legend characters and back, so that a test can compare pictures as
 * strings.
 */
#include "tests/library/graphics/pixel_art.h"

std::string PixelArt(const TBitmap& bitmap, const TLegend& legend) {
  std::string art;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      char c = '?';
      for (const auto& [color, symbol] : legend) {
        // System colours are resolved before comparing. The loop runs on after a match, so the
        // last matching legend entry wins.
        if (ColorToRGB(color) == static_cast<COLORREF>(bitmap.Pixel(x, y))) c = symbol;
      }
      art += c;
    }
    art += '\n';
  }
  return art;
}

void PaintArt(TBitmap& bitmap, const std::vector<std::string>& rows, const TLegend& legend) {
  // The first row sets the width, so no later row may be shorter. A character outside the legend
  // paints nothing.
  bitmap.SetSize(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      for (const auto& [color, symbol] : legend) {
        if (rows[y][x] == symbol) bitmap.SetPixel(x, y, color);
      }
    }
  }
}

std::string JoinRows(const std::vector<std::string>& rows) {
  std::string out;
  for (const auto& row : rows) out += row + '\n';
  return out;
}
