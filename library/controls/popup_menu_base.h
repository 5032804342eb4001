// What controls know of popup menus: the menus unit derives its TPopupMenu from this class and
// shows itself in Popup. A control's PopupMenu property holds one; a right click asks it to pop up.
#pragma once

#include "library/classes/component.h"

class TControl;

class TPopupMenuBase : public TComponent {
  KAVRO_CLASS(TPopupMenuBase, TComponent)

 public:
  explicit TPopupMenuBase(TComponent* AOwner) : TComponent(AOwner) {}

  // Whether a right click pops the menu up by itself.
  virtual bool AutoPopup() const { return true; }
  // The control the menu was last popped up for.
  TControl* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TControl* value) { FPopupComponent = value; }
  // Shows the menu with its top-left corner at the screen point.
  virtual void Popup(int X, int Y) = 0;

 private:
  TControl* FPopupComponent = nullptr;
};
