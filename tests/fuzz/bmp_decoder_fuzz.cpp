// The BMP decoder on any bytes: an image or an EInvalidGraphic. An image it gives encodes at its
// own depth and decodes again to the same pixels, and a bitmap loaded from the bytes draws.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "library/graphics/bitmap.h"
#include "library/graphics/bmp_codec.h"
#include "library/graphics/graphics_errors.h"
#include "tests/fuzz/fuzz_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  bmp::Image image;
  try {
    image = bmp::Decode(bytes);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const bmp::Image again = bmp::Decode(bmp::Encode(image));
  if (again.width != image.width || again.height != image.height || again.pixels != image.pixels) {
    FuzzFailure("a decoded image reads back otherwise after encoding at " + std::to_string(image.bitsPerPixel) +
                    " bits",
                std::to_string(image.width) + "x" + std::to_string(image.height));
  }
  StartFuzzPlatform();
  TBitmap bitmap;
  bitmap.LoadFromBytes(bytes);
  TBitmap target;
  target.SetWidth(image.width + 2);
  target.SetHeight(image.height + 2);
  target.Canvas()->Draw(1, 1, &bitmap);
  return 0;
}
