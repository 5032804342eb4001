// One of the two arrow buttons a drop edit shows with SpinButtons: a press clicks at once, and
// holding it clicks again after 500 ms and then every 100 ms while the pointer stays on it. It
// switches its edit's repaint flags so that only the edit's text is repainted meanwhile.
#pragma once

#include "library/controls/graphic_control.h"

class TTimer;
class TKavroCustomDropEdit;

class TSpinButton : public TGraphicControl {
  KAVRO_CLASS(TSpinButton, TGraphicControl)
  KAVRO_MESSAGES(TSpinButton)

 public:
  explicit TSpinButton(TComponent* AOwner);

  // True: the upper button, with an up arrow.
  bool Up() const { return FUp; }

 protected:
  void Paint() override;

 private:
  // The edit sets which button this is and what a click calls when it makes its buttons.
  friend class TKavroCustomDropEdit;

  void WMLButtonDown(TMessage& Message);
  void WMLButtonUp(TMessage& Message);
  void WMMouseMove(TMessage& Message);
  void RepeatTimerTick(TObject* Sender);
  TKavroCustomDropEdit* Edit() const;

  bool FUp = false;
  // Called with the button as Sender on the press and on each repeat.
  TNotifyEvent FOnSpinClick;
  bool FPressed = false;
  bool FInside = false;
  TTimer* FRepeatTimer = nullptr;
};
