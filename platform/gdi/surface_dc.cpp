// Contexts the windowing core hands out: over a window's framebuffer, and the screen's for measuring.
#include "platform/gdi/gdi_extensions.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/screen_info.h"

namespace gdi {

namespace {

// One size shared by the whole process, 1024 by 768 until SetScreenInfoSize changes it. Callers
// get a reference, so an assignment through it is the change.
SIZE& ScreenSize() {
  static SIZE size{1024, 768};
  return size;
}

// A context of another kind counts as not found, so the reset, drawn bounds and destroy calls
// below leave it alone.
DeviceContext* FindSurfaceDC(HDC dc) {
  DeviceContext* c = FindDC(dc);
  return c && c->Kind() == DcKind::Surface ? c : nullptr;
}

}  // namespace

SIZE ScreenInfoSize() {
  return ScreenSize();
}

void SetScreenInfoSize(int width, int height) {
  // Both sides must be positive, else the old size stays whole: 800 by 0 changes neither.
  if (width > 0 && height > 0) ScreenSize() = SIZE{width, height};
}

HDC CreateSurfaceDC(PixelBuffer* target, POINT origin, const Region& visible) {
  if (!target) return nullptr;
  return new DeviceContext(DcKind::Surface, target, origin, visible);
}

void ResetSurfaceDC(HDC dc, POINT origin, const Region& visible) {
  if (DeviceContext* c = FindSurfaceDC(dc)) {
    c->SetSurfaceGeometry(origin, visible);
    c->ResetState();
  }
}

RECT TakeDrawnBounds(HDC dc) {
  DeviceContext* c = FindSurfaceDC(dc);
  return c ? c->TakeDrawn() : RECT{};
}

void DestroySurfaceDC(HDC dc) {
  // Deleting null does nothing, so a handle that is not a surface context is ignored.
  delete FindSurfaceDC(dc);
}

HDC CreateScreenInfoDC() {
  return new DeviceContext(DcKind::ScreenInfo, nullptr, POINT{}, Region());
}

}  // namespace gdi
