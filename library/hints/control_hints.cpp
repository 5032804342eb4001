/*
 * Turns control and mouse information into what the hint controller understands. A mouse move is
 * resolved to the control that owns the hint, its text and its screen rectangle, and handed on
 * with the pointer's screen position. Key and button presses skip all that and cancel the hint.
 */
#include "library/hints/control_hints.h"

#include "library/controls/win_control.h"
#include "library/hints/hint_text.h"

namespace {

TControl* HintControlOf(TControl* control) {
  while (control != nullptr && !control->ShowHint()) control = control->Parent();
  return control;
}

// Climbs on its own, past parents whose ShowHint is off too. A Hint such as "|long" is not empty,
// so it ends the climb with an empty short text.
std::string HintTextOf(const TControl* control) {
  for (; control != nullptr; control = control->Parent()) {
    if (!control->Hint().empty()) return GetShortHint(control->Hint());
  }
  return {};
}

// The control's bounds on the screen.
TRect ScreenBoundsOf(TControl* control) {
  // Asking for Handle only when one is allocated avoids relying on a window that does not exist
  // yet; other controls are placed through their parent.
  if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed != nullptr && windowed->HandleAllocated()) {
    RECT r{};
    GetWindowRect(windowed->Handle(), &r);
    return TRect(r);
  }
  // These bounds are relative to the parent's client area, so both corners are converted by the
  // parent, not by the control itself.
  const TRect bounds = control->BoundsRect();
  if (control->Parent() == nullptr) return bounds;
  return TRect(control->Parent()->ClientToScreen(bounds.TopLeft()),
               control->Parent()->ClientToScreen(bounds.BottomRight()));
}

bool IsPressOrKey(UINT msg) {
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

}  // namespace

THintTarget HintTargetOf(TControl* control) {
  TControl* hintControl = HintControlOf(control);
  // The empty target has a null Id, which the controller takes as the pointer being over nothing
  // with a hint.
  if (hintControl == nullptr || hintControl->ComponentState().Contains(csDesigning)) return THintTarget{};
  return THintTarget{hintControl, HintTextOf(hintControl), ScreenBoundsOf(hintControl)};
}

void HintMouseMessage(THintController& hints, TControl* control, const TMessage& message) {
  if (IsPressOrKey(message.Msg)) {
    hints.Cancel();
    return;
  }
  if (message.Msg != WM_MOUSEMOVE || control == nullptr) return;
  // The macros keep the sign: with the mouse captured, a pointer left of the control has a
  // negative X.
  const TPoint client(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
  hints.MouseMove(HintTargetOf(control), control->ClientToScreen(client));
}

void HintInputMessage(THintController& hints, const MSG& message) {
  if (IsPressOrKey(message.message)) hints.Cancel();
}
