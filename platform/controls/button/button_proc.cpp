// The button window procedure: mouse and Space presses, check states, focus and the notifications
// to the parent. Drawing lives in button_paint.cpp.
#include <memory>

#include "platform/controls/button/button.h"
#include "platform/controls/button/button_state.h"
#include "platform/controls/button/radio_group.h"
#include "platform/controls/control_state.h"
#include "platform/controls/parent_notify.h"
#include "platform/core/win_api.h"

namespace button {
namespace {

// Turns mouse, Space and BM_ messages into check changes, repaints and notifications to the
// parent. ButtonProc attaches a ButtonState at WM_NCCREATE and routes other messages to Dispatch,
// which hands them to the handlers above it. A press starts in OnButtonDown or OnKeyDown and shows
// through SetPushed. It ends in the matching release, which may call Click, or in CancelPress,
// which never does. Click can run parent code that destroys the window, so the handlers that call
// it do so last and touch no state afterwards.
constexpr char kClassName[] = "Button";
constexpr controls::ControlState<ButtonState> kState;

DWORD StyleOf(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

void Redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Repaints only on a real change. WM_MOUSEMOVE calls this for each move of a tracked press, so
// moves that stay on one side of the edge cost no painting.
void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  Redraw(hwnd);
}

// The coordinates are read as signed 16-bit values because a captured pointer may be left of or
// above the client area: x = -3 must not become 65533. PtInRect leaves out the right and bottom
// edges, so a button 80 wide takes x from 0 to 79.
bool IsInside(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
}

// Auto kinds change their check before the parent hears of the click, so that it reads the new one.
void Click(HWND hwnd) {
  // The check changes below go through SendMessage rather than straight to OnSetCheck, so a
  // procedure that subclasses the button sees them too. Such code may destroy the window, hence
  // the IsWindow tests before the later steps.
  ButtonState* s = StateOf(hwnd);
  switch (KindOf(hwnd)) {
    case BS_AUTOCHECKBOX:
      SendMessage(hwnd, BM_SETCHECK, s->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked (0), checked (1), indeterminate (2) and back: from 2, (2 + 1) % 3 gives
      // 0.
      SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>((s->check + 1) % 3), 0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      if (IsWindow(hwnd)) UncheckOtherAutoRadios(hwnd);
      break;
    // Push buttons have no check, and the non-auto check and radio kinds leave theirs alone: the
    // parent hears BN_CLICKED and sets the check itself with BM_SETCHECK.
    default:
      break;
  }
  if (IsWindow(hwnd)) controls::NotifyParent(hwnd, BN_CLICKED);
}

// Ends a mouse or Space press without a click. mouseTracking is cleared before the capture is
// released, because WM_CAPTURECHANGED arrives during ReleaseCapture and would otherwise enter this
// function again.
void CancelPress(HWND hwnd, ButtonState& s) {
  s.spaceDown = false;
  if (s.mouseTracking) {
    s.mouseTracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  SetPushed(hwnd, s, false);
}

LRESULT OnButtonDown(HWND hwnd, ButtonState& s) {
  if (GetFocus() != hwnd) {
    SetFocus(hwnd);
    // The parent may have answered BN_SETFOCUS by destroying us.
    if (!IsWindow(hwnd)) return 0;
  }
  s.mouseTracking = true;
  SetCapture(hwnd);
  SetPushed(hwnd, s, true);
  return 0;
}

LRESULT OnButtonUp(HWND hwnd, ButtonState& s, LPARAM lParam) {
  if (!s.mouseTracking) return 0;
  // Taken from the release position itself, so a press dragged off the button and let go there
  // ends without a click.
  bool inside = IsInside(hwnd, lParam);
  // Cleared before releasing, so that WM_CAPTURECHANGED does not take this for a lost capture.
  s.mouseTracking = false;
  ReleaseCapture();
  if (!IsWindow(hwnd)) return 0;
  // One press, one click: a Space held meanwhile is spent with it.
  s.spaceDown = false;
  SetPushed(hwnd, s, false);
  if (inside) Click(hwnd);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ButtonState& s, WPARAM vk, LPARAM lParam) {
  if (vk == VK_SPACE) {
    // Auto-repeat of a held Space is ignored, so Escape can cancel the press without the next
    // repeat starting it again. Space is also ignored while the mouse is pressing.
    if ((lParam & KF_REPEAT_LPARAM) == 0 && !s.mouseTracking) {
      s.spaceDown = true;
      SetPushed(hwnd, s, true);
    }
    return 0;
  }
  if (vk == VK_ESCAPE && s.spaceDown) {
    CancelPress(hwnd, s);
    return 0;
  }
  return DefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
}

LRESULT OnKeyUp(HWND hwnd, ButtonState& s, WPARAM vk, LPARAM lParam) {
  if (vk != VK_SPACE) return DefWindowProc(hwnd, WM_KEYUP, vk, lParam);
  if (s.spaceDown) {
    s.spaceDown = false;
    // A Space press gives no click if something cleared the pushed look meanwhile, or if a mouse
    // press took over; the mouse release then decides.
    if (s.pushed && !s.mouseTracking) {
      SetPushed(hwnd, s, false);
      Click(hwnd);
    }
  }
  return 0;
}

// Stores the check and repaints if it changed, without telling the parent. Kinds without a check
// ignore the message. Sending 2 stores 2 on a BS_3STATE box but 1 on a BS_CHECKBOX.
LRESULT OnSetCheck(HWND hwnd, ButtonState& s, WPARAM wParam) {
  DWORD kind = KindOf(hwnd);
  if (!IsCheckKind(kind) && !IsRadioKind(kind)) return 0;
  // Lenient, as callers expect: only three-state boxes keep "indeterminate", any other non-zero is checked.
  bool threeState = kind == BS_3STATE || kind == BS_AUTO3STATE;
  LRESULT check = BST_UNCHECKED;
  if (wParam == static_cast<WPARAM>(BST_INDETERMINATE) && threeState) {
    check = BST_INDETERMINATE;
  } else if (wParam != 0) {
    check = BST_CHECKED;
  }
  if (s.check != check) {
    s.check = check;
    Redraw(hwnd);
  }
  return 0;
}

// Only the kind changes (the dialog manager moves the default between push buttons); options stay.
LRESULT OnSetStyle(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DWORD style = (StyleOf(hwnd) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
  // SetWindowLong sends WM_STYLECHANGED, and that handler updates the cached s->kind; it is not
  // written here.
  SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
  if (lParam != 0) InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

// IsAutoRadio in radio_group.cpp relies on DLGC_RADIOBUTTON from here. Without that bit a radio
// button would no longer be unchecked when another of its group is clicked.
LRESULT DialogCode(HWND hwnd) {
  DWORD kind = KindOf(hwnd);
  if (kind == BS_GROUPBOX) return DLGC_STATIC;
  if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadioKind(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  // Owner-drawn buttons are left out of the default-button dance: BM_SETSTYLE would change their kind.
  return DLGC_BUTTON;
}

LRESULT OnPaint(HWND hwnd, ButtonState& s) {
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without it WM_PAINT would keep coming back.
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != nullptr) PaintButton(hwnd, dc, s);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnFocusChange(HWND hwnd, ButtonState& s, bool gained) {
  s.focused = gained;
  // Losing the focus drops a held press, since the key-up would go to another window. The parent
  // is told last because it may destroy the button in reply.
  if (!gained) CancelPress(hwnd, s);
  Redraw(hwnd);
  if (StyleOf(hwnd) & BS_NOTIFY) controls::NotifyParent(hwnd, gained ? BN_SETFOCUS : BN_KILLFOCUS);
  return 0;
}

LRESULT Dispatch(HWND hwnd, ButtonState* s, UINT msg, WPARAM wParam, LPARAM lParam) {
  const UINT kind = s->kind;
  const bool groupBox = kind == BS_GROUPBOX;
  switch (msg) {
    case WM_PAINT:
      return OnPaint(hwnd, *s);
    case WM_PRINTCLIENT:
      PaintButton(hwnd, reinterpret_cast<HDC>(wParam), *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers what it needs
    case WM_NCHITTEST:
      // Group boxes are frames around other controls: the mouse goes through them.
      return groupBox ? HTTRANSPARENT : DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DialogCode(hwnd);

    case WM_LBUTTONDBLCLK:
      if (groupBox) return 0;
      // With BS_NOTIFY the parent hears of a double click; otherwise it is one more press.
      if (StyleOf(hwnd) & BS_NOTIFY) {
        // No press starts here, so the WM_LBUTTONUP that follows finds mouseTracking false and
        // sends no BN_CLICKED.
        controls::NotifyParent(hwnd, BN_DBLCLK);
        return 0;
      }
      return OnButtonDown(hwnd, *s);
    case WM_LBUTTONDOWN:
      return groupBox ? 0 : OnButtonDown(hwnd, *s);
    case WM_MOUSEMOVE:
      if (s->mouseTracking) SetPushed(hwnd, *s, IsInside(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP:
      // Needs no group box test: a group box never starts tracking, so OnButtonUp returns at once.
      return OnButtonUp(hwnd, *s, lParam);
    case WM_CAPTURECHANGED:
      if (s->mouseTracking) CancelPress(hwnd, *s);
      return 0;
    case WM_KEYDOWN:
      return groupBox ? DefWindowProc(hwnd, msg, wParam, lParam) : OnKeyDown(hwnd, *s, wParam, lParam);
    case WM_KEYUP:
      return groupBox ? DefWindowProc(hwnd, msg, wParam, lParam) : OnKeyUp(hwnd, *s, wParam, lParam);
    case WM_SETFOCUS:
      return OnFocusChange(hwnd, *s, true);
    case WM_KILLFOCUS:
      return OnFocusChange(hwnd, *s, false);
    case WM_ENABLE:
      if (wParam == 0) CancelPress(hwnd, *s);
      Redraw(hwnd);
      return 0;
    case WM_CANCELMODE:
      CancelPress(hwnd, *s);
      return 0;

    case BM_GETCHECK:
      return (IsCheckKind(kind) || IsRadioKind(kind)) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK:
      return OnSetCheck(hwnd, *s, wParam);
    case BM_GETSTATE:
      // The check fills the low two bits and the flags sit above it: checked, pushed and focused
      // gives 1 | 4 | 8 = 13.
      return s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      // Changes the look only. With no tracking and no spaceDown, neither a mouse move nor a
      // release acts on it.
      SetPushed(hwnd, *s, wParam != 0);
      return 0;
    case BM_SETSTYLE:
      return OnSetStyle(hwnd, wParam, lParam);
    case BM_CLICK:
      if (!groupBox && IsWindowEnabled(hwnd)) Click(hwnd);
      return 0;

    case WM_SETFONT:
      // Only the handle is kept, so the caller must keep the font alive while the button uses it.
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_STYLECHANGED:
      if (wParam == static_cast<WPARAM>(GWL_STYLE)) {
        s->kind = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew & BS_TYPEMASK;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SYSCOLORCHANGE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // The kind is seeded from the style here because WM_STYLECHANGED reports later changes only.
    kState.Attach(hwnd, std::make_unique<ButtonState>()).kind = KindOf(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  return kState.Route(hwnd, msg, wParam, lParam,
                      [&](ButtonState& s) { return Dispatch(hwnd, &s, msg, wParam, lParam); });
}

}  // namespace

ButtonState* StateOf(HWND hwnd) {
  return kState.Find(hwnd);
}

// Reads the live style, not the cached kind, so it works before any state is attached.
DWORD KindOf(HWND hwnd) {
  return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsCheckKind(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool IsRadioKind(DWORD kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}
bool IsPushKind(DWORD kind) {
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

}  // namespace button

void RegisterButtonClass() {
  WNDCLASS existing;
  // Makes a repeated call harmless: a class that is already registered is left as it is.
  if (GetClassInfo(nullptr, button::kClassName, &existing)) return;
  WNDCLASS wc;
  // Double clicks arrive as WM_LBUTTONDBLCLK and count as presses, unless BS_NOTIFY asks for BN_DBLCLK.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = button::ButtonProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = button::kClassName;
  RegisterClass(&wc);
}
