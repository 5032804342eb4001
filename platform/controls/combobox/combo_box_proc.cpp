// The combo box window procedure. Its parts:
//   the combo window   sunken edge, drop button at the right, and either
//   an "Edit" child     (CBS_DROPDOWN; combo_box_edit.cpp) or a read-only face (CBS_DROPDOWNLIST)
//   a popup + list box  the dropped list (combo_box_dropdown.cpp), hidden while closed; it holds the items
// The combo answers the CB_ messages by passing them to its list and keeps the selection itself.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/combobox/combo_box_dropdown.h"
#include "platform/controls/combobox/combo_box_edit.h"
#include "platform/controls/combobox/combo_box_focus.h"
#include "platform/controls/combobox/combo_box_keys.h"
#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/controls/combobox/combo_box_paint.h"
#include "platform/controls/combobox/combo_box_selection.h"
#include "platform/controls/control_state.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/controls/parent_notify.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"

namespace combobox {
namespace {

// Runs the combo from creation to destruction: ComboBoxProc builds the state and parts in
// OnCreate, then routes messages to Dispatch, which answers them from the state or passes them to
// the list, the edit or the parent. The items live in s.list while s.selected holds the chosen
// index, so code that adds or removes items must adjust both. The list's highlight is separate and
// becomes the selection only when CloseUp takes it. Notifications and focus changes may destroy
// the combo, so handlers copy hwnd beforehand and test it before using the state again.
constexpr char kClassName[] = "ComboBox";
constexpr controls::ControlState<ComboBoxState> kState;

POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

int Count(const ComboBoxState& s) {
  return static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
}

// Asks the parent of an owner-drawn combo how tall the selection field is; itemID -1 means the
// field rather than an item. The list's item height goes in as the starting value, so a parent
// that leaves it alone gets a field as tall as an item. Answers outside 1 to 255 are dropped and
// the font-based height stays: 300 changes nothing.
void MeasureField(ComboBoxState& s) {
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return;
  MEASUREITEMSTRUCT mis;
  mis.CtlType = ODT_COMBOBOX;
  mis.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  mis.itemID = static_cast<UINT>(-1);
  mis.itemHeight = static_cast<UINT>(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0));
  SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  if (mis.itemHeight >= 1 && mis.itemHeight <= 255) s.fieldHeight = static_cast<int>(mis.itemHeight);
}

LRESULT OnCreate(HWND hwnd, const CREATESTRUCT& cs) {
  // Attached before any part is built, so that messages arriving during the steps below already
  // find their state. The order matters: MeasureField asks the list for its item height, and
  // FitWindowHeight needs the final field height. Returning -1 makes the window creation fail.
  ComboBoxState& s = kState.Attach(hwnd, std::make_unique<ComboBoxState>());
  s.hwnd = hwnd;
  s.style = static_cast<DWORD>(cs.style);
  // No font has been set yet, so the height comes from a null font. SetFont uses the same formula,
  // text height plus 2, and the two must stay in step: a text height of 16 gives a field of 18.
  s.fieldHeight = FontHeight(hwnd, nullptr) + 2;
  if (!CreateDropDown(s) || IsWindow(hwnd) == FALSE) return -1;
  if (IsOwnerDrawn(s)) {
    MeasureField(s);
    if (IsWindow(hwnd) == FALSE) return -1;
  }
  FitWindowHeight(s);
  if (HasEdit(s) && !CreateEditField(s)) return -1;
  return 0;
}

void InvalidateButton(const ComboBoxState& s) {
  RECT button = ButtonRect(s);
  InvalidateRect(s.hwnd, &button, FALSE);
}

void SetPushed(ComboBoxState& s, bool pushed) {
  if (s.buttonPushed == pushed) return;
  s.buttonPushed = pushed;
  InvalidateButton(s);
}

// With an edit field only the button counts. A CBS_DROPDOWNLIST has nothing to type into, so its
// face drops the list as well.
bool OnDropArea(const ComboBoxState& s, POINT pt) {
  RECT button = ButtonRect(s);
  RECT face = FaceRect(s);
  return PtInRect(&button, pt) != FALSE || (IsDropDownList(s) && PtInRect(&face, pt) != FALSE);
}

// A press on the button drops the list; the pointer may then be dragged into it and let go on an item.
void OnButtonDown(ComboBoxState& s, POINT pt) {
  HWND hwnd = s.hwnd;
  if (!OnDropArea(s, pt)) {
    if (!s.hasFocus) SetFocus(hwnd);
    return;
  }
  // A second press closes the list and stops there; going on would drop it again at once.
  if (s.dropped) {
    CloseUp(s, CloseReason::kCancel);
    return;
  }
  if (!s.hasFocus) {
    SetFocus(hwnd);
    if (IsWindow(hwnd) == FALSE) return;
  }
  // The order of the tests matters: when DropDown returns false the combo is gone and s must not
  // be read. The list may also be closed again by now, and then there is nothing to drag into.
  if (!DropDown(s) || !s.dropped) return;
  s.buttonTracking = true;
  SetCapture(hwnd);
  RECT button = ButtonRect(s);
  SetPushed(s, PtInRect(&button, pt) != FALSE);
}

void OnMouseMove(ComboBoxState& s, POINT pt) {
  if (!s.buttonTracking) return;
  RECT button = ButtonRect(s);
  SetPushed(s, PtInRect(&button, pt) != FALSE);
  // The list is a top-level window of its own, so the point is converted to screen coordinates.
  // The capture brings the moves here even over the list. Outside it the last highlight stays.
  POINT screen = pt;
  ClientToScreen(s.hwnd, &screen);
  bool inside = false;
  int index = ListItemAtScreen(s, screen, &inside);
  if (inside) SetHighlight(s, index);
}

void EndButtonTracking(ComboBoxState& s) {
  if (!s.buttonTracking) return;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED during the call; that handler
  // then finds nothing left to do.
  s.buttonTracking = false;
  SetPushed(s, false);
  if (GetCapture() == s.hwnd) ReleaseCapture();
}

void OnButtonUp(ComboBoxState& s, POINT pt) {
  if (!s.buttonTracking) return;
  EndButtonTracking(s);
  POINT screen = pt;
  ClientToScreen(s.hwnd, &screen);
  bool inside = false;
  int index = ListItemAtScreen(s, screen, &inside);
  // Only a release over the list chooses. Let go on the button, the list stays open, so a plain
  // click drops it for a later choice.
  if (inside) {
    SetHighlight(s, index);
    CloseUp(s, CloseReason::kChoose);
  }
}

// The edit's notifications become the combo's.
LRESULT OnEditCommand(ComboBoxState& s, WORD code) {
  // While the combo itself is changing the text, the parent gets no CBN_EDITUPDATE or
  // CBN_EDITCHANGE.
  if (s.settingText) return 0;
  if (code == EN_UPDATE) {
    Notify(s, CBN_EDITUPDATE);
  } else if (code == EN_CHANGE) {
    HWND hwnd = s.hwnd;
    if (!Notify(s, CBN_EDITCHANGE) || IsWindow(hwnd) == FALSE) return 0;
    if (s.dropped) {
      std::string text = GetWindowTextString(s.edit);
      // Follows the typing: -1 starts the search at the first item, and the first one beginning
      // with the text is highlighted. With no match the highlight stays, and s.selected does not
      // change in either case.
      LRESULT found =
          SendMessage(s.list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
      if (found != LB_ERR) SetHighlight(s, static_cast<int>(found));
    }
  }
  return 0;
}

// The list's owner drawing reaches the combo's parent as the combo's own.
LRESULT ForwardOwnerDraw(ComboBoxState& s, UINT msg, LPARAM lParam) {
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return FALSE;
  UINT id = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->CtlType = ODT_COMBOBOX;
    mis->CtlID = id;
  } else if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    dis->CtlType = ODT_COMBOBOX;
    dis->CtlID = id;
    dis->hwndItem = s.hwnd;
  } else {
    auto* dis = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
    dis->CtlType = ODT_COMBOBOX;
    dis->CtlID = id;
    dis->hwndItem = s.hwnd;
  }
  return SendMessage(parent, msg, id, lParam);
}

std::string CurrentText(const ComboBoxState& s) {
  if (HasEdit(s)) return GetWindowTextString(s.edit);
  return s.selected >= 0 && ItemsHaveText(s) ? ItemText(s, s.selected) : std::string();
}

LRESULT GetText(const ComboBoxState& s, WPARAM size, char* out) {
  if (out == nullptr || size == 0) return 0;
  std::string text = CurrentText(s);
  // The size includes the terminator, and zero was turned away above, so size - 1 cannot wrap.
  // Example: the bytes 61 C3 A9 with size 3 give n = 2; byte 2 is a continuation byte, so n drops
  // to 1 and only 61 is copied.
  std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  // Never cut a code point in two.
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT SetText(ComboBoxState& s, const char* text) {
  std::string value = text != nullptr ? text : "";
  if (HasEdit(s)) {
    SetEditText(s, value);
    return TRUE;
  }
  // Without an edit, the text can only be that of an existing item: the whole string must match,
  // and otherwise the selection stays as it was.
  LRESULT found =
      SendMessage(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
  if (found == LB_ERR) return CB_ERR;
  SelectItem(s, static_cast<int>(found));
  return TRUE;
}

// Keeps s.selected on the same item. The index the list returns is used because a sorted list
// picks the place itself. With item 2 selected, an insertion at 2 pushes it to 3, while one at 3
// changes nothing. Errors are negative and are returned untouched.
LRESULT AddOrInsert(ComboBoxState& s, UINT lbMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT index = SendMessage(s.list, lbMsg, wParam, lParam);
  if (index >= 0 && s.selected >= 0 && index <= s.selected) ++s.selected;
  return index;
}

LRESULT DeleteString(ComboBoxState& s, WPARAM wParam) {
  int index = static_cast<int>(wParam);
  // The list goes first, so a bad index fails before the selection is touched. With 4 selected,
  // deleting 1 makes it 3 and deleting 4 leaves none; an edit field keeps its text. The result is
  // the number of items left.
  LRESULT left = SendMessage(s.list, LB_DELETESTRING, wParam, 0);
  if (left == LB_ERR) return CB_ERR;
  if (index == s.selected) {
    s.selected = -1;
    RECT face = FaceRect(s);
    if (!HasEdit(s)) InvalidateRect(s.hwnd, &face, FALSE);
  } else if (index < s.selected) {
    --s.selected;
  }
  return left;
}

LRESULT ResetContent(ComboBoxState& s) {
  SendMessage(s.list, LB_RESETCONTENT, 0, 0);
  SelectItem(s, -1);
  return CB_OKAY;
}

LRESULT SetCurSel(ComboBoxState& s, WPARAM wParam) {
  int index = static_cast<int>(wParam);
  // Any index out of range, -1 included, clears the selection and still returns CB_ERR, so a
  // caller that clears on purpose gets that value too.
  if (index < 0 || index >= Count(s)) {
    SelectItem(s, -1);
    return CB_ERR;
  }
  SelectItem(s, index);
  return index;
}

LRESULT SelectString(ComboBoxState& s, WPARAM after, LPARAM text) {
  LRESULT found = SendMessage(s.list, LB_FINDSTRING, after, text);
  // Unlike SetCurSel, a failed search leaves the selection alone.
  if (found == LB_ERR) return CB_ERR;
  SelectItem(s, static_cast<int>(found));
  return found;
}

LRESULT SetItemHeight(ComboBoxState& s, WPARAM which, LPARAM lParam) {
  int height = static_cast<int>(lParam);
  if (height < 1 || height > 255) return CB_ERR;
  if (static_cast<int>(which) == -1) {
    s.fieldHeight = height;
    // The window is resized first, because the edit is then placed in the room it offers.
    FitWindowHeight(s);
    PlaceEdit(s);
    InvalidateRect(s.hwnd, nullptr, FALSE);
    return CB_OKAY;
  }
  return SendMessage(s.list, LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0)) == LB_ERR ? CB_ERR : CB_OKAY;
}

LRESULT DroppedControlRect(const ComboBoxState& s, RECT* out) {
  if (out == nullptr) return CB_ERR;
  RECT combo{};
  GetWindowRect(s.hwnd, &combo);
  // DropRect works out where the list would go, so this answers while it is closed too. A combo at
  // (10,10)-(110,34) with a list at (10,34)-(110,134) gives (10,10)-(110,134).
  RECT drop = DropRect(s);
  UnionRect(out, &combo, &drop);
  return TRUE;
}

LRESULT SetFont(ComboBoxState& s, WPARAM font, LPARAM redraw) {
  s.font = reinterpret_cast<HFONT>(font);
  // The children are told not to redraw; the caller's flag decides on one repaint at the end, once
  // all the sizes fit. Owner-drawn combos keep their field height, which comes from the parent
  // rather than the font.
  if (s.edit != nullptr) SendMessage(s.edit, WM_SETFONT, font, FALSE);
  SendMessage(s.list, WM_SETFONT, font, FALSE);
  if (!IsOwnerDrawn(s)) s.fieldHeight = FontHeight(s.hwnd, s.font) + 2;
  FitWindowHeight(s);
  PlaceEdit(s);
  if (redraw != 0) InvalidateRect(s.hwnd, nullptr, TRUE);
  return 0;
}

LRESULT EditSel(const ComboBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!HasEdit(s)) return CB_ERR;
  if (msg == CB_GETEDITSEL) return SendMessage(s.edit, EM_GETSEL, wParam, lParam);
  // Both halves are sign-extended so that 0xFFFF arrives as -1, which EM_SETSEL treats specially.
  // An lParam of 0xFFFF0000 gives start 0 and end -1, selecting all the text.
  auto start = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  auto end = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
  SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(start)), end);
  return TRUE;
}

void OnPaint(ComboBoxState& s) {
  // Copied because owner drawing runs code of the parent during the paint, and EndPaint should not
  // depend on the state after it.
  HWND hwnd = s.hwnd;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != nullptr) PaintComboBox(s, dc);
  EndPaint(hwnd, &ps);
}

LRESULT Dispatch(ComboBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = s.hwnd;
  switch (msg) {
    case CB_ADDSTRING:
      return AddOrInsert(s, LB_ADDSTRING, 0, lParam);
    case CB_INSERTSTRING:
      return AddOrInsert(s, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING:
      return DeleteString(s, wParam);
    case CB_RESETCONTENT:
      return ResetContent(s);
    case CB_GETCOUNT:
      return Count(s);
    case CB_GETCURSEL:
      return s.selected >= 0 ? s.selected : CB_ERR;
    case CB_SETCURSEL:
      return SetCurSel(s, wParam);
    case CB_GETLBTEXT:
      return SendMessage(s.list, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
      return SendMessage(s.list, LB_GETTEXTLEN, wParam, 0);
    case CB_FINDSTRING:
      return SendMessage(s.list, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
      return SendMessage(s.list, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING:
      return SelectString(s, wParam, lParam);
    case CB_GETITEMDATA:
      return SendMessage(s.list, LB_GETITEMDATA, wParam, 0);
    case CB_SETITEMDATA:
      return SendMessage(s.list, LB_SETITEMDATA, wParam, lParam);
    case CB_SHOWDROPDOWN:
      if (wParam != 0) {
        DropDown(s);
      } else {
        CloseUp(s, CloseReason::kQuiet);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
      return DroppedControlRect(s, reinterpret_cast<RECT*>(lParam));
    case CB_SETITEMHEIGHT:
      return SetItemHeight(s, wParam, lParam);
    case CB_GETITEMHEIGHT:
      return static_cast<int>(wParam) == -1 ? s.fieldHeight : SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0);
    case CB_SETMINVISIBLE:
      if (static_cast<int>(wParam) < 1) return FALSE;
      s.minVisible = static_cast<int>(wParam);
      return TRUE;
    case CB_GETMINVISIBLE:
      return s.minVisible;
    case CB_LIMITTEXT:
      if (s.edit != nullptr) SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
      return EditSel(s, msg, wParam, lParam);

    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_DELETEITEM:
      return ForwardOwnerDraw(s, msg, lParam);
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      // The colour requests of the edit and the list are passed up, so the combo's parent can
      // choose their colours as it would for controls of its own.
      HWND parent = GetParent(hwnd);
      return parent != nullptr ? SendMessage(parent, msg, wParam, lParam) : 0;
    }
    case WM_COMMAND:
      if (s.edit != nullptr && reinterpret_cast<HWND>(lParam) == s.edit) return OnEditCommand(s, HIWORD(wParam));
      return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      // Tells the list box to handle the key in its default way.
      return -1;

    case WM_SETTEXT:
      return SetText(s, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
      return GetText(s, wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
      // Counts bytes without the terminator. WM_GETTEXT may copy fewer when the buffer is small.
      return static_cast<LRESULT>(CurrentText(s).size());
    case WM_SETFONT:
      return SetFont(s, wParam, lParam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE:
      PlaceEdit(s);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ENABLE:
      if (wParam == FALSE) {
        // Tracking ends before CloseUp, whose notifications may destroy the combo; the state is
        // used again only after the IsWindow test.
        EndButtonTracking(s);
        CloseUp(s, CloseReason::kCancel);
        if (IsWindow(hwnd) == FALSE) return 0;
      }
      if (s.edit != nullptr) EnableWindow(s.edit, wParam != 0 ? TRUE : FALSE);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_PAINT:
      OnPaint(s);
      return 0;
    case WM_SETFOCUS:
      if (s.edit != nullptr) {
        // The combo window hands the focus on to its edit. The WM_KILLFOCUS this causes names the
        // edit as the new focus window, which still belongs to the combo.
        SetFocus(s.edit);
      } else {
        GainFocus(s);
      }
      return 0;
    case WM_KILLFOCUS:
      LoseFocus(s, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_GETDLGCODE:
      // While the list is dropped, Return and Escape must reach the combo; otherwise a dialog
      // would take them for its default and cancel buttons.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (HandleComboKey(s, msg, wParam)) return 0;
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CHAR:
      s.swallowChar = false;
      HandleComboChar(s, wParam);
      return 0;
    case WM_MOUSEWHEEL:
      HandleComboWheel(s, wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown(s, PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(s, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(s, PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the capture, so there is nothing to release. Only the tracking ends;
      // the list stays open.
      if (reinterpret_cast<HWND>(lParam) != hwnd && s.buttonTracking) {
        s.buttonTracking = false;
        SetPushed(s, false);
      }
      return 0;
    case WM_CANCELMODE:
      EndButtonTracking(s);
      CloseUp(s, CloseReason::kCancel);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // Scroll bar styles given to a combo box are meant for its list (which always scrolls), never
    // for the box itself: without this the box would reserve a scroll bar beside its button.
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    const LONG scrollBars = static_cast<LONG>(WS_VSCROLL | WS_HSCROLL);
    if (style & scrollBars) SetWindowLong(hwnd, GWL_STYLE, style & ~scrollBars);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  if (msg == WM_CREATE) return OnCreate(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam));
  return kState.Route(hwnd, msg, wParam, lParam, [&](ComboBoxState& s) {
    if (msg != WM_DESTROY) return Dispatch(s, msg, wParam, lParam);
    // The capture and the popup are given up while the state and the window still exist.
    EndButtonTracking(s);
    DestroyDropDown(s);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  });
}

}  // namespace

ComboBoxState* StateOf(HWND hwnd) {
  return kState.Find(hwnd);
}

// Tests the style copied at creation. Any type other than CBS_DROPDOWNLIST counts as having an
// edit.
bool IsDropDownList(const ComboBoxState& s) {
  return (s.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}
bool HasEdit(const ComboBoxState& s) {
  return !IsDropDownList(s);
}
bool IsOwnerDrawn(const ComboBoxState& s) {
  return (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}
// Owner-drawn items without CBS_HASSTRINGS hold only a value from the caller, so CurrentText must
// not ask the list for their text.
bool ItemsHaveText(const ComboBoxState& s) {
  return !IsOwnerDrawn(s) || (s.style & CBS_HASSTRINGS) != 0;
}

bool Notify(ComboBoxState& s, WORD code) {
  return controls::NotifyParent(s.hwnd, code);
}

}  // namespace combobox

void RegisterComboBoxClass() {
  // OnCreate builds the combo from windows of these two classes. They are registered ahead of the
  // early return, so they are there even when "ComboBox" itself already exists.
  RegisterEditClass();
  RegisterListBoxClass();
  WNDCLASS existing;
  if (GetClassInfo(nullptr, combobox::kClassName, &existing)) return;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = combobox::ComboBoxProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = combobox::kClassName;
  RegisterClass(&wc);
}
