// Mouse messages of a window that lie over one of its windowless children go to that child, in the
// child's coordinates; while a child holds the capture, all of them do, wherever the mouse is.
#include "library/controls/mouse_capture.h"
#include "library/controls/win_control.h"

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  TWMMouse mouse(Message);
  TControl* control = nullptr;
  if (FHandle && GetCapture() == FHandle) {
    TControl* capture = RememberedCaptureControl();
    if (capture && capture->Parent() == this) control = capture;
  } else {
    control = ControlAtPos(TPoint(mouse.XPos(), mouse.YPos()), false);
  }
  if (!control) return false;
  const LPARAM local = MAKELPARAM(mouse.XPos() - control->Left(), mouse.YPos() - control->Top());
  Message.Result = control->Perform(Message.Msg, Message.WParam, local);
  return true;
}
