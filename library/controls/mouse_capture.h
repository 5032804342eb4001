// The control that holds the mouse. A windowless control's parent window takes the platform's
// capture for it; the parent then routes the mouse messages to it wherever the mouse is.
#pragma once

class TControl;

// The capture control, or the library control whose window has the capture; null otherwise.
TControl* GetCaptureControl();
// Null releases the capture.
void SetCaptureControl(TControl* control);
// A control going away lets go of the capture it holds.
void ForgetCaptureControl(const TControl* control);
// The windowless control the library remembers, whether or not its parent still has the capture.
TControl* RememberedCaptureControl();
