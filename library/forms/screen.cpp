/*
 * Holds the application-wide cursor override, the list of forms and the focus last reported, and
 * asks the system for the display's metrics on each call. The forms are plain pointers and are not
 * freed here. SetFocused records the form and control together; RemoveForm and ControlRemoved
 * clear them again as forms and controls go away.
 */
#include "library/forms/screen.h"

#include <algorithm>

#include "library/classes/class_definition.h"
#include "library/classes/format.h"
#include "library/forms/custom_form.h"

KAVRO_IMPLEMENT_CLASS(TScreen)

// Lives as long as the program: forms and controls refer to it up to the end.
TScreen* Screen = new TScreen(nullptr);

int TScreen::Width() const {
  return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
  return GetSystemMetrics(SM_CYSCREEN);
}

int TScreen::PixelsPerInch() const {
  HDC dc = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  // The result serves as a scale, so a zero or negative answer is replaced by 96.
  return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

void TScreen::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  if (value != crDefault) {
    ::SetCursor(CursorHandle(value));
    return;
  }
  // Back to the controls' own: ask the window under the pointer.
  POINT p;
  GetCursorPos(&p);
  // Without this message the old cursor would stay until the mouse next moved.
  if (HWND hwnd = WindowFromPoint(p)) {
    SendMessage(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

TCustomForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FForms[static_cast<std::size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) {
  FForms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FActiveForm == form) FActiveForm = nullptr;
  // Forgets the active control too when it belongs to this form.
  ControlRemoved(form);
}

void TScreen::SetFocused(TCustomForm* form, TWinControl* control) {
  FActiveForm = form;
  FActiveControl = control;
}

void TScreen::ControlRemoved(const TWinControl* control) {
  if (FActiveControl && control->ContainsControl(FActiveControl)) FActiveControl = nullptr;
}
