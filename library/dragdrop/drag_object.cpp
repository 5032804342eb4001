/*
 * Chooses the cursor for a drag from whether the target accepts it; a dragged control supplies its
 * own, a null one crDrag.
 */
#include "library/dragdrop/drag_object.h"

#include "library/classes/class_definition.h"
#include "library/controls/control.h"

KAVRO_IMPLEMENT_CLASS(TDragObject)
KAVRO_IMPLEMENT_CLASS(TDragControlObject)

TCursor TDragObject::GetDragCursor(bool Accepted, int, int) {
  return Accepted ? crDrag : crNoDrop;
}

TCursor TDragControlObject::GetDragCursor(bool Accepted, int, int) {
  if (!Accepted) return crNoDrop;
  return FControl ? FControl->DragCursor() : crDrag;
}
