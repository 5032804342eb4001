#include "library/controls/graphic_control.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TGraphicControl)

void TGraphicControl::MessageMap(TMessageMap<TGraphicControl>& m) {
  m.Handle(WM_PAINT, &TGraphicControl::WMPaint);
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
  FCanvas->SetControl(nullptr);
}

void TGraphicControl::WMPaint(TMessage& Message) {
  // Painted only by the parent, on the context it passes.
  if (!Message.WParam || FWidth <= 0 || FHeight <= 0) return;
  const TControlCanvas::TContextScope scope(*FCanvas, reinterpret_cast<HDC>(Message.WParam));
  Paint();
}
