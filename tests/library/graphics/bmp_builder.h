// Hand-built BMP files for the reader tests, written byte by byte independently of the writer.
#pragma once

#include <cstdint>
#include <vector>

struct BmpFields {
  int width = 0;
  int height = 0;  // negative: rows stored top-down
  int bitsPerPixel = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  // Rows as seen, top first: palette indices for depths up to 8, else 0x00RRGGBB.
  std::vector<std::vector<std::uint32_t>> rows;
};

std::vector<std::uint8_t> BuildBmp(const BmpFields& f);

// Little-endian patches of a built file.
void Poke16(std::vector<std::uint8_t>& data, std::size_t at, std::uint16_t value);
void Poke32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t value);

// Offsets of the fields the tests patch.
inline constexpr std::size_t kBfOffBits = 10;
inline constexpr std::size_t kBiSize = 14;
inline constexpr std::size_t kBiWidth = 18;
inline constexpr std::size_t kBiHeight = 22;
inline constexpr std::size_t kBiPlanes = 26;
inline constexpr std::size_t kBiBitCount = 28;
inline constexpr std::size_t kBiCompression = 30;
inline constexpr std::size_t kBiClrUsed = 46;
