// Controls without a window of their own: the parent paints them (Paint, on Canvas) and hands them
// the mouse messages over them.
#pragma once

#include <memory>

#include "library/controls/control.h"
#include "library/controls/control_canvas.h"

class TGraphicControl : public TControl {
  KAVRO_CLASS(TGraphicControl, TControl)
  KAVRO_MESSAGES(TGraphicControl)

 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  // Draws the control on Canvas, whose origin is the control's top-left corner.
  virtual void Paint() {}

 private:
  void WMPaint(TMessage& Message);

  std::unique_ptr<TControlCanvas> FCanvas;
};
