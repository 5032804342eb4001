// Device contexts the core hands out for windows: they draw into the top-level window's
// framebuffer, clipped to what of the window can be seen.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

struct DcRequest {
  bool wholeWindow = false;
  bool clipChildren = false;
  const gdi::Region* intersect = nullptr;  // framebuffer coordinates
  const gdi::Region* exclude = nullptr;    // framebuffer coordinates
  bool forPaint = false;                   // BeginPaint's context: presented with the rest of the frame, not at once
};

// Painting (WM_PAINT, WM_NCPAINT, WM_ERASEBKGND) is running: contexts released meanwhile wait for
// the frame to be presented whole.
class PaintScope {
 public:
  PaintScope();
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
};

HDC OpenWindowDC(Window* w, const DcRequest& request);
// Frees the context and hands what was drawn to the backend (at once outside painting); false for contexts the core did
// not hand out.
bool CloseWindowDC(HDC dc);
HWND WindowOfDC(HDC dc);
// A top-level window goes away: its contexts still held by the application draw nothing from now on.
void DetachDCs(Window* top);
void ResetDCs();

}  // namespace platform::core
