// Backend surfaces of top-level windows. A surface is created on first show; its framebuffer exists
// from the window's creation, so that drawing before the first show is harmless.
#include "platform/core/paint/top_level_surface.h"

#include <algorithm>

#include "platform/core/focus/caret.h"
#include "platform/core/paint/present.h"
#include "platform/core/system/platform_init.h"
#include "platform/core/windows/z_order.h"

namespace platform::core {
namespace {

// Framebuffers stop growing here: a window may be larger, but what lies beyond is not drawn.
constexpr int kMaxSurfaceSide = 8192;

backend::Rect ToBackend(const RECT& r) {
  return backend::Rect{r.left, r.top, std::min(Width(r), kMaxSurfaceSide), std::min(Height(r), kMaxSurfaceSide)};
}

// A change in one of these flags makes SyncSurfaceFlags replace the surface. kSurfaceNoActivate is
// not among them, so changing it alone keeps the surface.
constexpr unsigned kFrameKindFlags =
    backend::kSurfaceCaption | backend::kSurfaceResizable | backend::kSurfacePopup | backend::kSurfaceTopmost;

// The new surface needs its owner's id, so a missing owner surface is created first, up the whole
// chain. An owner can therefore have a surface while its `shown` is still false.
void CreateSurface(Window* top) {
  TopLevelSurface& s = *top->top;
  backend::SurfaceParams params;
  params.client = ToBackend(SurfaceRect(top));
  params.flags = SurfaceFlagsFor(top->style, top->exStyle);
  if (top->noActivate) params.flags |= backend::kSurfaceNoActivate;
  params.title = top->text;
  if (top->owner && top->owner->top) {
    if (top->owner->top->id == backend::kNoSurface) CreateSurface(top->owner);
    params.owner = top->owner->top->id;
  }
  s.flags = params.flags;
  s.id = CurrentBackend().CreateSurface(params);
}

}  // namespace

unsigned SurfaceFlagsFor(DWORD style, DWORD exStyle) {
  unsigned flags = 0;
  if ((style & WS_CAPTION) == WS_CAPTION) {
    flags |= backend::kSurfaceCaption;
    // A sizing frame matters to the backend only together with a caption; without one, the core
    // draws it itself as a raised frame.
    if (style & WS_THICKFRAME) flags |= backend::kSurfaceResizable;
  } else {
    flags |= backend::kSurfacePopup;
  }
  if (exStyle & WS_EX_TOPMOST) flags |= backend::kSurfaceTopmost;
  if (exStyle & WS_EX_NOACTIVATE) flags |= backend::kSurfaceNoActivate;
  return flags;
}

backend::Insets BackendFrame(DWORD style, DWORD exStyle) {
  if ((style & WS_CAPTION) != WS_CAPTION) return backend::Insets{};
  return CurrentBackend().FrameInsets(SurfaceFlagsFor(style, exStyle));
}

// With insets of 4, 23, 4 and 4, a window at (100, 100, 300, 200) shows (104, 123, 296, 196). A
// window smaller than its frame gives an empty rectangle, not an inverted one.
RECT SurfaceRect(const Window* top) {
  RECT r = top->window;
  const backend::Insets in = BackendFrame(top->style, top->exStyle);
  r.left += in.left;
  r.top += in.top;
  r.right = std::max(r.left, r.right - in.right);
  r.bottom = std::max(r.top, r.bottom - in.bottom);
  return r;
}

void SyncSurfaceGeometry(Window* top, bool fromBackend) {
  if (!top || !top->top) return;
  TopLevelSurface& s = *top->top;
  const RECT r = SurfaceRect(top);
  // The comparison uses the limited size; otherwise a window wider than 8192 would have its
  // framebuffer resized on every call.
  if (s.frame->Width() != std::min(Width(r), kMaxSurfaceSide) ||
      s.frame->Height() != std::min(Height(r), kMaxSurfaceSide)) {
    CaretSuspend(top);
    s.frame->Resize(std::min(Width(r), kMaxSurfaceSide), std::min(Height(r), kMaxSurfaceSide), 0xFFFFFF);
    // The old dirty rectangle may reach past the new size, and PresentTopLevel hands it on without
    // clipping it again.
    s.dirty = RECT{};
    CaretResume(top);
  }
  if (s.id != backend::kNoSurface && !fromBackend) CurrentBackend().MoveSurface(s.id, ToBackend(r));
}

void SyncSurfaceFlags(Window* top) {
  if (!top || !top->top || top->top->id == backend::kNoSurface) return;
  TopLevelSurface& s = *top->top;
  const unsigned wanted = SurfaceFlagsFor(top->style, top->exStyle);
  if ((wanted & kFrameKindFlags) == (s.flags & kFrameKindFlags)) return;
  // Remembered because `shown` is reset for the new surface. The framebuffer is kept, so showing
  // the surface again presents the existing pixels without repainting, and without activating the
  // window.
  const bool shown = s.shown;
  CurrentBackend().DestroySurface(s.id);
  s.id = backend::kNoSurface;
  s.shown = false;
  CreateSurface(top);
  if (shown) {
    ShowTopLevelSurface(top, true, false);
    SyncSurfaceStack(top);
  }
}

// Hiding a window that has no surface does nothing; showing it creates the surface. Everything is
// marked dirty so the next present sends the full framebuffer, including what was drawn while
// hidden.
void ShowTopLevelSurface(Window* top, bool show, bool activate) {
  if (!top || !top->top) return;
  TopLevelSurface& s = *top->top;
  if (s.id == backend::kNoSurface) {
    if (!show) return;
    CreateSurface(top);
  }
  s.shown = show;
  if (show) MarkAllDirty(top);
  CurrentBackend().ShowSurface(s.id, show, show && activate && !top->noActivate);
}

// The framebuffer stays, and with the id reset a later show creates a new surface.
void DestroyTopLevelSurface(Window* top) {
  if (!top || !top->top || top->top->id == backend::kNoSurface) return;
  CurrentBackend().DestroySurface(top->top->id);
  top->top->id = backend::kNoSurface;
  top->top->shown = false;
}

void RaiseTopLevelSurface(Window* top) {
  if (!top || !top->top || top->top->id == backend::kNoSurface) return;
  CurrentBackend().RaiseSurface(top->top->id);
}

// A window without an owner passes kNoSurface, which replaces an owner set earlier.
void SyncSurfaceOwner(Window* top) {
  if (!top || !top->top || top->top->id == backend::kNoSurface) return;
  backend::SurfaceId owner = backend::kNoSurface;
  if (top->owner && top->owner->top) {
    if (top->owner->top->id == backend::kNoSurface) CreateSurface(top->owner);
    owner = top->owner->top->id;
  }
  CurrentBackend().SetSurfaceOwner(top->top->id, owner);
}

void ActivateTopLevelSurface(Window* top) {
  if (!top || !top->top || !top->top->shown || top->noActivate) return;
  CurrentBackend().ShowSurface(top->top->id, true, true);
  SyncSurfaceStack(top);
}

Window* WindowOfSurface(backend::SurfaceId id) {
  // Windows not shown yet all carry kNoSurface, so without this test the loop would return the
  // first of them.
  if (id == backend::kNoSurface) return nullptr;
  for (Window* w : Desktop()->children) {
    if (w->top && w->top->id == id) return w;
  }
  return nullptr;
}

}  // namespace platform::core
