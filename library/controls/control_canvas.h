// The canvas of a control. While the control paints it draws on the paint context; at other times
// it takes a context of its own (for a windowless control: the parent's, with the origin at the
// control and clipped to it), which goes back when the outermost message handler is done.
#pragma once

#include "library/graphics/canvas.h"

class TControl;

class TControlCanvas : public TCanvas {
  KAVRO_CLASS(TControlCanvas, TCanvas)

 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;

  TControl* Control() const { return FControl; }
  void SetControl(TControl* value);
  // Gives back the context it took for itself, if any.
  void FreeHandle();
  // Every control canvas gives back its own context, unless it is locked.
  static void FreeDeviceContexts();

  // Lends the canvas a context for a scope (the paint context, or a screen context to measure on):
  // a context of its own goes back first, as it must not stand in for the lent one, and the lock
  // keeps FreeDeviceContexts off meanwhile.
  class TContextScope {
   public:
    TContextScope(TControlCanvas& canvas, HDC DC);
    ~TContextScope();
    TContextScope(const TContextScope&) = delete;
    TContextScope& operator=(const TContextScope&) = delete;

   private:
    TControlCanvas& FCanvas;
  };

 protected:
  void CreateHandle() override;

 private:
  TControl* FControl = nullptr;
  HDC FDeviceContext = nullptr;
  HWND FWindowHandle = nullptr;
};
