// WM_PAINT in its turn, WM_NCPAINT, WM_ERASEBKGND, BeginPaint / EndPaint and UpdateWindow.
#include "platform/core/paint/paint.h"

#include "platform/core/input/cursor.h"
#include "platform/core/paint/dc_registry.h"
#include "platform/core/paint/present.h"
#include "platform/core/paint/visible_region.h"
#include "platform/core/system/clock.h"
#include "platform/core/system/platform_extensions.h"

namespace platform::core {
namespace {

// NCPAINT handlers may invalidate frames again; the search gives up re-running after this many.
constexpr int kMaxFrameRounds = 64;

// Restart means a handler has run and may have changed the tree, so the window pointers and child
// lists of the current walk must not be used any further.
enum class Visit { NotFound, Found, Restart };

// A hidden window, or one with redraw off, takes its whole subtree out of the search. A window the
// filter rejects is passed over, but its children are still searched.
Visit VisitTree(Window* w, const MessageFilter& f, MSG* out, bool paintFrames) {
  if (!(w->style & WS_VISIBLE) || w->redrawOff) return Visit::NotFound;
  if (f.Passes(w->handle, WM_PAINT)) {
    if (w->frameDirty && paintFrames) {
      SendNcPaint(w);
      return Visit::Restart;
    }
    if (NeedsPaint(w)) {
      *out = MSG{};
      out->hwnd = w->handle;
      out->message = WM_PAINT;
      out->time = static_cast<DWORD>(NowMs());
      out->pt = CursorPosition();
      return Visit::Found;
    }
  }
  for (Window* c : w->children) {
    const Visit v = VisitTree(c, f, out, paintFrames);
    if (v != Visit::NotFound) return v;
  }
  return Visit::NotFound;
}

// The update region in framebuffer coordinates.
gdi::Region UpdateInFramebuffer(const Window* w) {
  gdi::Region r = w->update;
  const POINT o = FramebufferOrigin(w, false);
  r.Offset(o.x, o.y);
  return r;
}

}  // namespace

// Rounds 0 to 63 may send WM_NCPAINT and start over. From round 64 on frames are left alone, so
// Restart can no longer occur and the loop ends.
bool FindPaintMessage(const MessageFilter& f, MSG* out) {
  for (int round = 0;; ++round) {
    Visit v = Visit::NotFound;
    for (Window* t : Desktop()->children) {
      v = VisitTree(t, f, out, round < kMaxFrameRounds);
      if (v != Visit::NotFound) break;
    }
    if (v != Visit::Restart) return v == Visit::Found;
  }
}

// The flag is cleared before sending, so a frame invalidated by the handler stays marked for
// later. The handler may destroy the window: callers must look `w` up again.
void SendNcPaint(Window* w) {
  w->frameDirty = false;
  PaintScope painting;
  SendMessage(w->handle, WM_NCPAINT, 1, 0);
}

// Does not test `w->erase`; callers do. Without a `paintDc` it opens a context clipped to the
// update region and closes it again, leaving that region in place so WM_PAINT still follows.
bool EraseNow(Window* w, HDC paintDc) {
  w->erase = false;
  const HWND hwnd = w->handle;
  HDC dc = paintDc;
  gdi::Region clip;
  if (!dc) {
    clip = UpdateInFramebuffer(w);
    DcRequest request{false, (w->style & WS_CLIPCHILDREN) != 0, &clip};
    request.forPaint = true;
    dc = OpenWindowDC(w, request);
  }
  const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  if (!paintDc) CloseWindowDC(dc);
  return erased != 0;
}

}  // namespace platform::core

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop() || !ps) return nullptr;
  if (w->frameDirty && IsDrawable(w)) {
    SendNcPaint(w);
    w = FromHandle(hwnd);
    if (!w) return nullptr;
  }
  // Both the erase flag and the update region are read before ValidateAll clears them.
  const bool erase = w->erase;
  gdi::Region clip = UpdateInFramebuffer(w);
  *ps = PAINTSTRUCT{};
  ps->rcPaint = w->update.Bounds();
  // Validating before the application draws keeps whatever it invalidates while painting for the
  // next WM_PAINT.
  ValidateAll(w);
  DcRequest request{false, (w->style & WS_CLIPCHILDREN) != 0, &clip};
  request.forPaint = true;
  HDC dc = OpenWindowDC(w, request);
  ps->hdc = dc;
  // fErase is TRUE when the handler did not erase, which leaves the background to the application.
  if (erase && dc) ps->fErase = EraseNow(w, dc) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  return platform::core::CloseWindowDC(ps->hdc) ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  if (IsDrawable(w)) {
    if (w->frameDirty) SendNcPaint(w);
    // WM_NCPAINT may have destroyed the window or changed its update region, so both are checked
    // afresh.
    w = FromHandle(hwnd);
    if (w && NeedsPaint(w)) {
      PaintScope painting;
      SendMessage(hwnd, WM_PAINT, 0, 0);
    }
  }
  PresentAll();
  return TRUE;
}

void platform::PresentNow() {
  platform::core::PresentAll();
}
