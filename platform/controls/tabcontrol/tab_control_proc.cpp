// The tab control's window procedure: selection by mouse and keyboard with the parent's consent,
// focus, fonts, geometry messages. Items are handled in tab_items.cpp, drawing in tab_paint.cpp.
#include <memory>

#include "platform/controls/control_state.h"
#include "platform/controls/tabcontrol/tab_control.h"
#include "platform/controls/tabcontrol/tab_items.h"
#include "platform/controls/tabcontrol/tab_state.h"
#include "platform/core/win_api.h"

namespace tabcontrol {
namespace {

// Holds one TabState per window: TabControlProc attaches it, Route passes it to Dispatch, and
// StateOf looks it up again after calls that may have run foreign code.
constexpr controls::ControlState<TabState> kState;

DWORD StyleOf(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}
int CountOf(const TabState& s) {
  return static_cast<int>(s.items.size());
}

// SendMessage returns only after the parent's handler has run, and that handler may change the
// tabs or destroy the control. Callers must therefore not go on using a TabState reference taken
// before. Without a parent the answer is 0, which SelectByUser takes as consent.
LRESULT Notify(HWND hwnd, UINT code) {
  HWND parent = GetParent(hwnd);
  if (parent == nullptr) return 0;
  NMHDR header;
  header.hwndFrom = hwnd;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
  header.code = code;
  return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The layout comes first because HeaderRect is computed from tabHeight, which may still be stale.
void RedrawHeader(HWND hwnd, TabState& s) {
  EnsureLayout(hwnd, s);
  RECT header = HeaderRect(hwnd, s);
  InvalidateRect(hwnd, &header, TRUE);
}

// Checks no range, so the index must already be valid, and sends nothing, which keeps
// TCM_SETCURSEL silent.
void SetSelection(HWND hwnd, TabState& s, int index) {
  s.selected = index;
  s.focusItem = index;
  RedrawHeader(hwnd, s);
}

// A change the user asks for: the parent may refuse it, and hears of it once made.
void SelectByUser(HWND hwnd, int index) {
  TabState* s = StateOf(hwnd);
  // This check lets OnKeyDown pass an index past the end: with 3 tabs and tab 2 selected, Right
  // asks for 3 and is dropped here before the parent hears of it.
  if (index < 0 || index >= CountOf(*s) || index == s->selected) return;
  if (Notify(hwnd, TCN_SELCHANGING) != 0 || !IsWindow(hwnd)) return;
  // The parent may have changed the items while it was asked.
  s = StateOf(hwnd);
  if (index >= CountOf(*s)) return;
  SetSelection(hwnd, *s, index);
  // Sent last, so a parent that asks TCM_GETCURSEL in its handler gets the new index.
  Notify(hwnd, TCN_SELCHANGE);
}

// TCS_FOCUSONBUTTONDOWN takes the focus on any press, plain tabs on a press on a tab.
bool WantsFocusOnClick(DWORD style, bool onTab) {
  // TCS_FOCUSNEVER wins even when TCS_FOCUSONBUTTONDOWN is set as well.
  if (style & TCS_FOCUSNEVER) return false;
  return onTab || (style & TCS_FOCUSONBUTTONDOWN) != 0;
}

LRESULT OnButtonDown(HWND hwnd, TabState& s, LPARAM lParam) {
  EnsureLayout(hwnd, s);
  int hit = HitTest(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  // SetFocus runs focus handlers before it returns, and these may destroy the control; from here
  // on the state is looked up again instead of using s.
  if (WantsFocusOnClick(StyleOf(hwnd), hit >= 0) && GetFocus() != hwnd) {
    SetFocus(hwnd);
    if (!IsWindow(hwnd)) return 0;
  }
  // Set before selecting, since the notifications may end the window's life. A press on the page
  // counts too, so its release also sends NM_CLICK.
  StateOf(hwnd)->pressed = true;
  if (hit >= 0) SelectByUser(hwnd, hit);
  return 0;
}

LRESULT OnButtonUp(HWND hwnd, TabState& s) {
  if (!s.pressed) return 0;
  // Cleared before the notification, after which s may no longer exist.
  s.pressed = false;
  Notify(hwnd, NM_CLICK);
  return 0;
}

// Arrows step without wrapping; Ctrl+Tab and Ctrl+Shift+Tab cycle round.
LRESULT OnKeyDown(HWND hwnd, TabState& s, WPARAM vk, LPARAM lParam) {
  int count = CountOf(s);
  int current = s.selected;
  switch (vk) {
    case VK_LEFT:
      // With nothing selected (-1) Left does nothing, while Right picks tab 0.
      if (current > 0) SelectByUser(hwnd, current - 1);
      return 0;
    case VK_RIGHT:
      SelectByUser(hwnd, current < 0 ? 0 : current + 1);
      return 0;
    case VK_TAB:
      // GetKeyState is negative while a key is down. Plain Tab goes on to DefWindowProc, and so
      // does Ctrl+Tab without tabs, which also keeps the modulo below from dividing by zero.
      if (GetKeyState(VK_CONTROL) >= 0 || count == 0) break;
      if (GetKeyState(VK_SHIFT) < 0) {
        // With 3 tabs, going back from 0 or from -1 gives 2; going forward from 2 gives 3 % 3 = 0,
        // and from -1 gives 0.
        SelectByUser(hwnd, current <= 0 ? count - 1 : current - 1);
      } else {
        SelectByUser(hwnd, (current + 1) % count);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
}

LRESULT OnSetCurSel(HWND hwnd, TabState& s, WPARAM wParam) {
  // wParam is unsigned, so a caller's -1 arrives as a huge value and fails here, leaving the
  // selection as it was.
  if (wParam >= s.items.size()) return -1;
  int previous = s.selected;
  if (static_cast<int>(wParam) != previous) SetSelection(hwnd, s, static_cast<int>(wParam));
  return previous;
}

LRESULT OnHitTest(HWND hwnd, TabState& s, LPARAM lParam) {
  auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
  if (info == nullptr) return -1;
  EnsureLayout(hwnd, s);
  int hit = HitTest(s, info->pt);
  info->flags = hit >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;  // tabs have no icons
  return hit;
}

LRESULT OnGetItemRect(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam) {
  auto* rect = reinterpret_cast<RECT*>(lParam);
  if (rect == nullptr || wParam >= s.items.size()) return FALSE;
  // ItemRect only reads stored positions, so captions changed since the last paint must be
  // measured first.
  EnsureLayout(hwnd, s);
  *rect = ItemRect(s, static_cast<int>(wParam));
  return TRUE;
}

LRESULT OnAdjustRect(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam) {
  auto* rect = reinterpret_cast<RECT*>(lParam);
  if (rect == nullptr) return 0;
  // The result depends on the row height, which a preceding WM_SETFONT may have left unmeasured.
  EnsureLayout(hwnd, s);
  AdjustRect(s, wParam != 0, rect);
  return 0;
}

// Ctrl+Tab is ours even inside a dialog, which would otherwise move the focus with it.
LRESULT DialogCode(const MSG* msg) {
  // lParam carries the key message being decided on; when it is null the question is a general one
  // and only the arrows are claimed.
  bool ctrlTab = msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
  return DLGC_WANTARROWS | (ctrlTab ? DLGC_WANTTAB : 0);
}

LRESULT OnPaint(HWND hwnd, TabState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != nullptr) PaintTabControl(hwnd, dc, ps.rcPaint, s);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT Dispatch(HWND hwnd, TabState* s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      return OnPaint(hwnd, *s);
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(hwnd, &client);
      // The caller's DC comes in wParam without an update rectangle, so the whole client area is
      // painted.
      PaintTabControl(hwnd, reinterpret_cast<HDC>(wParam), client, *s);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // painting clears what it repaints
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_LBUTTONDOWN:
      return OnButtonDown(hwnd, *s, lParam);
    case WM_LBUTTONUP:
      return OnButtonUp(hwnd, *s);
    case WM_KEYDOWN:
      return OnKeyDown(hwnd, *s, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focused = msg == WM_SETFOCUS;
      RedrawHeader(hwnd, *s);
      return 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      // Marked stale even when lParam asks for no repaint, so the next geometry message already
      // answers with the new font.
      s->layoutValid = false;
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
    case WM_ENABLE:
    case WM_STYLECHANGED:
    case WM_SYSCOLORCHANGE:
      // The layout stays valid here: tab positions depend on the captions and the font, not on the
      // window's size or style.
      InvalidateRect(hwnd, nullptr, TRUE);
      return msg == WM_SIZE ? DefWindowProc(hwnd, msg, wParam, lParam) : 0;

    case TCM_GETITEMCOUNT:
      return CountOf(*s);
    case TCM_INSERTITEM:
      return InsertItem(hwnd, *s, wParam, lParam);
    case TCM_SETITEM:
      return SetItem(hwnd, *s, wParam, lParam);
    case TCM_GETITEM:
      return GetItem(*s, wParam, lParam);
    case TCM_DELETEITEM:
      return DeleteItem(hwnd, *s, wParam);
    case TCM_DELETEALLITEMS:
      return DeleteAllItems(hwnd, *s);
    case TCM_GETITEMRECT:
      return OnGetItemRect(hwnd, *s, wParam, lParam);
    case TCM_GETCURSEL:
      return s->selected;
    case TCM_SETCURSEL:
      return OnSetCurSel(hwnd, *s, wParam);
    case TCM_GETCURFOCUS:
      return s->focusItem >= 0 ? s->focusItem : s->selected;
    case TCM_SETCURFOCUS:
      SelectByUser(hwnd, static_cast<int>(wParam));
      return 0;
    case TCM_HITTEST:
      return OnHitTest(hwnd, *s, lParam);
    case TCM_ADJUSTRECT:
      return OnAdjustRect(hwnd, *s, wParam, lParam);
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // The state has to exist before later messages arrive, because Dispatch dereferences it
    // without a null check. Ownership passes to kState.
    kState.Attach(hwnd, std::make_unique<TabState>());
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  return kState.Route(hwnd, msg, wParam, lParam, [&](TabState& s) { return Dispatch(hwnd, &s, msg, wParam, lParam); });
}

}  // namespace

TabState* StateOf(HWND hwnd) {
  return kState.Find(hwnd);
}

}  // namespace tabcontrol

void RegisterTabControlClass() {
  WNDCLASS existing;
  // An existing class is recognised by asking the system, so no flag of our own has to be kept.
  if (GetClassInfo(nullptr, WC_TABCONTROL, &existing)) return;
  WNDCLASS wc;
  // No CS_DBLCLKS: a quick second click is one more press on a tab.
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = tabcontrol::TabControlProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = WC_TABCONTROL;
  RegisterClass(&wc);
}
