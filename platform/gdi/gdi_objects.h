// What the objects behind HBRUSH, HPEN, HFONT, HBITMAP and HRGN hold. Every live object is in a
// registry, so a handle is looked up before it is used and a stale or foreign pointer is refused.
#pragma once

#include <memory>

#include "platform/api/win_types.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_handles.h"
#include "platform/gdi/object_registry.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/region.h"
#include "platform/text/font.h"

namespace gdi {

// The drawing layer's bookkeeping on every object.
struct ObjectBook {
  static bool Permanent(const GdiObject* o) { return o->permanent_; }
  static void MakePermanent(GdiObject* o) { o->permanent_ = true; }
  static int& Uses(GdiObject* o) { return o->useCount_; }
};

enum class BrushKind { Solid, Null, Hatched, Pattern, DcColor };

class BrushImpl final : public BrushObject {
 public:
  static constexpr DWORD kType = OBJ_BRUSH;
  BrushImpl() : BrushObject(kType) {}

  BrushKind kind = BrushKind::Solid;
  COLORREF color = 0;
  int hatch = 0;
  PixelBuffer pattern;
  bool monochromePattern = false;  // black pixels take the text colour, white ones the background
};

class PenImpl final : public PenObject {
 public:
  static constexpr DWORD kType = OBJ_PEN;
  PenImpl() : PenObject(kType) {}

  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool dcColor = false;  // DC_PEN: the colour comes from SetDCPenColor
};

class FontImpl final : public FontObject {
 public:
  static constexpr DWORD kType = OBJ_FONT;
  FontImpl() : FontObject(kType) {}

  LOGFONT logFont;
  // Opened on first use; null when no face could be loaded.
  text::Font* Font();

 private:
  std::shared_ptr<text::Font> font_;
  bool opened_ = false;
  bool openedSmooth_ = true;  // the system's font smoothing the font was opened under
};

class BitmapImpl final : public BitmapObject {
 public:
  static constexpr DWORD kType = OBJ_BITMAP;
  BitmapImpl() : BitmapObject(kType) {}

  PixelBuffer pixels;
  bool monochrome = false;          // pixels are only black and white
  DeviceContext* holder = nullptr;  // the memory context it is selected into (a bitmap has one at most)
};

class RegionImpl final : public RegionObject {
 public:
  static constexpr DWORD kType = OBJ_REGION;
  RegionImpl() : RegionObject(kType) {}

  Region region;
};

template <class T>
T* Find(const void* handle) {
  GdiObject* o = FindObject(handle);
  return o && o->Type() == T::kType ? static_cast<T*>(o) : nullptr;
}

// Brush handles may be (HBRUSH)(COLOR_xxx + 1): the system colour brush.
BrushImpl* ResolveBrush(HBRUSH brush);

// Stock objects outside GetStockObject's list.
BitmapImpl* StockBitmap();  // 1 x 1, what a new memory context holds
BrushImpl* StockBrush(int which);
PenImpl* StockPen(int which);
FontImpl* StockFont(int which);

// The most pixels one bitmap may hold; larger requests fail instead of exhausting memory.
inline constexpr long long kMaxBitmapPixels = 1LL << 26;

}  // namespace gdi
