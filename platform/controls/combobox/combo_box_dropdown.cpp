/*
 * Creates, shows and closes the drop-down part of a combo box: a popup window holding a subclassed
 * list box. The popup keeps the combo's handle in its user data, so messages from the list find
 * their way back to the combo and its ComboBoxState. CreateDropDown must succeed before DropDown
 * can show anything; DropDown and CloseUp then switch the dropped flag, and DestroyDropDown takes
 * the windows down. While a list is dropped, the pointer only moves the list's highlight, and
 * CloseUp with kChoose turns that into the combo's selection. One record, g_dropped, holds the
 * watched combo and its message hook.
 */
#include "platform/controls/combobox/combo_box_dropdown.h"

#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/controls/combobox/combo_box_selection.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"

namespace combobox {
namespace {

constexpr char kPopupClass[] = "KavroComboPopup";
constexpr int kListId = 1000;

HWND ComboOfPopup(HWND popup) {
  return reinterpret_cast<HWND>(GetWindowLongPtr(popup, GWLP_USERDATA));
}

ComboBoxState* ComboOfList(HWND list) {
  return StateOf(ComboOfPopup(GetParent(list)));
}

// What the list says to its parent goes to the combo, which speaks for it to its own parent.
bool IsForwarded(UINT msg) {
  return msg == WM_DRAWITEM || msg == WM_MEASUREITEM || msg == WM_DELETEITEM || msg == WM_CTLCOLORLISTBOX ||
         msg == WM_COMMAND || msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM;
}

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SIZE: {
      // The popup's first WM_SIZE can come before the list exists, hence the null test. Later the
      // list is stretched over the whole client area.
      HWND list = GetDlgItem(hwnd, kListId);
      if (list != nullptr)
        MoveWindow(list, 0, 0, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)),
                   TRUE);
      return 0;
    }
    default:
      break;
  }
  if (IsForwarded(msg)) {
    HWND combo = ComboOfPopup(hwnd);
    // The popup can outlive its combo for a moment during destruction, and it has no combo until
    // CreateDropDown stores one; both cases answer 0.
    return IsWindow(combo) != FALSE ? SendMessage(combo, msg, wParam, lParam) : 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterPopupClass() {
  WNDCLASS existing;
  // Each combo box calls this when it creates its popup, but the class is registered once.
  if (GetClassInfo(nullptr, kPopupClass, &existing)) return;
  WNDCLASS wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PopupProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = kPopupClass;
  RegisterClass(&wc);
}

// The fallback for list messages when the combo's state or the saved procedure is not available,
// such as while the windows are going down.
WNDPROC ListBoxClassProc() {
  WNDCLASS wc;
  return GetClassInfo(nullptr, "ListBox", &wc) ? wc.lpfnWndProc : DefWindowProc;
}

POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The hit test answers with the nearest item in the low word and a non-zero high word when the
// point is outside the list. An empty list still yields an index, so the count is checked too. Use
// the index only when *inside is true.
int ItemAtClient(HWND list, POINT pt, bool* inside) {
  LRESULT hit = SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  *inside = HIWORD(static_cast<std::uintptr_t>(hit)) == 0 && count > 0;
  return LOWORD(static_cast<std::uintptr_t>(hit));
}

// The dropped list follows the pointer and chooses on release; it never takes the focus.
LRESULT ListSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ComboBoxState* s = ComboOfList(hwnd);
  WNDPROC base = s != nullptr && s->listProc != nullptr ? s->listProc : ListBoxClassProc();
  if (s == nullptr) return CallWindowProc(base, hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_MOUSEMOVE: {
      bool inside = false;
      int index = ItemAtClient(hwnd, PointOf(lParam), &inside);
      // Moving off the list keeps the last highlight. These mouse messages do not reach the list
      // box's own procedure, so it never starts its own selection or tracking.
      if (s->dropped && inside) SetHighlight(*s, index);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!s->dropped) return 0;
      bool inside = false;
      int index = ItemAtClient(hwnd, PointOf(lParam), &inside);
      if (inside) SetHighlight(*s, index);
      s->listPressed = true;
      // With the capture the release comes here even if the pointer has left the list, so
      // listPressed cannot be left set.
      SetCapture(hwnd);
      return 0;
    }
    case WM_LBUTTONUP: {
      // A release counts only if the press began on the list. The release of the click that
      // dropped the list therefore chooses nothing.
      if (!s->listPressed) return 0;
      s->listPressed = false;
      ReleaseCapture();
      bool inside = false;
      int index = ItemAtClient(hwnd, PointOf(lParam), &inside);
      // Releasing outside the items leaves the list dropped with its highlight as it was.
      if (inside && s->dropped) {
        SetHighlight(*s, index);
        CloseUp(*s, CloseReason::kChoose);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      // A lost capture ends the press, so a later release chooses nothing; the list box's own
      // procedure then sees the message as well.
      s->listPressed = false;
      break;
    case WM_SETFOCUS:
      // The focus belongs to the combo.
      SetFocus(s->edit != nullptr ? s->edit : s->hwnd);
      return 0;
    default:
      break;
  }
  return CallWindowProc(base, hwnd, msg, wParam, lParam);
}

// While a list is dropped, a press outside its combo and its popup closes it and goes no further.
struct DroppedCombo {
  HWND combo = nullptr;
  HHOOK hook = nullptr;
};

DroppedCombo g_dropped;

bool IsPress(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
         msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK || msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN ||
         msg == WM_NCMBUTTONDOWN || msg == WM_NCLBUTTONDBLCLK || msg == WM_NCRBUTTONDBLCLK || msg == WM_NCMBUTTONDBLCLK;
}

bool BelongsTo(const ComboBoxState& s, HWND target) {
  // The popup is a separate top-level window, not a child of the combo, so both window trees must
  // be tested.
  return target == s.hwnd || IsChild(s.hwnd, target) != FALSE || target == s.popup || IsChild(s.popup, target) != FALSE;
}

LRESULT OutsidePressHook(int code, WPARAM wParam, LPARAM lParam) {
  // Copied first, because CloseUp leads to StopWatching, which clears g_dropped.
  HHOOK self = g_dropped.hook;
  auto* msg = reinterpret_cast<MSG*>(lParam);
  // Only messages being removed from the queue count; one merely peeked at will come by again.
  if (code == HC_ACTION && wParam == PM_REMOVE && msg != nullptr && IsPress(msg->message)) {
    ComboBoxState* s = StateOf(g_dropped.combo);
    if (s != nullptr && s->dropped && !BelongsTo(*s, msg->hwnd)) {
      // Turned into WM_NULL before CloseUp runs parent code, so the press that closes the list
      // does not also push a button beneath the pointer.
      msg->message = WM_NULL;
      CloseUp(*s, CloseReason::kCancel);
    }
  }
  return CallNextHookEx(self, code, wParam, lParam);
}

void WatchOutsidePresses(HWND combo) {
  if (g_dropped.combo != nullptr && g_dropped.combo != combo) {
    // Only one list is dropped at a time. Closing the other one unhooks and resets g_dropped, so
    // the next step installs a new hook; if the other's state is gone, the old hook is kept and
    // reused.
    if (ComboBoxState* other = StateOf(g_dropped.combo)) CloseUp(*other, CloseReason::kCancel);
  }
  if (g_dropped.hook == nullptr) {
    g_dropped.hook = SetWindowsHookEx(WH_GETMESSAGE, OutsidePressHook, nullptr, GetCurrentThreadId());
  }
  g_dropped.combo = combo;
}

void StopWatching(HWND combo) {
  // A combo that is not being watched must not remove the hook that serves another.
  if (g_dropped.combo != combo) return;
  if (g_dropped.hook != nullptr) UnhookWindowsHookEx(g_dropped.hook);
  g_dropped = DroppedCombo{};
}

// Lists that are not owner-drawn always hold strings, while owner-drawn ones do so only on
// request. For example, CBS_DROPDOWNLIST | CBS_SORT gives LBS_SORT and LBS_HASSTRINGS on top of
// the base style.
DWORD ListStyleFor(DWORD comboStyle) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  if ((comboStyle & CBS_SORT) != 0) style |= LBS_SORT;
  if ((comboStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0) {
    style |= LBS_OWNERDRAWFIXED;
    if ((comboStyle & CBS_HASSTRINGS) != 0) style |= LBS_HASSTRINGS;
  } else {
    style |= LBS_HASSTRINGS;
  }
  if ((comboStyle & CBS_DISABLENOSCROLL) != 0) style |= LBS_DISABLENOSCROLL;
  return style;
}

}  // namespace

bool CreateDropDown(ComboBoxState& s) {
  RegisterPopupClass();
  HWND root = GetAncestor(s.hwnd, GA_ROOT);
  // Created hidden at 1 by 1; DropDown gives it its real place and size.
  s.popup = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kPopupClass, "",
                           WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0, 1, 1, root, nullptr, nullptr, nullptr);
  if (s.popup == nullptr) return false;
  // Must come before the list is created: an owner-drawn list box asks its parent for the item
  // height during creation, and the popup can pass that on only if it knows the combo.
  SetWindowLongPtr(s.popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s.hwnd));
  s.list = CreateWindowEx(0, "ListBox", "", ListStyleFor(s.style), 0, 0, 1, 1, s.popup,
                          reinterpret_cast<void*>(static_cast<std::intptr_t>(kListId)), nullptr, nullptr);
  if (s.list == nullptr) return false;
  // The original procedure is saved before it is replaced, since ListSubclassProc hands on to it
  // whatever it does not handle.
  s.listProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(s.list, GWLP_WNDPROC));
  SetWindowLongPtr(s.list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListSubclassProc));
  return true;
}

void DestroyDropDown(ComboBoxState& s) {
  StopWatching(s.hwnd);
  s.dropped = false;
  // Destroying the popup also destroys the list, its child. The popup may already have gone along
  // with its owner window, hence the IsWindow test. No notifications are sent on this path.
  if (s.popup != nullptr && IsWindow(s.popup)) DestroyWindow(s.popup);
  s.popup = nullptr;
  s.list = nullptr;
}

bool DropDown(ComboBoxState& s) {
  if (s.dropped || s.popup == nullptr) return true;
  // Kept in a local, as the handle is needed to test whether the combo survived the messages
  // below.
  HWND hwnd = s.hwnd;
  if (!Notify(s, CBN_DROPDOWN)) return false;
  // The parent may have dropped the list itself while handling CBN_DROPDOWN.
  if (s.dropped) return true;
  // Worked out after CBN_DROPDOWN, because parents often fill the list in that handler.
  RECT r = DropRect(s);
  s.dropped = true;
  // Starts the highlight at the combo's selection; a selected value of -1 clears it, and the list
  // is then scrolled to its top.
  SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.selected), 0);
  if (s.selected < 0) SendMessage(s.list, LB_SETTOPINDEX, 0, 0);
  SetWindowPos(s.popup, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Placing may have scrolled the selection out of a list that grew; show it again.
  if (s.selected >= 0) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.selected), 0);
  if (IsWindow(hwnd) == FALSE) return false;
  WatchOutsidePresses(hwnd);
  return true;
}

bool CloseUp(ComboBoxState& s, CloseReason reason) {
  if (!s.dropped) return true;
  HWND hwnd = s.hwnd;
  // Read before any notification, since parent code may change the list.
  int highlight = Highlighted(s);
  // Cleared before anything is sent, so a nested CloseUp returns at once and the notifications go
  // out once.
  s.dropped = false;
  StopWatching(hwnd);
  if (s.listPressed && GetCapture() == s.list) ReleaseCapture();
  s.listPressed = false;
  if (reason == CloseReason::kChoose) {
    // The selection is updated before CBN_SELENDOK, so the parent reads the new one. With nothing
    // highlighted, the old selection stays. A false from any of these calls ends the function
    // without touching the state again.
    if (highlight >= 0 && !UserSelectItem(s, highlight)) return false;
    if (!Notify(s, CBN_SELENDOK)) return false;
  } else if (reason == CloseReason::kCancel) {
    if (!Notify(s, CBN_SELENDCANCEL)) return false;
  }
  // For kChoose and kCancel the parent hears the outcome while the popup is still showing;
  // CBN_CLOSEUP follows once it is hidden.
  if (s.popup != nullptr) ShowWindow(s.popup, SW_HIDE);
  return Notify(s, CBN_CLOSEUP);
}

int Highlighted(const ComboBoxState& s) {
  LRESULT index = SendMessage(s.list, LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void SetHighlight(ComboBoxState& s, int index) {
  // Skips an unchanged index, as pointer moves within one row would otherwise send it again each
  // time. The combo's own selection is not touched.
  if (index != Highlighted(s)) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// For callers that have a screen position rather than a message of the list. It answers -1 when
// the list is closed or the point is off it; an empty list can still give an index, so check
// *inside first.
int ListItemAtScreen(const ComboBoxState& s, POINT screen, bool* inside) {
  *inside = false;
  if (!s.dropped || s.list == nullptr) return -1;
  RECT listRect{};
  GetWindowRect(s.list, &listRect);
  if (PtInRect(&listRect, screen) == FALSE) return -1;
  POINT pt = screen;
  ScreenToClient(s.list, &pt);
  return ItemAtClient(s.list, pt, inside);
}

}  // namespace combobox
