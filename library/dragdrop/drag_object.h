// The thing being dragged. The drag machinery keeps its position, the control under the pointer and
// whether the drag is being cancelled; a source's OnStartDrag may hand in an object of its own,
// which then stays the handler's to free (in OnEndDrag, say). Without one, the machinery makes a
// TDragControlObject for the source and frees it when the drag ends.
#pragma once

#include "library/classes/object.h"
#include "library/controls/cursors.h"
#include "library/graphics/geometry.h"

class TControl;
class TDragManager;

class TDragObject : public TObject {
  KAVRO_CLASS(TDragObject, TObject)

 public:
  TDragObject() = default;

  // The pointer, in screen coordinates.
  TPoint DragPos() const { return FDragPos; }
  // The control under the pointer; null over no control of the library.
  TControl* DragTarget() const { return FDragTarget; }
  // The pointer in the target's client coordinates.
  TPoint DragTargetPos() const { return FDragTargetPos; }
  // True while a cancelled drag says goodbye to its target.
  bool Cancelling() const { return FCancelling; }
  bool Dropped() const { return FDropped; }

  // The cursor over a target that accepts or refuses; X, Y in the target's client coordinates.
  virtual TCursor GetDragCursor(bool Accepted, int X, int Y);

 private:
  friend class TDragManager;

  TPoint FDragPos;
  TControl* FDragTarget = nullptr;
  TPoint FDragTargetPos;
  bool FCancelling = false;
  bool FDropped = false;
};

// A control being dragged: it shows the control's DragCursor where the drag is accepted.
class TDragControlObject : public TDragObject {
  KAVRO_CLASS(TDragControlObject, TDragObject)

 public:
  explicit TDragControlObject(TControl* AControl) : FControl(AControl) {}

  TControl* Control() const { return FControl; }
  TCursor GetDragCursor(bool Accepted, int X, int Y) override;

 private:
  TControl* FControl;
};
