// GetDC / GetWindowDC / GetDCEx / ReleaseDC / WindowFromDC. Each context keeps the framebuffer it
// draws into alive, so a context released after its window was destroyed is still safe.
#include "platform/core/paint/dc_registry.h"

#include <map>

#include "platform/core/focus/caret.h"
#include "platform/core/paint/present.h"
#include "platform/core/paint/top_level_surface.h"
#include "platform/core/paint/visible_region.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace platform::core {
namespace {

// Windows are stored as handles, not pointers, because the application may hold a context after
// its window is gone; CloseWindowDC looks the top-level window up again.
struct DcRecord {
  HWND hwnd = nullptr;
  HWND top = nullptr;
  std::shared_ptr<gdi::PixelBuffer> frame;  // null for the screen information context
  bool forPaint = false;
};

// Number of live PaintScopes. Paint messages can nest, so when an inner scope ends the depth drops
// from 2 to 1 and presenting still waits for the outer one.
int& PaintDepth() {
  static int depth = 0;
  return depth;
}

std::map<HDC, DcRecord>& Records() {
  static std::map<HDC, DcRecord> records;
  return records;
}

}  // namespace

PaintScope::PaintScope() {
  ++PaintDepth();
}
PaintScope::~PaintScope() {
  --PaintDepth();
}

// Starts from the visible region, narrows it by the request, and records the context so that
// CloseWindowDC can undo the caret suspension. Null when the window has no top-level surface.
HDC OpenWindowDC(Window* w, const DcRequest& request) {
  Window* top = RootOf(w);
  if (!top || !top->top) return nullptr;
  gdi::Region visible = VisibleRegion(w, request.wholeWindow, request.clipChildren);
  if (request.intersect) visible.Intersect(*request.intersect);
  if (request.exclude) visible.Subtract(*request.exclude);
  CaretSuspend(top);
  HDC dc = gdi::CreateSurfaceDC(top->top->frame.get(), FramebufferOrigin(w, request.wholeWindow), visible);
  if (!dc) {
    CaretResume(top);
    return nullptr;
  }
  Records()[dc] = DcRecord{w->handle, top->handle, top->top->frame, request.forPaint};
  return dc;
}

bool CloseWindowDC(HDC dc) {
  auto it = Records().find(dc);
  if (it == Records().end()) return false;
  // The record is moved out because erasing invalidates the iterator; the local copy also keeps
  // the framebuffer alive until the context is destroyed.
  DcRecord record = std::move(it->second);
  Records().erase(it);
  if (!record.frame) {
    DeleteDC(dc);
    return true;
  }
  // The drawn bounds have to be taken before the context that holds them is destroyed.
  const RECT drawn = gdi::TakeDrawnBounds(dc);
  gdi::DestroySurfaceDC(dc);
  Window* top = FromHandle(record.top);
  // By now the handle may be dead or the framebuffer replaced; only a window still using this
  // framebuffer is marked dirty.
  if (top && top->top && top->top->frame == record.frame) {
    MarkDirty(top, drawn);
    CaretResume(top);
    // Drawing outside painting (feedback while dragging, say) shows at once.
    if (!record.forPaint && PaintDepth() == 0) PresentTopLevel(top);
  }
  return true;
}

HWND WindowOfDC(HDC dc) {
  auto it = Records().find(dc);
  return it == Records().end() ? nullptr : it->second.hwnd;
}

// The records stay in the map, so a later ReleaseDC still finds the context and frees it.
void DetachDCs(Window* top) {
  for (auto& [dc, record] : Records()) {
    if (record.top == top->handle) gdi::ResetSurfaceDC(dc, POINT{}, gdi::Region());
  }
}

// CloseWindowDC removes the record it is given, so every round shrinks the map and the loop ends.
void ResetDCs() {
  while (!Records().empty()) CloseWindowDC(Records().begin()->first);
}

}  // namespace platform::core

using platform::core::DcRequest;

HDC GetDC(HWND hwnd) {
  using namespace platform::core;
  if (!hwnd) {
    HDC dc = gdi::CreateScreenInfoDC();
    // The empty record has no framebuffer, which is how CloseWindowDC knows to free this context
    // with DeleteDC.
    if (dc) Records()[dc] = DcRecord{};
    return dc;
  }
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  return OpenWindowDC(w, DcRequest{false, (w->style & WS_CLIPCHILDREN) != 0});
}

HDC GetWindowDC(HWND hwnd) {
  using namespace platform::core;
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  return OpenWindowDC(w, DcRequest{true, (w->style & WS_CLIPCHILDREN) != 0});
}

// Clip regions of GetDCEx are in screen coordinates.
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  using namespace platform::core;
  if (!hwnd) return GetDC(nullptr);
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  DcRequest request{(flags & DCX_WINDOW) != 0, (flags & DCX_CLIPCHILDREN) || (w->style & WS_CLIPCHILDREN)};
  gdi::Region extra;
  // A handle with no region behind it leaves `extra` empty: intersecting then leaves nothing
  // visible, excluding removes nothing.
  if (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) {
    if (const gdi::Region* rgn = gdi::RegionOfHandle(clip)) {
      extra = *rgn;
      // With the surface at (100, 80) on the screen, a clip corner at (130, 90) becomes (30, 10)
      // in the framebuffer.
      const RECT surface = SurfaceRect(RootOf(w));
      extra.Offset(-surface.left, -surface.top);
    }
    if (flags & DCX_INTERSECTRGN) request.intersect = &extra;
    if (flags & DCX_EXCLUDERGN) request.exclude = &extra;
  }
  return OpenWindowDC(w, request);
}

int ReleaseDC(HWND, HDC dc) {
  return platform::core::CloseWindowDC(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc) {
  return platform::core::WindowOfDC(dc);
}
