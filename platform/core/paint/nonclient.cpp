// DefWindowProc's WM_NCCALCSIZE, WM_NCPAINT and WM_NCHITTEST, AdjustWindowRectEx, and the extension
// points for drawing and handling window scroll bars.
#include "platform/core/paint/nonclient.h"

#include <algorithm>

#include "platform/core/paint/top_level_surface.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace platform::core {
namespace {

// While a hook is null, PaintDefaultFrame fills the bars with a plain colour and
// HandleScrollBarMouse reports the message as not handled.
struct Hooks {
  ScrollBarPainter painter = nullptr;
  ScrollBarMouseHandler mouse = nullptr;
};

Hooks& TheHooks() {
  static Hooks h;
  return h;
}

// Widths of the frame parts from outside in.
struct FrameWidths {
  int raised = 0;      // raised frame of a caption-less dialog (3) or sizing (4) frame
  int flat = 0;        // WS_BORDER
  int sunken = 0;      // WS_EX_CLIENTEDGE
  int staticEdge = 0;  // WS_EX_STATICEDGE
  int Total() const { return raised + flat + sunken + staticEdge; }
};

// WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain
// non-zero test would take a window with only a border for a captioned one.
bool Captioned(DWORD style) {
  return (style & WS_CAPTION) == WS_CAPTION;
}

// A captioned top-level window has its raised and flat parts covered by the BackendFrame insets,
// so they stay 0 here and are not counted twice. Client and static edges lie inside the
// framebuffer and count for every window, as do all parts of a captioned child.
FrameWidths WidthsOf(DWORD style, DWORD exStyle, bool topLevel) {
  FrameWidths f;
  const bool backendFrame = topLevel && Captioned(style);
  if (!backendFrame) {
    // The sizing frame takes precedence over the dialog frame, while WS_BORDER adds to either: a
    // raised width of 4 and a border of 1 give a Total of 5.
    if (style & WS_THICKFRAME) {
      f.raised = GetSystemMetrics(SM_CXFRAME);
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
      f.raised = GetSystemMetrics(SM_CXDLGFRAME);
    }
    if (style & WS_BORDER) f.flat = GetSystemMetrics(SM_CXBORDER);
  }
  if (exStyle & WS_EX_CLIENTEDGE) f.sunken = GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) f.staticEdge = GetSystemMetrics(SM_CXBORDER);
  return f;
}

// Right and bottom never pass left and top, so a rectangle that is too small collapses instead of
// turning inside out: left 0 and right 6 deflated by 4 give left 4 and right 4.
void Deflate(RECT& r, int by) {
  r.left += by;
  r.top += by;
  r.right = std::max(r.left, r.right - by);
  r.bottom = std::max(r.top, r.bottom - by);
}

// Paints a frame part of `width` pixels at the outside of `r`, then moves `r` inside it.
void PaintRaised(HDC dc, RECT& r, int width) {
  if (width <= 0) return;
  RECT edge = r;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  RECT inner = r;
  Deflate(inner, 2);
  // DrawEdge has covered the outer 2 pixels; the rest is filled in rings one pixel wide, so a
  // width of 4 adds two rings.
  for (int i = 2; i < width; ++i) {
    FrameRect(dc, &inner, GetSysColorBrush(COLOR_BTNFACE));
    Deflate(inner, 1);
  }
  r = inner;
}

}  // namespace

// Takes off the backend's insets first, then the core's own frame, then the scroll bars at the
// right and bottom. With an edge of 2 and a bar of 16, a window (0, 0, 200, 100) with
// WS_EX_CLIENTEDGE and WS_VSCROLL gets the client rectangle (2, 2, 182, 98).
RECT DefaultClientRect(DWORD style, DWORD exStyle, bool topLevel, const RECT& window) {
  RECT r = window;
  if (topLevel && Captioned(style)) {
    const backend::Insets in = BackendFrame(style, exStyle);
    r.left += in.left;
    r.top += in.top;
    r.right = std::max(r.left, r.right - in.right);
    r.bottom = std::max(r.top, r.bottom - in.bottom);
  }
  Deflate(r, WidthsOf(style, exStyle, topLevel).Total());
  if (style & WS_VSCROLL) r.right = std::max(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
  if (style & WS_HSCROLL) r.bottom = std::max(r.top, r.bottom - GetSystemMetrics(SM_CYHSCROLL));
  return r;
}

// The bars are placed directly outside the current client rectangle, the strip that
// DefaultClientRect leaves free for them. Any `bar` other than SB_VERT or SB_HORZ gives false, and
// `out` is then untouched.
bool ScrollBarArea(const Window* w, int bar, RECT* out) {
  const DWORD flag = bar == SB_VERT ? WS_VSCROLL : bar == SB_HORZ ? WS_HSCROLL : 0;
  if (!flag || !(w->style & flag)) return false;
  // Client rectangle in window coordinates.
  RECT c = w->client;
  OffsetRect(&c, -w->window.left, -w->window.top);
  if (bar == SB_VERT) {
    *out = RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
  } else {
    *out = RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  }
  return true;
}

// Works from outside in: each part is painted at the edge of `r`, then `r` shrinks past it, so the
// order of the steps decides how the rings are nested.
void PaintDefaultFrame(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  const FrameWidths f = WidthsOf(w->style, w->exStyle, IsTopLevel(w));
  RECT r{0, 0, Width(w->window), Height(w->window)};
  if (IsTopLevel(w) && Captioned(w->style)) {
    const backend::Insets in = BackendFrame(w->style, w->exStyle);
    // The context's origin is the window's corner, but the caption frame lies outside the
    // framebuffer, so drawing starts where the insets end.
    r = RECT{in.left, in.top, r.right - in.right, r.bottom - in.bottom};
  }
  PaintRaised(dc, r, f.raised);
  if (f.flat) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    Deflate(r, f.flat);
  }
  if (f.sunken) {
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    Deflate(r, f.sunken);
  }
  if (f.staticEdge) {
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    Deflate(r, f.staticEdge);
  }
  RECT vert;
  RECT horz;
  // Both areas are worked out before a painter runs, because the painter may destroy the window
  // and `w` must not be used after that. The IsWindow test below guards the second call for the
  // same reason.
  const bool hasVert = ScrollBarArea(w, SB_VERT, &vert);
  const bool hasHorz = ScrollBarArea(w, SB_HORZ, &horz);
  auto painter = TheHooks().painter;
  if (hasVert) {
    if (painter) {
      painter(hwnd, dc, SB_VERT, vert);
    } else {
      FillRect(dc, &vert, GetSysColorBrush(COLOR_SCROLLBAR));
    }
  }
  if (hasHorz && IsWindow(hwnd)) {
    if (painter) {
      painter(hwnd, dc, SB_HORZ, horz);
    } else {
      FillRect(dc, &horz, GetSysColorBrush(COLOR_SCROLLBAR));
    }
  }
  // The vertical bar ends at the client's bottom and the horizontal one at its right, so neither
  // covers the square where they would meet.
  if (hasVert && hasHorz) {
    RECT corner{vert.left, horz.top, vert.right, horz.bottom};
    FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
  }
  ReleaseDC(hwnd, dc);
}

LRESULT DefaultHitTest(const Window* w, POINT screen) {
  const RECT outer = WindowRectOnScreen(w);
  if (!PtInRect(&outer, screen)) return HTNOWHERE;
  const RECT client = ClientRectOnScreen(w);
  if (PtInRect(&client, screen)) return HTCLIENT;
  // ScrollBarArea answers in window coordinates, so the screen point is converted before it is
  // compared.
  const POINT inWindow{screen.x - outer.left, screen.y - outer.top};
  RECT bar;
  if (ScrollBarArea(w, SB_VERT, &bar) && PtInRect(&bar, inWindow)) return HTVSCROLL;
  if (ScrollBarArea(w, SB_HORZ, &bar) && PtInRect(&bar, inWindow)) return HTHSCROLL;
  if (IsTopLevel(w) && Captioned(w->style)) {
    const backend::Insets in = BackendFrame(w->style, w->exStyle);
    const int captionBottom = outer.top + in.top;
    const int frame = in.left;
    // With insets of 4 at the left and 23 at the top, a window whose top is at 100 has its caption
    // in rows 104 to 122. Whatever else gets this far, client edges included, is border.
    if (screen.y < captionBottom && screen.y >= outer.top + frame && screen.x >= outer.left + frame &&
        screen.x < outer.right - frame) {
      return HTCAPTION;
    }
    return HTBORDER;
  }
  // Only the rings of the frame count as border. The corner between two scroll bars lies inside
  // them and ends up as HTNOWHERE.
  if (WidthsOf(w->style, w->exStyle, IsTopLevel(w)).Total() > 0) {
    RECT inner = outer;
    Deflate(inner, WidthsOf(w->style, w->exStyle, IsTopLevel(w)).Total());
    if (!PtInRect(&inner, screen)) return HTBORDER;
  }
  return HTNOWHERE;
}

bool HandleScrollBarMouse(HWND hwnd, UINT msg, WPARAM hit, POINT screen) {
  auto handler = TheHooks().mouse;
  return handler && (hit == static_cast<WPARAM>(HTVSCROLL) || hit == static_cast<WPARAM>(HTHSCROLL)) &&
         handler(hwnd, msg, hit, screen);
}

}  // namespace platform::core

void platform::SetScrollBarPainter(ScrollBarPainter painter) {
  platform::core::TheHooks().painter = painter;
}
void platform::SetScrollBarMouseHandler(ScrollBarMouseHandler handler) {
  platform::core::TheHooks().mouse = handler;
}

bool platform::GetScrollBarRect(HWND hwnd, int bar, RECT* rect) {
  auto* w = platform::core::FromHandle(hwnd);
  return w && rect && platform::core::ScrollBarArea(w, bar, rect);
}

// The reverse of DefaultClientRect, using the same insets and widths, except that scroll bar
// styles add no room. With insets of 4, 23, 4 and 4 and no edges, (0, 0, 100, 50) grows to (-4,
// -23, 104, 54).
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
  using namespace platform::core;
  if (!rect) return FALSE;
  const bool topLevel = !(style & WS_CHILD);
  if (topLevel && !(style & WS_POPUP)) style |= WS_CAPTION;  // overlapped windows always have a caption
  if (topLevel && Captioned(style)) {
    const backend::Insets in = BackendFrame(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
  }
  InflateRect(rect, WidthsOf(style, exStyle, topLevel).Total(), WidthsOf(style, exStyle, topLevel).Total());
  if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
  return TRUE;
}
