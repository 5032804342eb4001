// The frame of a captioned top-level window, in frame coordinates (the client grown by the
// backend's FrameInsets). Two raised rings, the border colour inside them, the caption bar on top;
// the client's own pixels cover the middle.
#include "platform/core/paint/caption_frame.h"

#include <algorithm>

#include "platform/core/focus/focus_activation.h"
#include "platform/core/system/platform_init.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "platform/gdi/sys_colors.h"

namespace platform::core {
namespace {

// The close box and its cross at the classic scale; both grow with the screen's.
constexpr int kCloseBoxWidth = 16;
constexpr int kCloseBoxHeight = 14;
constexpr int kCrossWidth = 8;
constexpr int kCrossHeight = 7;
constexpr int kCrossLeft = 4;
constexpr int kCrossTop = 3;
// Between the close box and the caption's right end, and before the title.
constexpr int kCaptionGap = 2;

constexpr int kLookColors[] = {COLOR_ACTIVECAPTION,  COLOR_INACTIVECAPTION, COLOR_CAPTIONTEXT,  COLOR_ACTIVEBORDER,
                               COLOR_INACTIVEBORDER, COLOR_BTNFACE,         COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,
                               COLOR_3DDKSHADOW,     COLOR_BTNTEXT};

void Fill(HDC dc, int x, int y, int w, int h, COLORREF color) {
  SetDCBrushColor(dc, color);
  const RECT r{x, y, x + w, y + h};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The outline of a frame sits between the shadow and the dark shadow: the scheme has no colour of
// its own for it.
COLORREF OutlineColor() {
  const COLORREF a = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF b = GetSysColor(COLOR_3DDKSHADOW);
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

// One pixel ring; the bottom and right sides are drawn over the top and left ones.
void Ring(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  const int w = Width(r);
  const int h = Height(r);
  Fill(dc, r.left, r.top, w - 1, 1, topLeft);
  Fill(dc, r.left, r.top, 1, h - 1, topLeft);
  Fill(dc, r.left, r.bottom - 1, w, 1, bottomRight);
  Fill(dc, r.right - 1, r.top, 1, h, bottomRight);
}

RECT Shrunk(const RECT& r, int by) {
  return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The cross's strokes are two pixels wide at the classic scale.
bool CrossInk(int x, int y) {
  return x == y || x == y + 1 || x == 6 - y || x == 7 - y;
}

void DrawCloseBox(HDC dc, int x, int y, int w, int h) {
  const RECT box{x, y, x + w, y + h};
  Fill(dc, x, y, w, h, GetSysColor(COLOR_BTNFACE));
  Ring(dc, box, GetSysColor(COLOR_BTNHIGHLIGHT), OutlineColor());
  Ring(dc, Shrunk(box, 1), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW));
  // The classic cross, each of its pixels grown to the screen's scale (nearest neighbour).
  const COLORREF glyph = GetSysColor(COLOR_BTNTEXT);
  const int left = x + gdi::ScaledToScreen(kCrossLeft);
  const int top = y + gdi::ScaledToScreen(kCrossTop);
  const int cw = gdi::ScaledToScreen(kCrossWidth);
  const int ch = gdi::ScaledToScreen(kCrossHeight);
  for (int dy = 0; dy < ch; ++dy) {
    for (int dx = 0; dx < cw; ++dx) {
      if (CrossInk(dx * kCrossWidth / cw, dy * kCrossHeight / ch)) SetPixel(dc, left + dx, top + dy, glyph);
    }
  }
}

void DrawTitle(HDC dc, const std::string& title, const RECT& area) {
  if (title.empty() || area.right <= area.left) return;
  HFONT font = CreateFont(-gdi::ScaledToScreen(11), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY,
                          0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  const int top = area.top + (Height(area) - tm.tmHeight) / 2;
  ExtTextOut(dc, area.left, top, ETO_CLIPPED, &area, title.data(), static_cast<int>(title.size()), nullptr);
  SelectObject(dc, old);
  DeleteObject(font);
}

void DrawFrame(HDC dc, const RECT& frame, const backend::Insets& in, const std::string& title, bool active) {
  Ring(dc, frame, GetSysColor(COLOR_BTNFACE), OutlineColor());
  Ring(dc, Shrunk(frame, 1), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  // The border colour fills what lies between the rings and the client, the caption's area included;
  // what lies under the client is never shown.
  const RECT inner = Shrunk(frame, 2);
  const RECT client{in.left, in.top, frame.right - in.right, frame.bottom - in.bottom};
  const COLORREF border = GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
  Fill(dc, inner.left, inner.top, Width(inner), client.top - inner.top, border);
  Fill(dc, inner.left, client.bottom, Width(inner), inner.bottom - client.bottom, border);
  Fill(dc, inner.left, client.top, client.left - inner.left, Height(client), border);
  Fill(dc, client.right, client.top, inner.right - client.right, Height(client), border);
  const RECT caption{in.left, in.left, frame.right - in.right, in.top};
  Fill(dc, caption.left, caption.top, Width(caption), Height(caption),
       GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  const int closeW = gdi::ScaledToScreen(kCloseBoxWidth);
  const int closeH = gdi::ScaledToScreen(kCloseBoxHeight);
  const int gap = gdi::ScaledToScreen(kCaptionGap);
  const int closeX = caption.right - gap - closeW;
  const int closeY = caption.top + (Height(caption) - closeH) / 2;
  const bool roomForClose = Width(caption) >= closeW + 2 * gap;
  if (roomForClose) DrawCloseBox(dc, closeX, closeY, closeW, closeH);
  const int titleRight = roomForClose ? closeX - gap : caption.right;
  DrawTitle(dc, title, RECT{caption.left + gap, caption.top, std::max(titleRight, caption.left + gap), caption.bottom});
}

FrameLook LookOf(const Window* top, const backend::Insets& in) {
  const TopLevelSurface& s = *top->top;
  FrameLook look;
  look.surface = s.id;
  look.width = s.frame->Width() + in.left + in.right;
  look.height = s.frame->Height() + in.top + in.bottom;
  look.title = top->text;
  look.active = ActiveWindow() == top;
  for (int index : kLookColors) look.colors.push_back(GetSysColor(index));
  return look;
}

}  // namespace

void PresentCaptionFrame(Window* top) {
  if (!top || !top->top || !top->top->shown || !(top->top->flags & backend::kSurfaceCaption)) return;
  backend::Backend& b = CurrentBackend();
  if (!b.WantsFramePixels()) return;
  TopLevelSurface& s = *top->top;
  const backend::Insets in = b.FrameInsets(s.flags);
  FrameLook look = LookOf(top, in);
  if (look == s.presentedFrame) return;
  gdi::PixelBuffer& pixels = s.framePixels;
  if (pixels.Width() != look.width || pixels.Height() != look.height)
    pixels = gdi::PixelBuffer(look.width, look.height);
  const RECT frame{0, 0, look.width, look.height};
  HDC dc = gdi::CreateSurfaceDC(&pixels, POINT{}, gdi::Region(frame));
  if (!dc) return;
  DrawFrame(dc, frame, in, look.title, look.active);
  gdi::DestroySurfaceDC(dc);
  b.PresentFrame(s.id, pixels.Data(), pixels.Width(), pixels.Height(), pixels.Width());
  s.presentedFrame = std::move(look);
}

}  // namespace platform::core
