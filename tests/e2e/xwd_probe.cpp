// Reads pixels out of an X screen dump (xwd -root), so end-to-end tests can check what a real X
// server shows without an image library.
//
//   xwd_probe FILE pixel X Y              prints RRGGBB
//   xwd_probe FILE dark X0 Y0 X1 Y1 LUMA  prints how many pixels in [X0,X1) x [Y0,Y1) are darker than LUMA
//   xwd_probe FILE count X0 Y0 X1 Y1 RRGGBB  prints how many pixels there are of that colour
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The header fields that are needed to find and decode a pixel. The pixel rows stay as they are in
// the file, padding and byte order included.
struct Dump {
  std::uint32_t width = 0, height = 0, bytesPerLine = 0, bitsPerPixel = 0, byteOrder = 0;
  std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  std::vector<unsigned char> pixels;
};

// Header numbers are stored highest byte first, whatever byte order the pixels use. The caller
// makes sure that four bytes are there.
std::uint32_t BigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

bool Load(const char* path, Dump& d, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 100 bytes hold fields 0 to 24, and the highest one read below is 19. A file that cannot be
  // opened gives no bytes and also ends here.
  if (b.size() < 100) return error = "too short for an xwd header", false;
  auto field = [&](int i) { return BigEndian(b, 4 * static_cast<std::size_t>(i)); };
  const std::uint32_t headerSize = field(0);
  if (field(1) != 7 || field(2) != 2) return error = "not a version 7 ZPixmap dump", false;
  d.width = field(4), d.height = field(5), d.byteOrder = field(7), d.bitsPerPixel = field(11);
  d.bytesPerLine = field(12), d.redMask = field(14), d.greenMask = field(15), d.blueMask = field(16);
  const std::uint32_t colours = field(19);
  if (d.bitsPerPixel != 32 && d.bitsPerPixel != 24) return error = "only 24 and 32 bits per pixel are read", false;
  // The colour table, 12 bytes an entry, sits between header and pixels: a header of 107 bytes
  // with 256 entries puts the first pixel at 107 + 3072 = 3179.
  const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
  const std::size_t need = start + static_cast<std::size_t>(d.bytesPerLine) * d.height;
  if (b.size() < need) return error = "pixel data cut short", false;
  d.pixels.assign(b.begin() + static_cast<std::ptrdiff_t>(start), b.begin() + static_cast<std::ptrdiff_t>(need));
  return true;
}

// Counts the zero bits below the mask: 0xFF0000 gives 16. An empty mask gives 0 instead of looping
// for ever.
int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

// The point must lie inside the dump; main checks or clips it first.
std::uint32_t Rgb(const Dump& d, std::uint32_t x, std::uint32_t y) {
  const unsigned char* p = d.pixels.data() + static_cast<std::size_t>(y) * d.bytesPerLine + x * (d.bitsPerPixel / 8);
  const int n = static_cast<int>(d.bitsPerPixel / 8);
  std::uint32_t v = 0;
  // Byte order 0 means lowest byte first: 33 22 11 00 becomes 0x00112233. Any other order is read
  // from the far end, so 00 11 22 33 gives the same value.
  for (int i = 0; i < n; ++i) v |= std::uint32_t{p[d.byteOrder == 0 ? i : n - 1 - i]} << (8 * i);
  const auto channel = [&](std::uint32_t mask) { return (v & mask) >> Shift(mask); };
  return (channel(d.redMask) << 16) | (channel(d.greenMask) << 8) | channel(d.blueMask);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FILE pixel X Y | FILE dark X0 Y0 X1 Y1 LUMA | FILE count X0 Y0 X1 Y1 RRGGBB\n",
                 argv[0]);
    return 2;
  }
  Dump d;
  std::string error;
  if (!Load(argv[1], d, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::string what = argv[2];
  auto arg = [&](int i) { return static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)); };
  if (what == "pixel" && argc == 5) {
    if (arg(3) >= d.width || arg(4) >= d.height) return std::fprintf(stderr, "point outside the screen\n"), 1;
    std::printf("%06X\n", Rgb(d, arg(3), arg(4)));
    return 0;
  }
  // Pixels of the rectangle [X0,X1) x [Y0,Y1) that pass a test.
  const auto count = [&](auto passes) {
    long n = 0;
    for (std::uint32_t y = arg(4); y < arg(6) && y < d.height; ++y) {
      for (std::uint32_t x = arg(3); x < arg(5) && x < d.width; ++x) n += passes(Rgb(d, x, y)) ? 1 : 0;
    }
    std::printf("%ld\n", n);
    return 0;
  };
  if (what == "dark" && argc == 8) {
    return count(
        [&](std::uint32_t c) { return (((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF)) / 10 < arg(7); });
  }
  if (what == "count" && argc == 8) {
    const std::uint32_t colour = static_cast<std::uint32_t>(std::strtoul(argv[7], nullptr, 16));
    return count([&](std::uint32_t c) { return c == colour; });
  }
  std::fprintf(stderr, "unknown request\n");
  return 2;
}
