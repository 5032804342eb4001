#include "library/controls/custom_control.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TCustomControl)

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
  FCanvas->SetControl(nullptr);
}

void TCustomControl::PaintWindow(HDC DC) {
  const TControlCanvas::TContextScope scope(*FCanvas, DC);
  FControlState.Include(csCustomPaint);
  try {
    Paint();
  } catch (...) {
    FControlState.Exclude(csCustomPaint);
    throw;
  }
  FControlState.Exclude(csCustomPaint);
}
