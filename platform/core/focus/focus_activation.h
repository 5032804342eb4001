// The focus window, the active top-level window and the application's activation.
#pragma once

#include "platform/core/windows/window.h"

namespace platform::core {

Window* FocusWindow();
Window* ActiveWindow();
// Activates a top-level window (null: none); `how` is WA_ACTIVE or WA_CLICKACTIVE. Refused for
// windows that never activate. Returns the previously active window.
HWND ActivateWindow(Window* w, WORD how);
// The window is going away or being hidden: capture, focus and activation leave it.
void LeaveWindow(Window* w);
// Activation by the window system (a surface got the keyboard focus).
void SurfaceFocusGained(Window* w);
// The application lost the activation to another program.
void DeactivateApp();
// DefWindowProc(WM_ACTIVATE): the focus goes into the window being activated.
void FocusOnActivate(Window* w);
void ResetFocusState();

}  // namespace platform::core
