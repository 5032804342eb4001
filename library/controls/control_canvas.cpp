#include "library/controls/control_canvas.h"

#include <algorithm>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/controls/win_control.h"

namespace {

// Canvases holding a context of their own.
std::vector<TControlCanvas*>& Holders() {
  static std::vector<TControlCanvas*> holders;
  return holders;
}

}  // namespace

KAVRO_IMPLEMENT_CLASS(TControlCanvas)

TControlCanvas::~TControlCanvas() {
  FreeHandle();
}

void TControlCanvas::SetControl(TControl* value) {
  if (FControl == value) return;
  // The context belongs to the old control, so it goes back before FControl changes.
  FreeHandle();
  FControl = value;
}

void TControlCanvas::CreateHandle() {
  if (!FControl || FDeviceContext) return;
  HWND window = nullptr;
  HDC dc = FControl->GetDeviceContext(window);
  if (!dc) return;
  FDeviceContext = dc;
  FWindowHandle = window;
  Holders().push_back(this);
  SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
  // Null also while a paint context is lent through SetHandle, which is therefore neither detached
  // nor released here.
  if (!FDeviceContext) return;
  SetHandle(nullptr);
  ReleaseDC(FWindowHandle, FDeviceContext);
  FDeviceContext = nullptr;
  FWindowHandle = nullptr;
  auto& holders = Holders();
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

void TControlCanvas::FreeDeviceContexts() {
  // A copy, because FreeHandle erases from Holders and would invalidate the iteration.
  const std::vector<TControlCanvas*> holders = Holders();
  for (TControlCanvas* canvas : holders) {
    if (canvas->LockCount() == 0) canvas->FreeHandle();
  }
}

TControlCanvas::TContextScope::TContextScope(TControlCanvas& canvas, HDC DC) : FCanvas(canvas) {
  FCanvas.FreeHandle();
  FCanvas.Lock();
  FCanvas.SetHandle(DC);
}

TControlCanvas::TContextScope::~TContextScope() {
  FCanvas.SetHandle(nullptr);
  FCanvas.Unlock();
}
