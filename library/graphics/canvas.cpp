/*
 * Draws through GDI on a device context, putting its own font, brush and pen in only when a call
 * needs them. A typical drawing method calls Changing, then RequiredState, which gets a context
 * and selects what FState lacks, then the GDI function, then Changed. When the font, brush or pen
 * changes, its handler takes it out of the context and clears its bit in FState, so the next
 * drawing call selects it afresh. The FOriginal fields hold what the context had before, to be put
 * back before our objects are deleted or the handle is replaced.
 */
#include "library/graphics/canvas.h"

#include <vector>

#include "library/classes/class_definition.h"
#include "library/graphics/bitmap.h"
#include "library/graphics/graphics_errors.h"

namespace {

// The GDI text calls take an int count, so the text needs no terminating null.
int ByteCount(std::string_view text) {
  return static_cast<int>(text.size());
}

// GDI wants a contiguous POINT array, so the points are converted one by one into a copy; an empty
// span gives a count of 0.
std::vector<POINT> ToPoints(std::span<const TPoint> points) {
  return {points.begin(), points.end()};
}

}  // namespace

KAVRO_IMPLEMENT_CLASS(TCanvas)

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()) {
  // Without these handlers a changed object would stay selected while FState still called it
  // current.
  FFont->SetOnChange(TNotifyEvent(this, &TCanvas::FontChanged));
  FBrush->SetOnChange(TNotifyEvent(this, &TCanvas::BrushChanged));
  FPen->SetOnChange(TNotifyEvent(this, &TCanvas::PenChanged));
}

// Our objects leave an outside context before they are deleted with us.
TCanvas::~TCanvas() {
  // Runs while FFont, FBrush and FPen are still alive, as the members are destroyed only after
  // this body. With no handle set it returns at once.
  SetHandle(nullptr);
}

// Changing is raised because the caller may draw through the returned context; no Changed follows,
// since the canvas can't tell when that drawing ends.
HDC TCanvas::Handle() {
  Changing();
  RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  return FHandle;
}

// DeselectHandles must run first: it works on the old FHandle. The old context is neither released
// nor deleted here; that stays with whoever supplied it.
void TCanvas::SetHandle(HDC value) {
  if (value == FHandle) return;
  DeselectHandles();
  FHandle = value;
  FState = value ? TCanvasStates{csHandleValid} : TCanvasStates{};
}

TRect TCanvas::ClipRect() {
  RequiredState({csHandleValid});
  RECT box;
  GetClipBox(FHandle, &box);
  return box;
}

// Only the difference is selected: with handle and pen valid, a call requiring handle, pen and
// brush runs SelectBrush alone. The handle comes first because the Select methods work on FHandle.
void TCanvas::RequiredState(TCanvasStates required) {
  const TCanvasStates needed = required - FState;
  if (needed.Empty()) return;
  if (needed.Contains(csHandleValid)) {
    CreateHandle();
    // The base CreateHandle does nothing, so a plain TCanvas that was never given a handle ends
    // here.
    if (!FHandle) throw EInvalidGraphicOperation("Canvas does not allow drawing");
  }
  if (needed.Contains(csFontValid)) SelectFont();
  if (needed.Contains(csPenValid)) SelectPen();
  if (needed.Contains(csBrushValid)) SelectBrush();
}

// The text colour belongs to the context, not to the font object, so it is set here. A mere colour
// change must therefore also clear csFontValid to take effect.
void TCanvas::SelectFont() {
  HGDIOBJ old = SelectObject(FHandle, FFont->Handle());
  if (!FOriginalFont) FOriginalFont = old;
  SetTextColor(FHandle, ColorToRGB(FFont->Color()));
  FState.Include(csFontValid);
}

// Text and hatches paint their background only with a solid brush.
void TCanvas::SelectBrush() {
  HGDIOBJ old = SelectObject(FHandle, FBrush->Handle());
  if (!FOriginalBrush) FOriginalBrush = old;
  const COLORREF color = ColorToRGB(FBrush->Color());
  if (FBrush->Style() == bsSolid) {
    SetBkColor(FHandle, color);
    SetBkMode(FHandle, OPAQUE);
  } else {
    // The complement is masked to 24 bits so that it stays a plain RGB value: 0x0000FF becomes
    // 0xFFFF00.
    SetBkColor(FHandle, ~color & 0xFFFFFF);
    SetBkMode(FHandle, TRANSPARENT);
  }
  FState.Include(csBrushValid);
}

// The drawing mode is context state as well, so a new pen mode reaches the context only by
// selecting the pen again.
void TCanvas::SelectPen() {
  HGDIOBJ old = SelectObject(FHandle, FPen->Handle());
  if (!FOriginalPen) FOriginalPen = old;
  SetROP2(FHandle, PenModeToROP2(FPen->Mode()));
  FState.Include(csPenValid);
}

// Puts back just the objects; text colour, background and drawing mode stay as last set.
void TCanvas::DeselectHandles() {
  if (FHandle) {
    if (FState.Contains(csFontValid) && FOriginalFont) SelectObject(FHandle, FOriginalFont);
    if (FState.Contains(csPenValid) && FOriginalPen) SelectObject(FHandle, FOriginalPen);
    if (FState.Contains(csBrushValid) && FOriginalBrush) SelectObject(FHandle, FOriginalBrush);
  }
  FOriginalFont = FOriginalPen = FOriginalBrush = nullptr;
  // csHandleValid is kept, so the next call selects again without asking CreateHandle for a new
  // context.
  FState = FState - TCanvasStates{csFontValid, csPenValid, csBrushValid};
}

// A changed object is taken out of the context at once, so that its old platform object can be
// deleted; the new one goes in with the next drawing call.
void TCanvas::FontChanged(TObject*) {
  if (!FState.Contains(csFontValid)) return;
  if (FOriginalFont) SelectObject(FHandle, FOriginalFont);
  // Null again, so the next SelectFont records whatever font the context holds then.
  FOriginalFont = nullptr;
  FState.Exclude(csFontValid);
}

// Works as FontChanged does; the next SelectBrush also renews the background colour and mode.
void TCanvas::BrushChanged(TObject*) {
  if (!FState.Contains(csBrushValid)) return;
  if (FOriginalBrush) SelectObject(FHandle, FOriginalBrush);
  FOriginalBrush = nullptr;
  FState.Exclude(csBrushValid);
}

void TCanvas::PenChanged(TObject*) {
  if (!FState.Contains(csPenValid)) return;
  if (FOriginalPen) SelectObject(FHandle, FOriginalPen);
  FOriginalPen = nullptr;
  FState.Exclude(csPenValid);
}

// Drawing methods call this before RequiredState, so a font, brush or pen altered by the handler
// is already used for the same drawing.
void TCanvas::Changing() {
  if (FOnChanging) FOnChanging(this);
}

// Not reached when RequiredState throws, so a Changing may stay without its Changed.
void TCanvas::Changed() {
  if (FOnChange) FOnChange(this);
}

// PenPos answers from FPenPos, so a position set directly on the context is not seen there. No
// events are raised, as nothing is painted.
void TCanvas::MoveTo(int x, int y) {
  RequiredState({csHandleValid});
  MoveToEx(FHandle, x, y, nullptr);
  FPenPos = TPoint(x, y);
}

// The end point itself is not painted: from (0,0) to (5,0) covers x 0 to 4. The brush is required
// because its background mode decides how the gaps of a dashed pen look.
void TCanvas::LineTo(int x, int y) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::LineTo(FHandle, x, y);
  FPenPos = TPoint(x, y);
  Changed();
}

// GDI gets the brush as an argument, yet it is selected too, since that sets the background a
// hatched brush is painted with. The right and bottom edges are left out.
void TCanvas::FillRect(const TRect& rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  const RECT r = rect;
  ::FillRect(FHandle, &r, FBrush->Handle());
  Changed();
}

// The border is drawn with the brush, not the pen.
void TCanvas::FrameRect(const TRect& rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  const RECT r = rect;
  ::FrameRect(FHandle, &r, FBrush->Handle());
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Rectangle(FHandle, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Ellipse(FHandle, x1, y1, x2, y2);
  Changed();
}

// GDI joins the last point to the first and fills the inside with the brush.
void TCanvas::Polygon(std::span<const TPoint> points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  const std::vector<POINT> p = ToPoints(points);
  ::Polygon(FHandle, p.data(), static_cast<int>(p.size()));
  Changed();
}

// Stays open, leaves out the last point and does not move the pen position; Frame3D counts on the
// missing last point.
void TCanvas::Polyline(std::span<const TPoint> points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  const std::vector<POINT> p = ToPoints(points);
  ::Polyline(FHandle, p.data(), static_cast<int>(p.size()));
  Changed();
}

// GDI draws this by XOR, so a second call with the same rectangle removes it.
void TCanvas::DrawFocusRect(const TRect& rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  const RECT r = rect;
  ::DrawFocusRect(FHandle, &r);
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  ExtTextOut(FHandle, x, y, 0, nullptr, text.data(), ByteCount(text), nullptr);
  // Text 42 wide at x 10 leaves the pen at 52. MoveTo raises no events, so the whole call counts
  // as one change.
  MoveTo(x + TextWidth(text), y);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  UINT options = ETO_CLIPPED;
  // ETO_OPAQUE fills the rectangle with the context's background colour, which SelectBrush has
  // set.
  if (FBrush->Style() != bsClear) options |= ETO_OPAQUE;
  const RECT r = rect;
  ExtTextOut(FHandle, x, y, options, &r, text.data(), ByteCount(text), nullptr);
  Changed();
}

TSize TCanvas::TextExtent(std::string_view text) {
  RequiredState({csHandleValid, csFontValid});
  SIZE size;
  GetTextExtentPoint32(FHandle, text.data(), ByteCount(text), &size);
  return size;
}

// Passes the bitmap's own size, so StretchDraw copies without scaling.
void TCanvas::Draw(int x, int y, TBitmap* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TBitmap* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequiredState({csHandleValid});
  HDC source = graphic->Canvas()->Handle();
  const int w = graphic->Width();
  const int h = graphic->Height();
  // FCopyMode counts only for bitmaps that are not transparent.
  if (graphic->Transparent()) {
    TransparentBlt(FHandle, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, w, h,
                   ColorToRGB(graphic->TransparentColor()));
  } else {
    StretchBlt(FHandle, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, w, h, FCopyMode);
  }
  Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* source, const TRect& sourceRect, TColor transparentColor) {
  if (!source || source->Empty()) return;
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  HDC from = source->Canvas()->Handle();
  const RECT d = dest;
  const RECT s = sourceRect;
  // The colour is resolved first, so a system colour can be given as the transparent one.
  BrushCopyBlt(FHandle, &d, from, &s, ColorToRGB(transparentColor));
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  if (!source) return;
  Changing();
  // Copy modes with a pattern use the selected brush, and a monochrome source takes the context's
  // text and background colours, hence font and brush.
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  HDC from = source->Handle();
  StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), from, sourceRect.Left, sourceRect.Top,
             sourceRect.Width(), sourceRect.Height(), FCopyMode);
  Changed();
}

// Outside the clipping area GetPixel returns CLR_INVALID, which arrives here as -1.
TColor TCanvas::Pixels(int x, int y) {
  RequiredState({csHandleValid});
  return static_cast<TColor>(GetPixel(FHandle, x, y));
}

void TCanvas::SetPixels(int x, int y, TColor value) {
  Changing();
  RequiredState({csHandleValid, csPenValid});
  SetPixel(FHandle, x, y, ColorToRGB(value));
  Changed();
}
