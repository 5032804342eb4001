// A container drawn as a raised or lowered slab: an outer and an inner bevel with a border of
// its own colour between them, and a caption in the middle. The children sit inside the bevels
// and the border. TCustomPanel keeps the surface; TPanel publishes it.
#pragma once

#include "library/classes/class_definition.h"
#include "library/classes/enum_info.h"
#include "library/controls/custom_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };
KAVRO_ENUM_NAMES(TBevelCut, "bvNone", "bvLowered", "bvRaised")

using TBevelWidth = int;
using TBorderWidth = int;

class TCustomPanel : public TCustomControl {
  KAVRO_CLASS(TCustomPanel, TCustomControl)
  KAVRO_MESSAGES(TCustomPanel)

 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  // Raises EInvalidOperation below 1.
  TBevelWidth BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth value);
  // Raises EInvalidOperation below 0.
  TBorderWidth BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(TBorderWidth value);
  // bsSingle frames the window: sunken with Ctl3D, a flat line without.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  // The client area less the bevels and the border: where the children go.
  virtual void AdjustClientRect(TRect& Rect) const;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Paint() override;

 private:
  void Changed();
  void CMTextChanged(TMessage& Message);
  void CMCtl3DChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);

  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  TBevelWidth FBevelWidth = 1;
  TBorderWidth FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
  KAVRO_CLASS(TPanel, TCustomPanel)

 public:
  using TCustomPanel::TCustomPanel;

 private:
  static void DefineClass(TClassDefinition<TPanel>& c);
};
