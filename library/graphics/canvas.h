// A drawing surface over a device context, with its own font, brush and pen. The objects are
// selected into the context only when a drawing call needs them and they changed since; the
// context's own objects go back in when the handle is released. A canvas without a handle asks
// CreateHandle for one, which canvases of windows and bitmaps override.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "library/classes/method_ptr.h"
#include "library/classes/persistent.h"
#include "library/classes/set.h"
#include "library/graphics/brush.h"
#include "library/graphics/colors.h"
#include "library/graphics/font.h"
#include "library/graphics/geometry.h"
#include "library/graphics/pen.h"
#include "platform/gdi/gdi_api.h"

class TBitmap;

using TCopyMode = DWORD;
inline constexpr TCopyMode cmBlackness = BLACKNESS;
inline constexpr TCopyMode cmDstInvert = DSTINVERT;
inline constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY;
inline constexpr TCopyMode cmPatCopy = PATCOPY;
inline constexpr TCopyMode cmPatInvert = PATINVERT;
inline constexpr TCopyMode cmSrcAnd = SRCAND;
inline constexpr TCopyMode cmSrcCopy = SRCCOPY;
inline constexpr TCopyMode cmSrcInvert = SRCINVERT;
inline constexpr TCopyMode cmSrcPaint = SRCPAINT;
inline constexpr TCopyMode cmWhiteness = WHITENESS;

enum TCanvasState { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasStates = TSet<TCanvasState>;

class TCanvas : public TPersistent {
  KAVRO_CLASS(TCanvas, TPersistent)

 public:
  TCanvas();
  ~TCanvas() override;

  // The context drawing goes to, with the font, brush and pen selected; made by CreateHandle when
  // none is set. Throws EInvalidGraphicOperation when there is none to be had.
  HDC Handle();
  // An outside context (a paint or item context): null gives back the context's own objects.
  void SetHandle(HDC value);
  bool HandleAllocated() const { return FHandle != nullptr; }
  // Takes our objects out of the context; the next drawing call selects them again (after
  // someone else changed the context's objects, say).
  void Refresh() { DeselectHandles(); }
  // The part of the context drawing can reach, in its coordinates.
  TRect ClipRect();

  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TBrush* value) { FBrush->Assign(value); }
  TPen* Pen() const { return FPen.get(); }
  void SetPen(TPen* value) { FPen->Assign(value); }

  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode value) { FCopyMode = value; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Polygon(std::span<const TPoint> points);
  void Polyline(std::span<const TPoint> points);
  void DrawFocusRect(const TRect& rect);

  // Text in the font's colour, on the brush colour when the brush is solid; the pen moves to its end.
  void TextOut(int x, int y, std::string_view text);
  // Clipped to rect, which is filled with the brush first unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }

  // With the bitmap's transparent colour left out when it is Transparent.
  void Draw(int x, int y, TBitmap* graphic);
  void StretchDraw(const TRect& rect, TBitmap* graphic);
  // Copies source's part to dest, painting its pixels of transparentColor with the brush.
  void BrushCopy(const TRect& dest, TBitmap* source, const TRect& sourceRect, TColor transparentColor);
  // Through CopyMode.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);

  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor value);

  // A count other threads could wait on; here it only nests.
  void Lock() { ++FLockCount; }
  void Unlock() { --FLockCount; }
  int LockCount() const { return FLockCount; }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent handler) { FOnChange = handler; }
  const TNotifyEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(TNotifyEvent handler) { FOnChanging = handler; }

 protected:
  // Called when a drawing call needs a context and none is set; may call SetHandle.
  virtual void CreateHandle() {}
  // Selects what `required` names (csHandleValid first) that is not selected yet.
  void RequiredState(TCanvasStates required);
  virtual void Changing();
  virtual void Changed();

 private:
  void SelectFont();
  void SelectBrush();
  void SelectPen();
  void DeselectHandles();
  void FontChanged(TObject* sender);
  void BrushChanged(TObject* sender);
  void PenChanged(TObject* sender);

  HDC FHandle = nullptr;
  TCanvasStates FState;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  // The context's own objects, given back when ours are deselected.
  HGDIOBJ FOriginalFont = nullptr;
  HGDIOBJ FOriginalBrush = nullptr;
  HGDIOBJ FOriginalPen = nullptr;
  TPoint FPenPos;
  TCopyMode FCopyMode = cmSrcCopy;
  int FLockCount = 0;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};
