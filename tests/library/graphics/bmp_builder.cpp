/*
 * Assembles a BMP in memory as raw bytes, low byte first, so tests control each header field.
 * BuildBmp packs the rows, then writes the 14-byte file header, 40-byte info header, palette and
 * pixels in that order. The poke functions overwrite fields of the finished bytes without updating
 * sizes or offsets.
 */
#include "tests/library/graphics/bmp_builder.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Indices go in from the high bit down and are not masked, so each must fit its depth. At 1 bit,
// 0,1,1,0,1,0,0,1,1 gives 0x69 and 0x80, then two zero bytes pad the row to four.
std::vector<std::uint8_t> PackRow(const std::vector<std::uint32_t>& row, int bits) {
  std::vector<std::uint8_t> out;
  if (bits >= 24) {
    for (std::uint32_t c : row) {
      out.push_back(static_cast<std::uint8_t>(c & 0xFF));
      out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
      out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
      if (bits == 32) out.push_back(0xFF);  // alpha, which the reader ignores
    }
  } else {
    unsigned acc = 0;
    int used = 0;
    for (std::uint32_t index : row) {
      acc = (acc << bits) | index;
      used += bits;
      if (used == 8) {
        out.push_back(static_cast<std::uint8_t>(acc));
        acc = 0;
        used = 0;
      }
    }
    if (used > 0) out.push_back(static_cast<std::uint8_t>(acc << (8 - used)));
  }
  while (out.size() % 4 != 0) out.push_back(0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> BuildBmp(const BmpFields& f) {
  std::vector<std::uint8_t> pixels;
  const bool topDown = f.height < 0;
  for (std::size_t i = 0; i < f.rows.size(); ++i) {
    // A positive height means bottom-up storage, so the last row goes first.
    const auto& row = f.rows[topDown ? i : f.rows.size() - 1 - i];
    const auto packed = PackRow(row, f.bitsPerPixel);
    pixels.insert(pixels.end(), packed.begin(), packed.end());
  }
  // Four palette colours put the pixels at 14 + 40 + 16 = 70.
  const auto offset = static_cast<std::uint32_t>(14 + 40 + f.palette.size() * 4);
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(f.width));
  Put32(out, static_cast<std::uint32_t>(f.height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(f.bitsPerPixel));
  Put32(out, f.compression);
  Put32(out, static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, f.colorsUsed);
  Put32(out, 0);
  for (std::uint32_t c : f.palette) Put32(out, c);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// at() throws std::out_of_range past the end; the data never grows.
void Poke16(std::vector<std::uint8_t>& data, std::size_t at, std::uint16_t value) {
  data.at(at) = static_cast<std::uint8_t>(value & 0xFF);
  data.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Poke32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t value) {
  Poke16(data, at, static_cast<std::uint16_t>(value & 0xFFFF));
  Poke16(data, at + 2, static_cast<std::uint16_t>(value >> 16));
}
