// Creating, describing and deleting brushes, pens, fonts and bitmaps.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/api/win_constants.h"
#include "platform/gdi/gdi_extensions.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"

namespace gdi {

// The handle becomes findable as soon as the base part exists, before the derived constructor has
// run, and stays so until the destructor takes it out.
GdiObject::GdiObject(DWORD type) : type_(type) {
  RegisterObject(this);
}
GdiObject::~GdiObject() {
  UnregisterObject(this);
}

// The returned pointer is borrowed from font_, so a later call that reopens the font replaces it.
// A failed open is remembered through opened_ and gives null again without another attempt, until
// the system's smoothing setting changes.
text::Font* FontImpl::Font() {
  const bool smooth = FontSmoothing();
  if (!opened_ || openedSmooth_ != smooth) {
    opened_ = true;
    openedSmooth_ = smooth;
    text::FontRequest request;
    // The length is bounded because a face name filling the whole array has no terminator.
    request.face = std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
    request.height = logFont.lfHeight;
    request.weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<LONG>(logFont.lfWeight, 1, 1000);
    request.italic = logFont.lfItalic != 0;
    request.underline = logFont.lfUnderline != 0;
    request.strikeout = logFont.lfStrikeOut != 0;
    const BYTE quality = logFont.lfQuality;
    // Qualities that state a wish about smoothing override the system setting; default, draft and
    // proof follow it. With smoothing off, a default quality font gets antialias false and
    // monoHinting true, while a NONANTIALIASED_QUALITY font gets both false.
    const bool ownQuality = quality == NONANTIALIASED_QUALITY || quality >= ANTIALIASED_QUALITY;
    request.antialias = ownQuality ? quality != NONANTIALIASED_QUALITY : smooth;
    request.monoHinting = !ownQuality && !smooth;
    font_ = text::OpenFont(request);
  }
  return font_.get();
}

// Small integers are tested before the registry because they are not pointers. COLOR_WINDOW is 5,
// so a window class passing 6 gets GetSysColorBrush(5); null falls through to the ordinary lookup.
BrushImpl* ResolveBrush(HBRUSH brush) {
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_COUNT)) {
    return Find<BrushImpl>(GetSysColorBrush(static_cast<int>(value) - 1));
  }
  return Find<BrushImpl>(brush);
}

namespace {

bool IsSysColorValue(const void* handle) {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  return value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_COUNT);
}

// Returns null for negative or oversized requests and the shared stock bitmap when either side is
// zero, so callers must test for a permanent object before changing the result. New pixels start
// black.
BitmapImpl* NewBitmap(int width, int height) {
  if (width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) return StockBitmap();
  // Widened before multiplying, since 65536 x 65536 would overflow an int. The limit itself is
  // allowed: 8192 x 8192 is exactly 1 << 26.
  if (static_cast<long long>(width) * height > kMaxBitmapPixels) return nullptr;
  auto* b = new BitmapImpl;
  b->pixels = PixelBuffer(width, height, 0);
  return b;
}

// Keeps whole UTF-8 sequences when a face name is cut to fit LOGFONT.
void CopyFaceName(char (&dst)[LF_FACESIZE], const char* src) {
  // Clearing the array first supplies the terminator and makes a null name an empty one.
  std::memset(dst, 0, LF_FACESIZE);
  if (!src) return;
  std::size_t n = strnlen(src, LF_FACESIZE - 1);
  // A character other than the terminator at src[n] means the name was cut. If that byte continues
  // a sequence, n backs up to the sequence's lead byte, which is then left out too. With 30 ASCII
  // letters and a two-byte character, n goes from 31 to 30 and only the letters are copied.
  if (src[n] != '\0') {
    while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(dst, src, n);
}

}  // namespace

}  // namespace gdi

using gdi::BitmapImpl;
using gdi::BrushImpl;
using gdi::BrushKind;
using gdi::FontImpl;
using gdi::GdiObject;
using gdi::PenImpl;

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new BrushImpl;
  b->color = color & 0xFFFFFF;
  return b;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // The hatch number later indexes the six rows of kHatches without another check, so this range
  // must match that table.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto* b = new BrushImpl;
  b->kind = BrushKind::Hatched;
  b->hatch = hatch;
  b->color = color & 0xFFFFFF;
  return b;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  switch (lb->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(lb->lbColor);
    case BS_NULL: {
      auto* b = new BrushImpl;
      b->kind = BrushKind::Null;
      return b;
    }
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(lb->lbHatch), lb->lbColor);
    case BS_PATTERN: {
      // For this style lbHatch carries a bitmap handle instead of a hatch number. Its bytes are
      // copied into a pointer, which CreatePatternBrush looks up before using.
      HBITMAP bitmap = nullptr;
      std::memcpy(&bitmap, &lb->lbHatch, sizeof bitmap);
      return CreatePatternBrush(bitmap);
    }
    default:
      return nullptr;
  }
}

// The brush keeps its own copy: the bitmap may be deleted afterwards.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  const BitmapImpl* source = gdi::Find<BitmapImpl>(bitmap);
  if (!source) return nullptr;
  auto* b = new BrushImpl;
  b->kind = BrushKind::Pattern;
  b->pattern = source->pixels;
  b->monochromePattern = source->monochrome;
  return b;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  constexpr int kMaxPenWidth = 1024;
  // Wide pens cost DrawPenLine up to one row per unit of width at every step, so the width is
  // bounded here. Zero and negative widths are accepted and become 1, the width at which dash
  // styles apply.
  if (style < PS_SOLID || style > PS_INSIDEFRAME || width > kMaxPenWidth) return nullptr;
  auto* p = new PenImpl;
  p->style = style;
  p->width = std::max(width, 1);
  p->color = color & 0xFFFFFF;
  return p;
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  auto* f = new FontImpl;
  f->logFont = *lf;
  // A caller's array may be full, so the last byte is overwritten to end the name.
  f->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  return f;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* faceName) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // Any nonzero flag is stored as 1; a plain cast to a byte would turn 0x100 into 0.
  lf.lfItalic = italic ? 1 : 0;
  lf.lfUnderline = underline ? 1 : 0;
  lf.lfStrikeOut = strikeOut ? 1 : 0;
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  gdi::CopyFaceName(lf.lfFaceName, faceName);
  return CreateFontIndirect(&lf);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return nullptr;
  BitmapImpl* b = gdi::NewBitmap(width, height);
  // A zero-sized request yields the shared stock bitmap, which must be returned before the
  // monochrome flag or any pixel is written.
  if (!b || gdi::ObjectBook::Permanent(b)) return b;
  b->monochrome = bitsPerPixel == 1;
  if (!bits) return b;
  if (bitsPerPixel == 32) {
    const auto* src = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
      std::uint32_t* row = b->pixels.Row(y);
      // Source rows follow each other without padding. The top byte is dropped to keep pixels in
      // 0x00RRGGBB form.
      for (int x = 0; x < width; ++x) row[x] = src[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
    }
  } else {
    // Monochrome rows are padded to 16 bits, most significant bit first; a set bit is white.
    const auto* src = static_cast<const std::uint8_t*>(bits);
    // Rounds up to whole 16-bit units: a width of 16 takes 2 bytes a row, 17 takes 4.
    const std::size_t stride = (static_cast<std::size_t>(width) + 15) / 16 * 2;
    for (int y = 0; y < height; ++y) {
      std::uint32_t* row = b->pixels.Row(y);
      const std::uint8_t* line = src + y * stride;
      // Pixel 10 is read from byte 1 with mask 0x20.
      for (int x = 0; x < width; ++x) row[x] = (line[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFF : 0;
    }
  }
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  // A null context is accepted, but any other value must be a live one. The result is a 32-bit
  // bitmap whatever the context holds.
  if (dc && !gdi::FindDC(dc)) return nullptr;
  return gdi::NewBitmap(width, height);
}

int GetObject(HGDIOBJ obj, int size, void* out) {
  GdiObject* o = gdi::FindObject(obj);
  if (!o || size < 0) return 0;
  // With no output buffer the answer is the size needed. A buffer that is too small gets nothing,
  // not a truncated structure, and the call returns 0.
  auto give = [&](const auto& value) -> int {
    constexpr int need = static_cast<int>(sizeof(std::decay_t<decltype(value)>));
    if (!out) return need;
    if (size < need) return 0;
    std::memcpy(out, &value, need);
    return need;
  };
  switch (o->Type()) {
    case OBJ_BRUSH: {
      const auto* b = static_cast<BrushImpl*>(o);
      LOGBRUSH lb;
      lb.lbColor = b->color;
      // A DcColor brush is reported as solid with its stored colour, not the context's current
      // one.
      lb.lbStyle = b->kind == BrushKind::Null      ? BS_NULL
                   : b->kind == BrushKind::Hatched ? BS_HATCHED
                   : b->kind == BrushKind::Pattern ? BS_PATTERN
                                                   : BS_SOLID;
      lb.lbHatch = b->kind == BrushKind::Hatched ? b->hatch : 0;
      return give(lb);
    }
    case OBJ_FONT:
      return give(static_cast<FontImpl*>(o)->logFont);
    case OBJ_BITMAP: {
      auto* b = static_cast<BitmapImpl*>(o);
      BITMAP bm;
      bm.bmWidth = b->pixels.Width();
      bm.bmHeight = b->pixels.Height();
      bm.bmWidthBytes = b->pixels.Width() * 4;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = b->monochrome ? 1 : 32;
      // Points at the bitmap's own pixels, not a copy, so it lasts no longer than the bitmap.
      bm.bmBits = b->pixels.Data();
      return give(bm);
    }
    // Pens and regions are valid handles but have no description here, so they give 0 like an
    // unknown handle.
    default:
      return 0;
  }
}

DWORD GetObjectType(HGDIOBJ obj) {
  const GdiObject* o = gdi::FindObject(obj);
  return o ? o->Type() : 0;
}

// The order of the tests matters. System colour values are not pointers and are answered before
// the lookup; permanent objects report success but stay alive; an object with a use count above
// zero is refused, so no context is left holding a deleted one.
BOOL DeleteObject(HGDIOBJ obj) {
  if (gdi::IsSysColorValue(obj)) return TRUE;
  GdiObject* o = gdi::FindObject(obj);
  if (!o) return FALSE;
  if (gdi::ObjectBook::Permanent(o)) return TRUE;
  if (gdi::ObjectBook::Uses(o) > 0) return FALSE;
  delete o;
  return TRUE;
}
