// A picture of pixels in memory, with a canvas to draw on it, BMP files and the binary form a form
// description holds it in (Data: a 4-byte length, then the BMP file).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "library/classes/enum_info.h"
#include "library/classes/meta_class.h"
#include "library/classes/method_ptr.h"
#include "library/classes/persistent.h"
#include "library/graphics/colors.h"
#include "platform/gdi/gdi_api.h"

class TCanvas;
class TBitmapCanvas;

// The depth a bitmap is written with; pixels are held at 32 bits whatever it is.
enum TPixelFormat { pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };
KAVRO_ENUM_NAMES(TPixelFormat, "pf1bit", "pf4bit", "pf8bit", "pf24bit", "pf32bit")

enum TTransparentMode { tmAuto, tmFixed };
KAVRO_ENUM_NAMES(TTransparentMode, "tmAuto", "tmFixed")

class TBitmap : public TPersistent {
  KAVRO_CLASS(TBitmap, TPersistent)

 public:
  TBitmap();
  ~TBitmap() override;

  // A deep copy of another bitmap; null empties this one.
  void Assign(TPersistent* source) override;

  int Width() const { return FWidth; }
  void SetWidth(int value) { SetSize(value, FHeight); }
  int Height() const { return FHeight; }
  void SetHeight(int value) { SetSize(FWidth, value); }
  // Keeps the pixels both sizes share; new ones are white. Throws EInvalidGraphicOperation for a
  // size too large to hold.
  void SetSize(int width, int height);
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  // Drawing on it changes the bitmap (and fires OnChange).
  TCanvas* Canvas();
  // The platform bitmap, null while empty. Taken out of the canvas's context so that it can be
  // selected elsewhere; owned by the bitmap.
  HBITMAP Handle();

  // Throws EInvalidGraphicOperation outside the bitmap.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor value);

  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat value);

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // The colour of the bottom-left pixel, unless a fixed one was given; clNone while empty.
  TColor TransparentColor() const;
  // clDefault goes back to the bottom-left pixel.
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

  // BMP data; reading keeps the bitmap as it was when the data is refused (EInvalidGraphic).
  // An empty stream or file gives an empty bitmap, and an empty bitmap writes nothing.
  void LoadFromBytes(std::span<const std::uint8_t> data);
  std::vector<std::uint8_t> SaveToBytes() const;
  // Reads to the end of the stream.
  void LoadFromStream(std::istream& stream);
  void SaveToStream(std::ostream& stream) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // The published Data property.
  void ReadData(const TBytes& data);
  TBytes WriteData() const;

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent handler) { FOnChange = handler; }

 protected:
  virtual void Changed();

 private:
  friend class TBitmapCanvas;
  static void DefineClass(TClassDefinition<TBitmap>& c);

  // Rows of 0x00RRGGBB, top first; null while empty.
  std::uint32_t* Bits() const;
  // Replaces the pixels and size, letting go of the canvas's context first.
  void ReplaceHandle(HBITMAP handle, int width, int height);
  void CheckPixel(int x, int y) const;

  HBITMAP FHandle = nullptr;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pf24bit;
  std::vector<std::uint32_t> FPalette;  // as read, for writing the same colours back
  bool FTransparent = false;
  TTransparentMode FTransparentMode = tmAuto;
  TColor FTransparentColor = clDefault;
  std::unique_ptr<TBitmapCanvas> FCanvas;
  TNotifyEvent FOnChange;
};
