// The list box window procedure: creation, the LB_ messages on the items and the selection, focus,
// fonts and sizes. Painting lives in list_box_paint.cpp, the user's input in list_box_input.cpp.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/controls/control_state.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/controls/listbox/list_box_input.h"
#include "platform/controls/listbox/list_box_paint.h"
#include "platform/controls/listbox/list_box_selection.h"
#include "platform/controls/listbox/list_box_view.h"
#include "platform/controls/parent_notify.h"
#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"

namespace listbox {
namespace {

constexpr char kClassName[] = "ListBox";
// Ties a window to its state: attached in OnCreate, then looked up by handle for each later
// message.
constexpr controls::ControlState<ListBoxState> kState;

// The no-data kind needs owner drawing and LBS_NODATA with neither LBS_HASSTRINGS nor LBS_SORT. An
// owner-drawn list with LBS_NODATA and LBS_SORT therefore falls through to the data-only kind.
ListItems::Kind KindFor(DWORD style) {
  bool ownerDraw = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  if (ownerDraw && (style & LBS_NODATA) != 0 && (style & (LBS_HASSTRINGS | LBS_SORT)) == 0) {
    return ListItems::Kind::kNoData;
  }
  if (ownerDraw && (style & LBS_HASSTRINGS) == 0) return ListItems::Kind::kDataOnly;
  return ListItems::Kind::kStrings;
}

SelectionMode ModeFor(DWORD style, ListItems::Kind kind) {
  // A no-data list keeps nothing per item, so it has room for one selected index only.
  if (kind == ListItems::Kind::kNoData) return SelectionMode::kSingle;
  // Tested first, so LBS_EXTENDEDSEL wins when both multiple-selection bits are set.
  if ((style & LBS_EXTENDEDSEL) != 0) return SelectionMode::kExtended;
  if ((style & LBS_MULTIPLESEL) != 0) return SelectionMode::kMultiple;
  return SelectionMode::kSingle;
}

bool IsMulti(const ListBoxState& s) {
  return s.mode != SelectionMode::kSingle;
}

// Tells the parent that an item is going. Owner-drawn lists report each stored item, others only
// those with nonzero data. It reads the item's data, so it has to run before the item is erased.
void SendDeleteItem(ListBoxState& s, int index) {
  if (!s.items.HasItem(index) || (!s.ownerDraw && s.items.Data(index) == 0)) return;
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return;
  DELETEITEMSTRUCT dis;
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  dis.itemID = static_cast<UINT>(index);
  dis.hwndItem = s.hwnd;
  dis.itemData = s.items.Data(index);
  SendMessage(parent, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// Asks the parent for the row height once, as item 0, and uses the answer for all rows. The
// current height is filled in first, so a parent that leaves the field alone keeps it.
void MeasureOwnerDrawnItems(ListBoxState& s) {
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return;
  MEASUREITEMSTRUCT mis;
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  mis.itemID = 0;
  mis.itemHeight = static_cast<UINT>(s.itemHeight);
  RECT client = ClientRectOf(s);
  mis.itemWidth = static_cast<UINT>(client.right);
  SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  // Zero is ignored and anything above 255 becomes 255. The limit is applied while the value is
  // still unsigned, so a huge answer cannot turn negative.
  if (mis.itemHeight >= 1) s.itemHeight = static_cast<int>(std::min<UINT>(mis.itemHeight, 255));
}

// Builds the state and then the layout. The font's height comes first because it is what the
// parent is offered when measuring, and the window is fitted and the scroll bar set only once the
// height is final.
LRESULT OnCreate(HWND hwnd, const CREATESTRUCT& cs) {
  DWORD style = static_cast<DWORD>(cs.style);
  ListItems::Kind kind = KindFor(style);
  ListBoxState& s = kState.Attach(hwnd, std::make_unique<ListBoxState>(kind));
  s.hwnd = hwnd;
  s.style = style;
  s.mode = ModeFor(style, kind);
  s.ownerDraw = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  s.redraw = (style & LBS_NOREDRAW) == 0;
  s.itemHeight = FontItemHeight(s);
  if (s.ownerDraw) {
    MeasureOwnerDrawnItems(s);
    // The parent may destroy the window while answering, so the state is not touched again; -1
    // makes the creation fail.
    if (IsWindow(hwnd) == FALSE) return -1;
  }
  FitIntegralHeight(s);
  UpdateScrollBar(s);
  return 0;
}

// The parent hears of every item that goes with the window while it is still there to hear it.
void OnDestroy(ListBoxState& s) {
  // A press still being followed ends before the parent is told about the items.
  EndTracking(s);
  for (int i = 0; i < s.items.Count() && s.items.HasStorage(); ++i) SendDeleteItem(s, i);
}

// Shared by LB_ADDSTRING and LB_INSERTSTRING. For a data-only list lParam is the value to store,
// for a string list it points to the text, and a no-data list refuses both messages.
LRESULT InsertItem(ListBoxState& s, int index, LPARAM lParam, bool sorted) {
  if (!s.items.HasStorage()) return LB_ERR;
  UINT_PTR data = 0;
  std::string_view text;
  if (s.items.kind() == ListItems::Kind::kDataOnly) {
    data = static_cast<UINT_PTR>(lParam);
  } else {
    if (lParam == 0) return LB_ERR;
    text = reinterpret_cast<const char*>(lParam);
  }
  if (index == -1) index = s.items.Count();
  // Only strings are sorted here; a data-only list with LBS_SORT appends when it is asked to add.
  sorted = sorted && s.items.kind() == ListItems::Kind::kStrings;
  // An index equal to the count is allowed and appends. A sorted insertion skips this check
  // because it finds its own place.
  if (!sorted && (index < 0 || index > s.items.Count())) return LB_ERR;
  try {
    index = sorted ? s.items.InsertSorted(text, data) : s.items.Insert(index, text, data);
  } catch (const std::bad_alloc&) {
    // This code reaches the parent even without LBS_NOTIFY.
    Notify(s, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  // The stored indexes are moved to their new rows before the layout is worked out again.
  OnItemInserted(s, index);
  RelayoutItems(s);
  return index;
}

// Removes one item and returns how many remain. The parent hears of it first, while the item's
// data can still be read.
LRESULT DeleteItem(ListBoxState& s, int index) {
  if (!s.items.Contains(index)) return LB_ERR;
  HWND hwnd = s.hwnd;
  SendDeleteItem(s, index);
  // The parent ran code in between: the window may be gone, or the list may have changed so that
  // the index no longer fits.
  if (IsWindow(hwnd) == FALSE || !s.items.Erase(index)) return LB_ERR;
  OnItemErased(s, index);
  RelayoutItems(s);
  return s.items.Count();
}

LRESULT ResetContent(ListBoxState& s) {
  HWND hwnd = s.hwnd;
  for (int i = 0; i < s.items.Count() && s.items.HasStorage(); ++i) {
    SendDeleteItem(s, i);
    // The state may have gone with the window, so neither the loop nor the resets below may go on.
    if (IsWindow(hwnd) == FALSE) return LB_OKAY;
  }
  s.items.Clear();
  s.selected = -1;
  // An empty list keeps its caret at 0, not -1, because its focus rectangle is drawn on row 0.
  s.caret = 0;
  s.anchor = 0;
  s.top = 0;
  Relayout(s);
  return LB_OKAY;
}

LRESULT SetCount(ListBoxState& s, WPARAM count) {
  // The full-width value is checked before the cast, so a count that is negative or does not fit
  // an int is refused instead of being cut short.
  if (s.items.kind() != ListItems::Kind::kNoData || static_cast<std::intptr_t>(count) < 0 || count > 0x7FFFFFFF) {
    return LB_ERR;
  }
  s.items.SetCount(static_cast<int>(count));
  // Shrinking from 100 rows to 10 with row 50 selected and holding the caret clears the selection
  // and moves the caret to 9.
  ClampSelection(s);
  Relayout(s);
  return LB_OKAY;
}

// Copies the text with its terminator, or the raw data value of a data-only item. No buffer size
// is passed, so the caller must provide GetTextLength plus one bytes for text, or the size of a
// UINT_PTR for data.
LRESULT GetText(const ListBoxState& s, int index, char* out) {
  if (!s.items.HasItem(index) || out == nullptr) return LB_ERR;
  if (s.items.kind() == ListItems::Kind::kDataOnly) {
    const UINT_PTR data = s.items.Data(index);
    // Copied bytewise because the caller's buffer need not be aligned for a UINT_PTR.
    std::memcpy(out, &data, sizeof(data));
    return sizeof(data);
  }
  const std::string_view text = s.items.Text(index);
  std::copy_n(text.data(), text.size(), out);
  out[text.size()] = '\0';
  return static_cast<LRESULT>(text.size());
}

// The terminator is not counted, which matches what GetText returns.
LRESULT GetTextLength(const ListBoxState& s, int index) {
  if (!s.items.HasItem(index)) return LB_ERR;
  if (s.items.kind() == ListItems::Kind::kDataOnly) return sizeof(UINT_PTR);
  return static_cast<LRESULT>(s.items.Text(index).size());
}

// Searches by text in a string list and by value in a data-only list, where lParam is never read
// as a pointer.
LRESULT Find(const ListBoxState& s, WPARAM after, LPARAM lParam, bool exact) {
  if (!s.items.HasStorage()) return LB_ERR;
  const char* text = s.items.kind() == ListItems::Kind::kStrings ? reinterpret_cast<const char*>(lParam) : nullptr;
  if (s.items.kind() == ListItems::Kind::kStrings && text == nullptr) return LB_ERR;
  int found = s.items.Find(static_cast<int>(after), text != nullptr ? text : "", static_cast<UINT_PTR>(lParam), exact);
  return found >= 0 ? found : LB_ERR;
}

// No notification: the program made the change.
LRESULT SetCurSel(ListBoxState& s, WPARAM wParam) {
  if (IsMulti(s)) return LB_ERR;
  int index = static_cast<int>(wParam);
  // An index without an item, -1 included, clears the selection. LB_ERR is then the answer even
  // though the clearing worked.
  if (!s.items.Contains(index)) {
    SelectOnly(s, -1);
    return LB_ERR;
  }
  SelectOnly(s, index);
  SetCaret(s, index, true);
  return index;
}

LRESULT SelectString(ListBoxState& s, WPARAM after, LPARAM lParam) {
  LRESULT found = Find(s, after, lParam, false);
  if (found == LB_ERR) return LB_ERR;
  int index = static_cast<int>(found);
  // With multiple selection the match joins the items already selected; with single selection it
  // replaces the old one.
  if (IsMulti(s)) {
    SetItemSelected(s, index, true);
  } else {
    SelectOnly(s, index);
  }
  SetCaret(s, index, true);
  return index;
}

LRESULT SetSel(ListBoxState& s, WPARAM select, LPARAM lParam) {
  if (!IsMulti(s)) return LB_ERR;
  int index = static_cast<int>(lParam);
  // -1 stands for the whole list. On an empty list SelectRange returns at once, and the answer is
  // still LB_OKAY.
  if (index == -1) {
    SelectRange(s, 0, s.items.Count() - 1, select != 0);
    return LB_OKAY;
  }
  if (!s.items.Contains(index)) return LB_ERR;
  SetItemSelected(s, index, select != 0);
  return LB_OKAY;
}

// Writes the selected indexes in ascending order, stops once the caller's room is used up and
// returns how many it wrote.
LRESULT GetSelItems(const ListBoxState& s, WPARAM room, int* out) {
  if (!IsMulti(s) || out == nullptr) return LB_ERR;
  int written = 0;
  for (int i = 0; i < s.items.Count() && written < static_cast<int>(room); ++i) {
    if (IsSelected(s, i)) out[written++] = i;
  }
  return written;
}

LRESULT SetItemData(ListBoxState& s, WPARAM wParam, LPARAM data) {
  int index = static_cast<int>(wParam);
  if (!s.items.HasStorage()) return LB_ERR;
  // -1 gives all items the same data.
  if (index == -1) {
    s.items.SetAllData(static_cast<UINT_PTR>(data));
    return LB_OKAY;
  }
  if (!s.items.HasItem(index)) return LB_ERR;
  s.items.SetData(index, static_cast<UINT_PTR>(data));
  return LB_OKAY;
}

LRESULT GetItemRect(const ListBoxState& s, WPARAM wParam, RECT* out) {
  int index = static_cast<int>(wParam);
  // Row 0 of an empty list is where its focus rectangle goes.
  bool valid = s.items.Contains(index) || (index == 0 && s.items.Count() == 0);
  if (!valid || out == nullptr) return LB_ERR;
  *out = ItemRect(s, index);
  return 1;
}

LRESULT SetItemHeight(ListBoxState& s, LPARAM lParam) {
  // Only the low word counts, and it must lie between 1 and 255, the same range as a measured
  // height.
  int height = LOWORD(static_cast<std::uintptr_t>(lParam));
  if (height < 1 || height > 255) return LB_ERR;
  // An unchanged height stops here and saves fitting the window and laying it out again.
  if (height == s.itemHeight) return LB_OKAY;
  s.itemHeight = height;
  FitIntegralHeight(s);
  Relayout(s);
  return LB_OKAY;
}

LRESULT SetTopIndex(ListBoxState& s, WPARAM wParam) {
  int index = static_cast<int>(wParam);
  if (!s.items.Contains(index)) return LB_ERR;
  SetTop(s, index);
  return LB_OKAY;
}

LRESULT SetCaretIndex(ListBoxState& s, WPARAM wParam, LPARAM partly) {
  int index = static_cast<int>(wParam);
  if (!s.items.Contains(index)) return LB_ERR;
  // The caret moves without scrolling, because SetCaret cannot be told that a partly visible row
  // is enough; EnsureVisible takes that choice on the next line.
  SetCaret(s, index, false);
  EnsureVisible(s, index, partly != 0);
  return LB_OKAY;
}

LRESULT SetFont(ListBoxState& s, WPARAM font, LPARAM redraw) {
  s.font = reinterpret_cast<HFONT>(font);
  // Owner-drawn rows keep the height the parent gave them; only text rows follow the font.
  if (!s.ownerDraw) {
    s.itemHeight = FontItemHeight(s);
    FitIntegralHeight(s);
  }
  Relayout(s);
  if (redraw != 0) InvalidateRect(s.hwnd, nullptr, TRUE);
  return 0;
}

void OnFocus(ListBoxState& s, bool gained) {
  // A press cannot outlast the focus, so it ends before the flag changes.
  if (!gained) EndTracking(s);
  s.focused = gained;
  if (s.items.Count() == 0) {
    InvalidateItem(s, 0);
  } else {
    InvalidateItem(s, s.caret);
  }
  // Sent last because the parent may destroy the list in response; nothing reads the state
  // afterwards.
  Notify(s, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void OnPaint(ListBoxState& s, HDC given) {
  // A DC handed in with the message gets the whole client area; without one the update region is
  // painted between BeginPaint and EndPaint.
  if (given != nullptr) {
    PaintListBox(s, given, ClientRectOf(s));
    return;
  }
  // EndPaint needs the handle even if an owner-draw parent destroyed the list during painting.
  HWND hwnd = s.hwnd;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != nullptr) PaintListBox(s, dc, ps.rcPaint);
  EndPaint(hwnd, &ps);
}

POINT PointOf(LPARAM lParam) {
  // The coordinates are signed: during a drag a point above or left of the list is negative, and
  // reading -1 as a plain word would give 65535.
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Unpacks the message parameters for the handlers. What a handler returns is the message's result,
// so LB_ERR and LB_ERRSPACE reach the sender unchanged.
LRESULT Dispatch(ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = s.hwnd;
  switch (msg) {
    case LB_ADDSTRING:
      return InsertItem(s, -1, lParam, (s.style & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      // The given place is used even in a list with LBS_SORT; only LB_ADDSTRING sorts.
      return InsertItem(s, static_cast<int>(wParam), lParam, false);
    case LB_DELETESTRING:
      return DeleteItem(s, static_cast<int>(wParam));
    case LB_RESETCONTENT:
      return ResetContent(s);
    case LB_SETCOUNT:
      return SetCount(s, wParam);
    case LB_INITSTORAGE:
      s.items.Reserve(static_cast<int>(wParam));
      return s.items.Count() + static_cast<LRESULT>(wParam);
    case LB_GETCOUNT:
      return s.items.Count();
    case LB_GETTEXT:
      return GetText(s, static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN:
      return GetTextLength(s, static_cast<int>(wParam));
    case LB_GETITEMDATA:
      return s.items.HasItem(static_cast<int>(wParam)) ? static_cast<LRESULT>(s.items.Data(static_cast<int>(wParam)))
                                                       : LB_ERR;
    case LB_SETITEMDATA:
      return SetItemData(s, wParam, lParam);
    case LB_FINDSTRING:
      return Find(s, wParam, lParam, false);
    case LB_FINDSTRINGEXACT:
      return Find(s, wParam, lParam, true);
    case LB_SELECTSTRING:
      return SelectString(s, wParam, lParam);
    case LB_SETCURSEL:
      return SetCurSel(s, wParam);
    case LB_GETCURSEL:
      // With multiple selection the answer is the caret's row, whether or not that row is
      // selected.
      if (IsMulti(s)) return s.items.Count() > 0 ? s.caret : LB_ERR;
      return s.selected >= 0 ? s.selected : LB_ERR;
    case LB_SETSEL:
      return SetSel(s, wParam, lParam);
    case LB_GETSEL:
      return s.items.Contains(static_cast<int>(wParam)) ? (IsSelected(s, static_cast<int>(wParam)) ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT:
      return IsMulti(s) ? SelectedCount(s) : LB_ERR;
    case LB_GETSELITEMS:
      return GetSelItems(s, wParam, reinterpret_cast<int*>(lParam));
    case LB_SELITEMRANGE:
      if (!IsMulti(s)) return LB_ERR;
      // Both ends are packed into 16 bits each, so rows beyond 65535 can only be reached through
      // LB_SELITEMRANGEEX.
      SelectRange(s, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)),
                  wParam != 0);
      return LB_OKAY;
    case LB_SELITEMRANGEEX: {
      if (!IsMulti(s)) return LB_ERR;
      int first = static_cast<int>(wParam), last = static_cast<int>(lParam);
      // The order of the ends carries the choice: 2 and 5 select rows 2 to 5, while 5 and 2
      // deselect the same rows. Equal ends select one row.
      if (first <= last) {
        SelectRange(s, first, last, true);
      } else {
        SelectRange(s, last, first, false);
      }
      return LB_OKAY;
    }
    case LB_SETANCHORINDEX:
      if (!s.items.Contains(static_cast<int>(wParam))) return LB_ERR;
      s.anchor = static_cast<int>(wParam);
      return LB_OKAY;
    case LB_GETANCHORINDEX:
      return s.anchor;
    case LB_SETCARETINDEX:
      return SetCaretIndex(s, wParam, lParam);
    case LB_GETCARETINDEX:
      return s.caret;
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      return SetTopIndex(s, wParam);
    case LB_GETITEMRECT:
      return GetItemRect(s, wParam, reinterpret_cast<RECT*>(lParam));
    case LB_ITEMFROMPOINT: {
      ItemHit hit = ItemAt(s, PointOf(lParam));
      // The low word holds the row, the high word is 1 when the point lies outside.
      return MAKELONG(static_cast<WORD>(hit.index), hit.outside ? 1 : 0);
    }
    case LB_SETITEMHEIGHT:
      return SetItemHeight(s, lParam);
    case LB_GETITEMHEIGHT:
      return s.itemHeight;
    case LB_SETTABSTOPS:
      if ((s.style & LBS_USETABSTOPS) == 0) return FALSE;
      SetTabStops(s, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
      InvalidateAll(s);
      return TRUE;

    case WM_SETFONT:
      return SetFont(s, wParam, lParam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETREDRAW:
      s.redraw = wParam != 0;
      DefWindowProc(hwnd, msg, wParam, lParam);
      // Turning drawing back on refreshes the bar and the whole window at once, so a program can
      // make many changes between the two messages.
      if (s.redraw) {
        UpdateScrollBar(s);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_SHOWWINDOW:
      if (wParam != FALSE) CatchUpScrollBar(s);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGED: {
      LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      // Default handling runs first and may end the window, so that is checked before the state is
      // used again.
      if ((pos->flags & SWP_SHOWWINDOW) != 0 && IsWindow(hwnd) != FALSE) CatchUpScrollBar(s);
      return result;
    }
    case WM_SIZE:
      FitIntegralHeight(s);
      Relayout(s);
      return 0;
    case WM_STYLECHANGED:
      if (wParam == static_cast<WPARAM>(GWL_STYLE)) {
        // Only the looks follow a style change: the kind of items and selection stay as created, and
        // so does the scroll bar, which the core hides and shows by the style bit.
        constexpr DWORD kFixed = LBS_NODATA | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE |
                                 LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_VSCROLL | WS_HSCROLL;
        // The fixed bits come from the stored style and the rest from the new one: switching
        // LBS_NOTIFY takes effect, switching LBS_MULTIPLESEL does not.
        s.style = (s.style & kFixed) | (reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew & ~kFixed);
        Relayout(s);
      }
      return 0;
    case WM_ENABLE:
      if (wParam == FALSE) EndTracking(s);
      InvalidateAll(s);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting fills every pixel
    case WM_PAINT:
    case WM_PRINTCLIENT:
      CatchUpScrollBar(s);
      OnPaint(s, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      OnFocus(s, msg == WM_SETFOCUS);
      return 0;
    case WM_GETDLGCODE:
      // In a dialog the arrow keys and characters then come here instead of moving the focus or
      // acting as mnemonics.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second press of a double click arrives as this message
    // instead of WM_LBUTTONDOWN and has to start a press as well.
    case WM_LBUTTONDBLCLK:
      OnButtonDown(s, PointOf(lParam), wParam, msg == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(s, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(s);
      return 0;
    case WM_CAPTURECHANGED:
      // Capture that goes to the list itself is no loss and leaves the press running.
      if (reinterpret_cast<HWND>(lParam) != hwnd) EndTracking(s);
      return 0;
    case WM_CANCELMODE:
      EndTracking(s);
      return 0;
    case WM_TIMER:
      if (wParam == kAutoScrollTimerId) {
        OnAutoScrollTimer(s);
        return 0;
      }
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_KEYDOWN:
      OnKeyDown(s, wParam);
      return 0;
    case WM_CHAR:
      OnChar(s, wParam);
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(s, GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_VSCROLL:
      // A nonzero lParam names a scroll bar control; only the window's own bar scrolls the list.
      if (lParam == 0) OnVScroll(s, LOWORD(wParam));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Handled ahead of the routing because the state it would look up is first attached here.
  if (msg == WM_CREATE) return OnCreate(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam));
  return kState.Route(hwnd, msg, wParam, lParam, [&](ListBoxState& s) {
    if (msg != WM_DESTROY) return Dispatch(s, msg, wParam, lParam);
    OnDestroy(s);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  });
}

}  // namespace

ListBoxState* StateOf(HWND hwnd) {
  return kState.Find(hwnd);
}

// A code that is held back returns true, since nothing ran that could have destroyed the list.
bool Notify(ListBoxState& s, WORD code) {
  bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == LBN_ERRSPACE;
  if (!always && (s.style & LBS_NOTIFY) == 0) return true;
  return controls::NotifyParent(s.hwnd, code);
}

}  // namespace listbox

void RegisterListBoxClass() {
  RegisterScrollBarClass();
  WNDCLASS existing;
  // A class that is already registered is left as it is, so calling this again adds nothing.
  if (GetClassInfo(nullptr, listbox::kClassName, &existing)) return;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = listbox::ListBoxProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.lpszClassName = listbox::kClassName;
  RegisterClass(&wc);
}
