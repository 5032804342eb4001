// Painting of windowed controls and of the windowless children inside them.
//
// A window of the library's own (default procedure DefWindowProc) is painted in one pass: the
// context of BeginPaint, the window's PaintWindow, then the windowless children. A window built
// on a platform class paints itself in its own BeginPaint / EndPaint; the update region is saved
// before, and the windowless children are painted afterwards on a context clipped to it.
#include "library/controls/control_guard.h"
#include "library/controls/win_control.h"
#include "platform/gdi/gdi_api.h"

namespace {

// Ends the paint however the painting ends.
class TPaintScope {
 public:
  TPaintScope(HWND hwnd, HDC given) : FHwnd(hwnd), FDC(given) {
    if (!FDC) {
      FDC = BeginPaint(hwnd, &FPaint);
      FOwn = true;
    }
  }
  ~TPaintScope() {
    if (FOwn) EndPaint(FHwnd, &FPaint);
  }
  TPaintScope(const TPaintScope&) = delete;
  TPaintScope& operator=(const TPaintScope&) = delete;
  HDC DC() const { return FDC; }

 private:
  HWND FHwnd;
  HDC FDC;
  PAINTSTRUCT FPaint;
  bool FOwn = false;
};

class TRegionScope {
 public:
  TRegionScope() : FRegion(CreateRectRgn(0, 0, 0, 0)) {}
  ~TRegionScope() { DeleteObject(FRegion); }
  TRegionScope(const TRegionScope&) = delete;
  TRegionScope& operator=(const TRegionScope&) = delete;
  HRGN Get() const { return FRegion; }

 private:
  HRGN FRegion;
};

}  // namespace

void TWinControl::WMPaint(TMessage& Message) {
  if (!FHandle) return;
  if (FDefWndProc == &DefWindowProc || Message.WParam) {
    PaintHandler(Message);
  } else {
    PaintPlatformControl(Message);
  }
}

void TWinControl::PaintHandler(TMessage& Message) {
  TControlGuard guard(this);
  TPaintScope paint(FHandle, reinterpret_cast<HDC>(Message.WParam));
  HDC dc = paint.DC();
  if (!dc) return;
  if (!HasVisibleGraphicChild()) {
    PaintWindow(dc);
    return;
  }
  // Opaque children cover their part: the window does not paint under them.
  const int saved = SaveDC(dc);
  for (TControl* control : FControls) {
    if (dynamic_cast<TWinControl*>(control) || !control->IsControlVisible()) continue;
    if (!control->ControlStyle().Contains(csOpaque)) continue;
    const TRect r = control->BoundsRect();
    ExcludeClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  }
  PaintWindow(dc);
  RestoreDC(dc, saved);
  if (guard.Alive()) PaintControls(dc, nullptr);
}

void TWinControl::PaintPlatformControl(TMessage& Message) {
  if (!HasVisibleGraphicChild()) {
    Inherited(Message);
    return;
  }
  TRegionScope region;
  const int kind = GetUpdateRgn(FHandle, region.Get(), FALSE);
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive() || !FHandle || kind == ERROR || kind == NULLREGION) return;
  HWND hwnd = FHandle;
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  SelectClipRgn(dc, region.Get());
  try {
    PaintControls(dc, nullptr);
  } catch (...) {
    ReleaseDC(hwnd, dc);
    throw;
  }
  ReleaseDC(hwnd, dc);
}

void TWinControl::PaintWindow(HDC) {}

bool TWinControl::HasVisibleGraphicChild() const {
  for (const TControl* control : FControls) {
    if (!dynamic_cast<const TWinControl*>(control) && control->IsControlVisible()) return true;
  }
  return false;
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
  std::size_t start = 0;
  if (First) {
    while (start < FControls.size() && FControls[start] != First) ++start;
    if (start == FControls.size()) start = 0;
  }
  TControlGuard guard(this);
  for (std::size_t i = start; i < FControls.size(); ++i) {
    TControl* control = FControls[i];
    if (dynamic_cast<TWinControl*>(control) || !control->IsControlVisible()) continue;
    const RECT r = control->BoundsRect();
    if (r.right <= r.left || r.bottom <= r.top || !RectVisible(DC, &r)) continue;
    const int saved = SaveDC(DC);
    IntersectClipRect(DC, r.left, r.top, r.right, r.bottom);
    OffsetViewportOrgEx(DC, r.left, r.top, nullptr);
    try {
      control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    } catch (...) {
      RestoreDC(DC, saved);
      throw;
    }
    RestoreDC(DC, saved);
    if (!guard.Alive()) return;
  }
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  // Platform controls erase themselves, asking for the brush through WM_CTLCOLOR...
  if (FDefWndProc != &DefWindowProc) {
    Inherited(Message);
    return;
  }
  const RECT r = ClientRect();
  FillRect(reinterpret_cast<HDC>(Message.WParam), &r, FBrush->Handle());
  Message.Result = 1;
}

void TWinControl::CNCtlColor(TMessage& Message) {
  HDC dc = reinterpret_cast<HDC>(Message.WParam);
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  SetBkColor(dc, ColorToRGB(FBrush->Color()));
  Message.Result = reinterpret_cast<LRESULT>(FBrush->Handle());
}

HDC TWinControl::GetDeviceContext(HWND& WindowHandle) {
  WindowHandle = Handle();
  if (!WindowHandle) return nullptr;
  return GetDCEx(WindowHandle, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
}
