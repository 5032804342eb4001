// Where drag and drop plugs in: the drag machinery (another unit) defines TDragObject and installs
// a TDragLink; controls start drags through it and receive the drag's events through the
// virtual DoStartDrag, DragOver, DragDrop and DoEndDrag of TControl.
#pragma once

class TControl;
class TDragObject;

class TDragLink {
 public:
  virtual ~TDragLink() = default;
  // Immediate: at once; otherwise once the mouse has moved `threshold` pixels with the button held.
  virtual void BeginDrag(TControl* Control, bool Immediate, int Threshold) = 0;
  virtual bool Dragging(const TControl* Control) const = 0;
  virtual void EndDrag(bool Drop) = 0;
};

// Returns the link it replaces.
TDragLink* SetDragLink(TDragLink* link);
TDragLink* DragLink();
