/*
 * Keeps a picture as a 32-bit platform bitmap with its size, and converts it to and from BMP
 * bytes. Loading, resizing and copying build a complete new handle with MakeBitmap before
 * ReplaceHandle swaps it in, so an exception while building leaves the old picture in place.
 * TBitmapCanvas draws by selecting that same handle into a memory context, which must let go of it
 * before it is replaced, deleted or handed out. Files, streams and the Data property all meet in
 * LoadFromBytes and SaveToBytes. Edits through the canvas or the setters end in Changed, which
 * fires OnChange.
 */
#include "library/graphics/bitmap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

#include "library/classes/class_definition.h"
#include "library/graphics/bmp_codec.h"
#include "library/graphics/canvas.h"
#include "library/graphics/graphics_errors.h"

// The canvas of a bitmap: a memory context with the bitmap selected, made when drawing starts.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }

  // Gives the bitmap back; drawing makes a new context.
  void FreeContext() {
    // Does nothing when no context exists, so callers need not check first. The order matters: the
    // canvas forgets the context, the bitmap is selected out of it, and then the context is
    // deleted.
    if (!FContext) return;
    SetHandle(nullptr);
    if (FOldBitmap) SelectObject(FContext, FOldBitmap);
    DeleteDC(FContext);
    FContext = nullptr;
    FOldBitmap = nullptr;
  }

 protected:
  void CreateHandle() override {
    FContext = CreateCompatibleDC(nullptr);
    if (!FContext) return;
    // An empty bitmap has no handle to select, so the context keeps its default one and FOldBitmap
    // stays null. Otherwise the previous object is remembered because FreeContext has to put it
    // back.
    if (FBitmap->FHandle) FOldBitmap = SelectObject(FContext, FBitmap->FHandle);
    SetHandle(FContext);
  }

  void Changed() override {
    TCanvas::Changed();
    // Passes drawing on to the bitmap's own notification, so OnChange fires for it as it does for
    // SetPixel.
    FBitmap->Changed();
  }

 private:
  TBitmap* FBitmap;
  HDC FContext = nullptr;
  HGDIOBJ FOldBitmap = nullptr;
};

namespace {

// Indexed by TPixelFormat, so the order must match the enum: pf8bit is 2 and gives 8.
constexpr int kBitsPerPixel[] = {1, 4, 8, 24, 32};

TPixelFormat FormatOfDepth(int bitsPerPixel) {
  for (int f = pf1bit; f <= pf32bit; ++f) {
    if (kBitsPerPixel[f] == bitsPerPixel) return static_cast<TPixelFormat>(f);
  }
  // A depth with no format of its own, such as 16, is treated as 24 bits.
  return pf24bit;
}

// The bitmap's pixel order is 0x00RRGGBB; colours are 0x00BBGGRR.
std::uint32_t PixelOfColor(TColor color) {
  // ColorToRGB comes first because a TColor may name a system colour instead of holding its
  // components. Red and blue then change places: 0x000000FF, pure red, becomes 0x00FF0000.
  const COLORREF c = ColorToRGB(color);
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

TColor ColorOfPixel(std::uint32_t pixel) {
  return static_cast<TColor>(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}

// A new platform bitmap holding `pixels` (top row first), or white ones when there are none.
HBITMAP MakeBitmap(int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0) return nullptr;
  // The product is widened to 64 bits before comparing, since two int dimensions can overflow when
  // multiplied: 100000 x 100000 is already 10,000,000,000.
  if (width > bmp::kMaxDimension || height > bmp::kMaxDimension ||
      static_cast<std::int64_t>(width) * height > bmp::kMaxPixels) {
    throw EInvalidGraphicOperation("A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                                   " pixels is too large");
  }
  std::vector<std::uint32_t> white;
  if (!pixels) {
    // The vector has to outlive the CreateBitmap call below, which copies the pixels into the new
    // bitmap.
    white.assign(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    pixels = white.data();
  }
  HBITMAP handle = CreateBitmap(width, height, 1, 32, pixels);
  if (!handle) throw EInvalidGraphicOperation("Out of system resources for a bitmap");
  return handle;
}

}  // namespace

KAVRO_IMPLEMENT_CLASS(TBitmap)

void TBitmap::DefineClass(TClassDefinition<TBitmap>& c) {
  c.Property("Data", &TBitmap::WriteData, &TBitmap::ReadData);
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  // The canvas goes first because its context may still have the bitmap selected, and GDI does not
  // delete a bitmap in that state.
  FCanvas.reset();
  if (FHandle) DeleteObject(FHandle);
}

void TBitmap::Changed() {
  // The handler runs after the change has been made, so it sees the new state.
  if (FOnChange) FOnChange(this);
}

std::uint32_t* TBitmap::Bits() const {
  BITMAP bm;
  if (!FHandle || GetObject(FHandle, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return nullptr;
  return static_cast<std::uint32_t*>(bm.bmBits);
}

void TBitmap::ReplaceHandle(HBITMAP handle, int width, int height) {
  // Ends any drawing context on the old bitmap, which could not be deleted while selected. The
  // canvas object itself survives and makes a context for the new handle when it next draws.
  if (FCanvas) FCanvas->FreeContext();
  if (FHandle) DeleteObject(FHandle);
  FHandle = handle;
  // The size is stored even when the handle is null. SetWidth(10) on a new bitmap leaves 10 x 0
  // without pixels, and SetHeight(5) then gives a white 10 x 5.
  FWidth = width;
  FHeight = height;
}

void TBitmap::Assign(TPersistent* source) {
  if (source == this) return;
  if (source == nullptr) {
    ReplaceHandle(nullptr, 0, 0);
    Changed();
    return;
  }
  auto* bitmap = dynamic_cast<TBitmap*>(source);
  if (!bitmap) {
    inherited::Assign(source);
    return;
  }
  // The copy is made before ReplaceHandle is entered, so a failure in MakeBitmap changes nothing
  // here. OnChange is not copied; this bitmap keeps its own handler.
  ReplaceHandle(MakeBitmap(bitmap->FWidth, bitmap->FHeight, bitmap->Bits()), bitmap->FWidth, bitmap->FHeight);
  FPixelFormat = bitmap->FPixelFormat;
  FPalette = bitmap->FPalette;
  FTransparent = bitmap->FTransparent;
  FTransparentMode = bitmap->FTransparentMode;
  FTransparentColor = bitmap->FTransparentColor;
  Changed();
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  HBITMAP handle = MakeBitmap(width, height, nullptr);
  // Either handle is null when a dimension is zero, and then there is nothing to carry over.
  if (handle && FHandle) {
    BITMAP bm;
    GetObject(handle, sizeof bm, &bm);
    auto* to = static_cast<std::uint32_t*>(bm.bmBits);
    const std::uint32_t* from = Bits();
    // Rows are copied one by one because the row lengths differ. Going from 4 x 3 to 2 x 5 copies
    // 2 pixels in each of 3 rows, from offsets 0, 4, 8 to 0, 2, 4, and the last two rows stay
    // white.
    const int shared = std::min(width, FWidth);
    for (int y = 0; y < std::min(height, FHeight); ++y) {
      std::copy_n(from + static_cast<std::size_t>(y) * FWidth, shared, to + static_cast<std::size_t>(y) * width);
    }
  }
  ReplaceHandle(handle, width, height);
  Changed();
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
  return FCanvas.get();
}

HBITMAP TBitmap::Handle() {
  if (FCanvas) FCanvas->FreeContext();
  return FHandle;
}

void TBitmap::CheckPixel(int x, int y) const {
  // With a zero width or height every coordinate is refused, so Pixel and SetPixel do not index
  // the bits of an empty bitmap.
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) {
    throw EInvalidGraphicOperation("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                   ") is outside the bitmap of " + std::to_string(FWidth) + " x " +
                                   std::to_string(FHeight));
  }
}

TColor TBitmap::Pixel(int x, int y) const {
  CheckPixel(x, y);
  return ColorOfPixel(Bits()[static_cast<std::size_t>(y) * FWidth + x]);
}

void TBitmap::SetPixel(int x, int y, TColor value) {
  CheckPixel(x, y);
  Bits()[static_cast<std::size_t>(y) * FWidth + x] = PixelOfColor(value);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  // Values outside the enum are ignored, because SaveToBytes uses the format as an index into
  // kBitsPerPixel.
  if (value == FPixelFormat || value < pf1bit || value > pf32bit) return;
  FPixelFormat = value;
  // The palette was read for the former depth. The pixels are left alone, as the format matters
  // when saving.
  FPalette.clear();
  Changed();
}

void TBitmap::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  // Rows are stored top first, so the bottom-left pixel is in row FHeight - 1.
  return Empty() ? clNone : Pixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
  // The mode follows from the colour, which keeps the two fields in step: clDefault goes with
  // tmAuto, and another value with tmFixed.
  const TTransparentMode mode = value == clDefault ? tmAuto : tmFixed;
  if (value == FTransparentColor && mode == FTransparentMode) return;
  FTransparentColor = value;
  FTransparentMode = mode;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  // Fixing keeps the colour that is transparent now.
  SetTransparentColor(value == tmFixed ? TransparentColor() : clDefault);
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> data) {
  if (data.empty()) {
    Assign(nullptr);
    return;
  }
  const bmp::Image image = bmp::Decode(data);
  // Decoding and building are finished before the old pixels are let go. The transparency settings
  // are not touched by loading.
  ReplaceHandle(MakeBitmap(image.width, image.height, image.pixels.data()), image.width, image.height);
  FPixelFormat = FormatOfDepth(image.bitsPerPixel);
  FPalette = image.palette;
  Changed();
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  if (Empty()) return {};
  bmp::Image image;
  image.width = FWidth;
  image.height = FHeight;
  // The pixels passed on are the full 32-bit ones; the depth and palette tell the encoder how to
  // write them.
  image.bitsPerPixel = kBitsPerPixel[FPixelFormat];
  const std::uint32_t* bits = Bits();
  image.pixels.assign(bits, bits + static_cast<std::size_t>(FWidth) * FHeight);
  image.palette = FPalette;
  return bmp::Encode(image);
}

void TBitmap::LoadFromStream(std::istream& stream) {
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  LoadFromBytes(data);
}

void TBitmap::SaveToStream(std::ostream& stream) const {
  const std::vector<std::uint8_t> data = SaveToBytes();
  stream.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!stream) throw EInvalidGraphicOperation("Cannot write the bitmap to the stream");
}

void TBitmap::LoadFromFile(const std::string& fileName) {
  // A directory opens as a stream and fails only on reading, with the runtime's own exception.
  std::error_code ec;
  // The error code overload does not throw, so a missing path falls through to the open below and
  // gets its message.
  if (std::filesystem::is_directory(fileName, ec)) {
    throw EInvalidGraphicOperation("Cannot open file \"" + fileName + "\": it is a directory");
  }
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw EInvalidGraphicOperation("Cannot open file \"" + fileName + "\"");
  std::vector<std::uint8_t> data;
  try {
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    throw EInvalidGraphicOperation("Cannot read file \"" + fileName + "\"");
  }
  if (file.bad()) throw EInvalidGraphicOperation("Cannot read file \"" + fileName + "\"");
  LoadFromBytes(data);
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file) throw EInvalidGraphicOperation("Cannot create file \"" + fileName + "\"");
  SaveToStream(file);
}

void TBitmap::ReadData(const TBytes& data) {
  if (data.size() < 4) throw EInvalidGraphic("Bitmap image is not valid: the data has no length");
  // The length is stored low byte first: 36 01 00 00 in hexadecimal is 0x136, or 310, and exactly
  // 310 bytes must follow. Four zero bytes are accepted and empty the bitmap.
  const std::size_t length = static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8) |
                             (static_cast<std::size_t>(data[2]) << 16) | (static_cast<std::size_t>(data[3]) << 24);
  if (length != data.size() - 4) {
    throw EInvalidGraphic("Bitmap image is not valid: the data holds " + std::to_string(data.size() - 4) +
                          " bytes, its length says " + std::to_string(length));
  }
  LoadFromBytes(std::span(data).subspan(4));
}

TBytes TBitmap::WriteData() const {
  const std::vector<std::uint8_t> file = SaveToBytes();
  if (file.empty()) return {};
  TBytes data;
  data.reserve(file.size() + 4);
  // Writes the length low byte first, as ReadData expects, with the cast keeping the lowest 8 bits
  // of each shifted value.
  for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<std::uint8_t>(file.size() >> shift));
  data.insert(data.end(), file.begin(), file.end());
  return data;
}
