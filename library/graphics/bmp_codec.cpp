/*
 * Converts between BMP files and rows of 32-bit pixels, top row first. Decode checks the headers,
 * then the palette, then the room for the rows, and each check makes the reads after it stay
 * inside the data, so their order must be kept. Encode goes the other way: for depths up to 8 it
 * first has PaletteMapper choose a palette and turn each pixel into an index, then writes headers,
 * palette and rows. Both directions share the row length and the bit order within a byte, so a
 * change to one needs the same change in the other.
 */
#include "library/graphics/bmp_codec.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "library/graphics/graphics_errors.h"

namespace bmp {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;

[[noreturn]] void Fail(const std::string& why) {
  throw EInvalidGraphic("Bitmap image is not valid: " + why);
}

// Little-endian fields at a known-good offset: callers check the size first.
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
         (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}
std::int32_t I32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::int32_t>(U32(d, at));
}

std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

std::size_t RowStride(int width, int bitsPerPixel) {
  // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32
  // gives 3 words, so 12 bytes.
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

bool IsPaletted(int bitsPerPixel) {
  return bitsPerPixel <= 8;
}

void DecodeRow(std::span<const std::uint8_t> row, int bitsPerPixel, const std::vector<std::uint32_t>& palette,
               std::uint32_t* out, int width) {
  switch (bitsPerPixel) {
    case 32:
      // The file stores blue, green, red; the fourth byte of a 32-bit pixel is ignored.
      for (int x = 0; x < width; ++x) out[x] = Rgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
      return;
    case 24:
      for (int x = 0; x < width; ++x) out[x] = Rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
      return;
    default: {
      const int perByte = 8 / bitsPerPixel;
      const unsigned mask = (1u << bitsPerPixel) - 1;
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel is in the highest bits. At 4 bits, pixel 0 has shift 4 and pixel 1
        // shift 0, so the byte 0x3A gives indices 3 and 10.
        const int shift = 8 - bitsPerPixel * (x % perByte + 1);
        const unsigned index = (row[x / perByte] >> shift) & mask;
        // A palette may hold fewer colours than the depth can address, so an index that fits the
        // mask can still be out of range.
        if (index >= palette.size()) Fail("a pixel refers to a colour outside the palette");
        out[x] = palette[index];
      }
      return;
    }
  }
}

}  // namespace

Image Decode(std::span<const std::uint8_t> data) {
  // The extra 4 bytes cover the info header's size field, which is read before the rest of that
  // header is known to be there.
  if (data.size() < kFileHeaderSize + 4) Fail("the file header is truncated");
  if (data[0] != 'B' || data[1] != 'M') Fail("the file does not start with \"BM\"");
  const std::uint32_t pixelOffset = U32(data, 10);
  const std::uint32_t infoSize = U32(data, kFileHeaderSize);
  if (infoSize < kInfoHeaderSize) Fail("the header is not a bitmap info header");
  // From here at least 54 bytes are present, enough for all the fixed fields read below.
  if (infoSize > data.size() - kFileHeaderSize) Fail("the info header is truncated");

  const std::size_t info = kFileHeaderSize;
  const std::int64_t width = I32(data, info + 4);
  const std::int64_t signedHeight = I32(data, info + 8);
  const std::uint16_t planes = U16(data, info + 12);
  const int bitsPerPixel = U16(data, info + 14);
  const std::uint32_t compression = U32(data, info + 16);
  const std::uint32_t colorsUsed = U32(data, info + 32);

  if (compression == kBiRle8 || compression == kBiRle4) Fail("RLE-compressed bitmaps are not supported");
  if (compression != kBiRgb) Fail("compression " + std::to_string(compression) + " is not supported");
  if (planes != 1) Fail("the plane count must be 1");
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    Fail(std::to_string(bitsPerPixel) + " bits per pixel is not supported");
  }
  const bool topDown = signedHeight < 0;
  // Held in 64 bits because the lowest 32-bit height, -2147483648, has no positive counterpart in
  // 32 bits.
  const std::int64_t height = topDown ? -signedHeight : signedHeight;
  if (width <= 0 || height <= 0) Fail("the width and height must be positive");
  if (width > kMaxDimension || height > kMaxDimension || width * height > kMaxPixels) {
    Fail("the image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large");
  }

  Image image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.bitsPerPixel = bitsPerPixel;

  // Must come before the row check below, where data.size() - pixelOffset would otherwise wrap
  // around to a huge number.
  if (pixelOffset > data.size()) Fail("the pixel data is truncated");
  const std::size_t paletteStart = kFileHeaderSize + infoSize;
  if (IsPaletted(bitsPerPixel)) {
    const std::uint32_t capacity = 1u << bitsPerPixel;
    // Zero means a full palette: at 8 bits that is 256 colours, so with a 40-byte info header the
    // pixels can start no earlier than 54 + 1024 = 1078.
    const std::uint32_t count = colorsUsed == 0 ? capacity : colorsUsed;
    if (count > capacity) Fail("the palette has more colours than the bit depth allows");
    // The palette ends at or before pixelOffset, which is already known to lie within the data, so
    // the loop below cannot read past the end.
    if (paletteStart + std::size_t{count} * 4 > pixelOffset) Fail("the palette overlaps the pixel data");
    image.palette.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = paletteStart + std::size_t{i} * 4;
      image.palette[i] = Rgb(data[at + 2], data[at + 1], data[at]);
    }
  } else if (pixelOffset < paletteStart) {
    Fail("the pixel data overlaps the header");
  }

  const std::size_t stride = RowStride(image.width, bitsPerPixel);
  if (stride * static_cast<std::size_t>(height) > data.size() - pixelOffset) {
    Fail("the pixel data is truncated");
  }

  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are stored bottom-up unless the height was negative: with 3 rows, output row 0 comes
    // from stored row 2.
    const int stored = topDown ? y : image.height - 1 - y;
    const auto row = data.subspan(pixelOffset + static_cast<std::size_t>(stored) * stride, stride);
    DecodeRow(row, bitsPerPixel, image.palette, image.pixels.data() + static_cast<std::size_t>(y) * image.width,
              image.width);
  }
  return image;
}

namespace {

std::vector<std::uint32_t> StandardPalette(int bitsPerPixel) {
  static constexpr std::array<std::uint32_t, 16> kSixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  if (bitsPerPixel == 1) return {0x000000, 0xFFFFFF};
  std::vector<std::uint32_t> palette(kSixteen.begin(), kSixteen.end());
  if (bitsPerPixel == 4) return palette;
  // The 8-bit palette is the sixteen colours, a 6 x 6 x 6 cube in steps of 51 (216 more, 232 so
  // far), then 24 greys from 10 to 240, which makes 256.
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b)
        palette.push_back(Rgb(static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                              static_cast<std::uint8_t>(b * 51)));
    }
  }
  for (int i = 1; palette.size() < 256; ++i) {
    const auto level = static_cast<std::uint8_t>(i * 10);
    palette.push_back(Rgb(level, level, level));
  }
  return palette;
}

int Distance(std::uint32_t a, std::uint32_t b) {
  const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  // Squared distance is enough for comparing, and its maximum, 3 * 255 * 255 = 195075, fits an
  // int.
  return dr * dr + dg * dg + db * db;
}

// Maps every pixel colour to a palette index, choosing the palette as Encode describes.
class PaletteMapper {
 public:
  explicit PaletteMapper(const Image& image) {
    const std::size_t capacity = std::size_t{1} << image.bitsPerPixel;
    const bool givenFits = !image.palette.empty() && image.palette.size() <= capacity;
    // An exact match comes first: the given palette, then the image's own colours. Only when
    // neither covers every pixel are colours approximated, against the given palette if it fits
    // the depth.
    if (givenFits && Covers(image.palette, image.pixels)) {
      palette_ = image.palette;
    } else if (auto own = OwnColors(image.pixels, capacity); !own.empty()) {
      palette_ = std::move(own);
    } else {
      palette_ = givenFits ? image.palette : StandardPalette(image.bitsPerPixel);
    }
    // Runs backwards so that the lowest index wins for a repeated colour: black is at both 0 and
    // 16 in the standard 8-bit palette, and maps to 0.
    for (std::size_t i = palette_.size(); i-- > 0;) index_[palette_[i]] = static_cast<std::uint8_t>(i);
  }

  const std::vector<std::uint32_t>& Palette() const { return palette_; }

  std::uint8_t IndexOf(std::uint32_t color) {
    if (auto found = index_.find(color); found != index_.end()) return found->second;
    // The strict comparison keeps the lower index on a tie. The result is stored in index_, so
    // each colour is searched for only once.
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette_.size(); ++i) {
      if (Distance(palette_[i], color) < Distance(palette_[best], color)) best = i;
    }
    index_.emplace(color, static_cast<std::uint8_t>(best));
    return static_cast<std::uint8_t>(best);
  }

 private:
  static bool Covers(const std::vector<std::uint32_t>& palette, const std::vector<std::uint32_t>& pixels) {
    const std::unordered_set<std::uint32_t> known(palette.begin(), palette.end());
    return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t c) { return known.contains(c); });
  }

  // The image's distinct colours in order of appearance; empty when there are more than fit.
  static std::vector<std::uint32_t> OwnColors(const std::vector<std::uint32_t>& pixels, std::size_t capacity) {
    std::vector<std::uint32_t> own;
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t c : pixels) {
      if (!seen.insert(c).second) continue;
      // Repeats are skipped before this test, so with room for 2 colours an image of exactly 2
      // passes and a third distinct one gives the empty result.
      if (own.size() == capacity) return {};
      own.push_back(c);
    }
    return own;
  }

  std::vector<std::uint32_t> palette_;
  std::unordered_map<std::uint32_t, std::uint8_t> index_;
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> Encode(const Image& image) {
  const int bits = image.bitsPerPixel;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    throw EInvalidGraphicOperation("Cannot write a bitmap with " + std::to_string(bits) + " bits per pixel");
  }
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw EInvalidGraphicOperation("Cannot write an empty bitmap");
  }
  std::vector<std::uint32_t> palette;
  std::vector<std::uint8_t> indices;
  if (IsPaletted(bits)) {
    PaletteMapper mapper(image);
    palette = mapper.Palette();
    indices.reserve(image.pixels.size());
    for (std::uint32_t c : image.pixels) indices.push_back(mapper.IndexOf(c));
  }

  const std::size_t stride = RowStride(image.width, bits);
  const std::size_t imageSize = stride * static_cast<std::size_t>(image.height);
  // A 1 x 1 image at 24 bits has no palette, so its pixels start at 54 and the file is 54 + 4 = 58
  // bytes.
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize + palette.size() * 4;
  std::vector<std::uint8_t> out;
  out.reserve(offset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(offset + imageSize));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(offset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.width));
  // A positive height marks the rows as bottom-up, which the loop at the end must match.
  Put32(out, static_cast<std::uint32_t>(image.height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, kBiRgb);
  Put32(out, static_cast<std::uint32_t>(imageSize));
  Put32(out, 0);
  Put32(out, 0);
  // The real count is written, not the depth's capacity: 3 colours at 8 bits take 12 bytes and
  // Decode reads back just those 3.
  Put32(out, static_cast<std::uint32_t>(palette.size()));
  Put32(out, 0);
  for (std::uint32_t c : palette) Put32(out, c & 0xFFFFFF);

  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    // The zeros serve as row padding and as the unused byte of 32-bit pixels, and let the paletted
    // case build its bytes by OR. The row pointer is taken after the resize because growing may
    // move the buffer.
    out.resize(rowStart + stride, 0);
    std::uint8_t* row = out.data() + rowStart;
    const std::size_t first = static_cast<std::size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.pixels[first + x];
      switch (bits) {
        case 32:
        case 24: {
          const int size = bits / 8;
          row[x * size] = static_cast<std::uint8_t>(c);
          row[x * size + 1] = static_cast<std::uint8_t>(c >> 8);
          row[x * size + 2] = static_cast<std::uint8_t>(c >> 16);
          break;
        }
        default: {
          const int perByte = 8 / bits;
          const int shift = 8 - bits * (x % perByte + 1);
          // Pixels that share a byte are merged: at 4 bits, indices 3 and 10 give 0x30 | 0x0A =
          // 0x3A.
          row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | (indices[first + x] << shift));
        }
      }
    }
  }
  return out;
}

}  // namespace bmp
