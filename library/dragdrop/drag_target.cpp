#include "library/dragdrop/drag_target.h"

#include "library/controls/win_control.h"

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  HWND hwnd = WindowFromPoint(POINT{Pos.X, Pos.Y});
  // Windows inside a library control (a system control's own parts) stand for that control.
  TWinControl* window = nullptr;
  while (hwnd && !(window = FindControl(hwnd))) {
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    hwnd = GetParent(hwnd);
  }
  if (!window) return nullptr;
  TControl* result = window;
  if (TControl* child = window->ControlAtPos(window->ScreenToClient(Pos), AllowDisabled)) result = child;
  if (!AllowDisabled) {
    while (result && !result->Enabled()) result = result->Parent();
  }
  return result;
}
