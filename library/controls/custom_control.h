// Windowed controls that paint themselves (Paint, on Canvas) in a window of the library's own.
#pragma once

#include <memory>

#include "library/controls/control_canvas.h"
#include "library/controls/win_control.h"

class TCustomControl : public TWinControl {
  KAVRO_CLASS(TCustomControl, TWinControl)

 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};
