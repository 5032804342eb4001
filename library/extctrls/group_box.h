// A container framed by an etched line with its caption over the top edge, in its font. The
// children sit inside the frame, below the caption. Alt with the caption's mnemonic focuses the
// first child that takes the focus.
#pragma once

#include "library/classes/class_definition.h"
#include "library/controls/custom_control.h"

class TCustomGroupBox : public TCustomControl {
  KAVRO_CLASS(TCustomGroupBox, TCustomControl)
  KAVRO_MESSAGES(TCustomGroupBox)

 public:
  explicit TCustomGroupBox(TComponent* AOwner);

  // The client area less the frame and the caption's line.
  virtual void AdjustClientRect(TRect& Rect);

 protected:
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Paint() override;
  // The height of a line of text in the control's font.
  int CaptionHeight();

 private:
  void CMDialogChar(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMCtl3DChanged(TMessage& Message);
};

class TGroupBox : public TCustomGroupBox {
  KAVRO_CLASS(TGroupBox, TCustomGroupBox)

 public:
  using TCustomGroupBox::TCustomGroupBox;

 private:
  static void DefineClass(TClassDefinition<TGroupBox>& c);
};
