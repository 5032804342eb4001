// The drop button inside a drop edit: the system's combo arrow or a glyph of one or two square
// frames (normal, pressed). It fires its click events when a mouse button goes down on it, and
// after a left release stays down while its edit asks for that (ButtonStayDown).
#pragma once

#include <memory>

#include "library/controls/graphic_control.h"
#include "library/graphics/bitmap.h"

class TKavroCustomDropEdit;

class TDropSpeedButton : public TGraphicControl {
  KAVRO_CLASS(TDropSpeedButton, TGraphicControl)

 public:
  explicit TDropSpeedButton(TComponent* AOwner);
  ~TDropSpeedButton() override;

  bool Down() const { return FDown; }
  void SetDown(bool value) { WriteDown(value); }
  // The edit fills it with Glyph()->Assign, which also takes an empty bitmap.
  TBitmap* Glyph() const { return FGlyph.get(); }
  // An empty bitmap is ignored.
  void SetGlyph(TBitmap* value) { WriteGlyph(value); }

  // Fired on the press, not on the release.
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent value) { FOnClick = value; }
  const TNotifyEvent& OnRightClick() const { return FOnRightClick; }
  void SetOnRightClick(TNotifyEvent value) { FOnRightClick = value; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  static void DefineClass(TClassDefinition<TDropSpeedButton>& c);
  void WriteDown(bool Value);
  void WriteGlyph(TBitmap* Value);
  void GlyphChanged(TObject* Sender);

  TKavroCustomDropEdit* FEdit = nullptr;
  bool FDown = false;
  std::unique_ptr<TBitmap> FGlyph;
  TNotifyEvent FOnClick;
  TNotifyEvent FOnRightClick;
};
