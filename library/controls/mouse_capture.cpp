/*
 * Pairs the platform's capture window with one remembered windowless child, which counts only
 * while its parent's window has the capture.
 */
#include "library/controls/mouse_capture.h"

#include "library/controls/win_control.h"

namespace {

TControl*& Remembered() {
  static TControl* control = nullptr;
  return control;
}

}  // namespace

TControl* GetCaptureControl() {
  TControl* result = FindControl(GetCapture());
  TControl* remembered = Remembered();
  if (result && remembered && remembered->Parent() == result) result = remembered;
  return result;
}

void SetCaptureControl(TControl* control) {
  // Cleared first because ReleaseCapture sends WM_CAPTURECHANGED at once, and its handlers must
  // not find the old control.
  Remembered() = nullptr;
  ReleaseCapture();
  if (!control) return;
  TWinControl* window = dynamic_cast<TWinControl*>(control);
  if (!window) {
    window = control->Parent();
    if (!window) return;
    Remembered() = control;
  }
  SetCapture(window->Handle());
}

void ForgetCaptureControl(const TControl* control) {
  if (Remembered() == control) {
    Remembered() = nullptr;
    // HandleAllocated is asked first because Handle() would make a window.
    if (control->Parent() && control->Parent()->HandleAllocated() && GetCapture() == control->Parent()->Handle()) {
      ReleaseCapture();
    }
  }
}

TControl* RememberedCaptureControl() {
  return Remembered();
}
