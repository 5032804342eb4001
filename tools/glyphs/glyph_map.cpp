/*
 * Turns a text pixel map into an image and the image into the Data property of a form file.
 * Parsing has two phases: settings and legend lines up to "pixels", then one row of characters per
 * line. Checks that need the whole map, such as palette size against depth, wait until the end.
 * The image is then encoded as a BMP, given a length prefix and written out as text. Bad input is
 * reported as std::runtime_error.
 */
#include "tools/glyphs/glyph_map.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "library/streaming/form_text.h"

namespace glyphs {

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// The result points into the caller's text, which has to outlive it.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

std::uint32_t ParseColour(std::string_view rgb, int line) {
  std::istringstream in{std::string(rgb)};
  int r = -1, g = -1, b = -1;
  std::string rest;
  // The second read succeeds only if something follows the third number, so "1 2 3 4" is refused.
  if (!(in >> r >> g >> b) || (in >> rest)) Fail(line, "a colour is three numbers: red green blue");
  for (int c : {r, g, b}) {
    if (c < 0 || c > 255) Fail(line, "colour values run from 0 to 255");
  }
  // Packed as 0xRRGGBB: 255 128 0 gives 0xFF8000.
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

}  // namespace

bmp::Image ParsePixelMap(std::string_view text) {
  bmp::Image image;
  // Zero means that no "bits" line has been seen yet.
  image.bitsPerPixel = 0;
  std::map<char, std::uint32_t> legend;
  std::vector<std::string> rows;
  bool inPixels = false;
  int lineNo = 0;
  int firstRowLine = 0;
  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    if (inPixels) {
      // Only line ends are cut here. Blanks count as pixels, and '#' starts no comment once the
      // rows have begun.
      std::string_view row = raw;
      while (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      if (row.empty()) continue;
      if (!rows.empty() && row.size() != rows.front().size()) {
        Fail(lineNo, "the row is " + std::to_string(row.size()) + " pixels wide, the first one " +
                         std::to_string(rows.front().size()));
      }
      for (char c : row) {
        if (!legend.contains(c)) Fail(lineNo, std::string("'") + c + "' is not in the legend");
      }
      if (rows.empty()) firstRowLine = lineNo;
      rows.emplace_back(row);
      continue;
    }
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line == "pixels") {
      inPixels = true;
    } else if (line.starts_with("bits ")) {
      const std::string depth(Trimmed(line.substr(5)));
      if (depth != "1" && depth != "4" && depth != "8" && depth != "24" && depth != "32") {
        Fail(lineNo, "the depth is 1, 4, 8, 24 or 32 bits");
      }
      image.bitsPerPixel = std::stoi(depth);
    } else if (line.size() >= 3 && Trimmed(line.substr(1)).starts_with('=')) {
      const char key = line.front();
      if (legend.contains(key)) Fail(lineNo, std::string("'") + key + "' is in the legend twice");
      // For "K = 0 0 0" this drops the key, the blanks and the '=', leaving the three numbers.
      const std::uint32_t colour = ParseColour(Trimmed(line.substr(1)).substr(1), lineNo);
      legend[key] = colour;
      // Each legend entry takes its own palette slot, even if another has the same colour.
      image.palette.push_back(colour);
    } else {
      Fail(lineNo, "expected 'bits N', a legend entry 'X = R G B' or 'pixels'");
    }
  }
  if (image.bitsPerPixel == 0) Fail(lineNo, "the map gives no depth ('bits N')");
  if (rows.empty()) Fail(lineNo, "the map has no pixels");
  // Checked after the loop because "bits" may come after the legend. A depth of 4 allows 16
  // colours.
  if (image.bitsPerPixel <= 8 && image.palette.size() > (std::size_t{1} << image.bitsPerPixel)) {
    Fail(firstRowLine, "the legend has more colours than " + std::to_string(image.bitsPerPixel) + " bits hold");
  }
  if (image.bitsPerPixel > 8) image.palette.clear();
  image.width = static_cast<int>(rows.front().size());
  image.height = static_cast<int>(rows.size());
  image.pixels.reserve(static_cast<std::size_t>(image.width) * rows.size());
  for (const std::string& row : rows) {
    // The lookup cannot fail: each character was checked when its row was read.
    for (char c : row) image.pixels.push_back(legend.at(c));
  }
  return image;
}

std::string ReadPixelMapFile(const std::string& path) {
  // Binary mode keeps the bytes as they are; the parser removes the carriage returns itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TBytes BitmapData(const bmp::Image& image) {
  const std::vector<std::uint8_t> file = bmp::Encode(image);
  TBytes data;
  data.reserve(file.size() + 4);
  // The length goes out lowest byte first: 310 bytes is 0x136, stored as 36 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<std::uint8_t>(file.size() >> shift));
  data.insert(data.end(), file.begin(), file.end());
  return data;
}

std::string DataProperty(const bmp::Image& image, const std::string& property, int indent) {
  return std::string(static_cast<std::size_t>(indent), ' ') + property + " = " + BinaryText(BitmapData(image), indent);
}

}  // namespace glyphs
