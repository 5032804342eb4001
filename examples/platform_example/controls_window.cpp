// Sketch: "ExampleControls" holds edits (single and multi-line), two combo boxes, a sorted list
// box, a no-data owner-drawn list of a million items, a scroll bar with its position shown, push,
// check and radio buttons in a group box, and a tab control whose page names the chosen tab.
#include "examples/platform_example/controls_window.h"

#include <string>

#include "platform/controls/system_controls.h"
#include "platform/platform.h"

namespace example {
namespace {

// Ids count up from 100, so kTabs is 103. They come back in the low word of WM_COMMAND's wParam
// and as wParam of WM_DRAWITEM; children created without one share id 0.
enum ControlId : int {
  kPushButton = 100,
  kScrollBar,
  kNoDataList,
  kTabs,
};

constexpr int kMillion = 1000000;
// Set by FillControls and read by the paint and scroll handlers. There is one pair for the whole
// program, so a second controls window would replace the first one's handles.
HWND g_scroll = nullptr;
HWND g_tabs = nullptr;

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, DWORD exStyle, int x, int y, int w, int h,
           int id = 0) {
  // For a child window the menu argument carries the control's id, hence the cast from int to
  // pointer.
  HWND hwnd = CreateWindowEx(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                             reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return hwnd;
}

// The message picks the kind of control: CB_ADDSTRING for combo boxes, LB_ADDSTRING for list
// boxes. Both take the text in lParam.
void AddStrings(HWND hwnd, UINT message, std::initializer_list<const char*> items) {
  for (const char* item : items) SendMessage(hwnd, message, 0, reinterpret_cast<LPARAM>(item));
}

void PaintStatus(HWND hwnd, HDC dc) {
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  // Read from the bar at paint time, so no copy of the position has to be kept in step.
  const std::string pos = "Position " + std::to_string(GetScrollPos(g_scroll, SB_CTL));
  TextOut(dc, 12, 184, pos.c_str(), -1);
  RECT page{0, 0, 520, 70};
  OffsetRect(&page, 10, 250);
  SendMessage(g_tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  (void)hwnd;
}

// The list stores no strings, so the text is made from the index alone: itemID 0 shows "Item 1 of
// a million".
void DrawMillionItem(const DRAWITEMSTRUCT* di) {
  // An itemID of -1 means there is no item to draw, only the focus of an empty list to show.
  if (static_cast<int>(di->itemID) < 0) {
    if (di->itemState & ODS_FOCUS) DrawFocusRect(di->hDC, &di->rcItem);
    return;
  }
  const bool selected = di->itemState & ODS_SELECTED;
  // The fill comes first because the text is drawn with a transparent background and would not
  // cover what was there.
  FillRect(di->hDC, &di->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(di->hDC, TRANSPARENT);
  SetTextColor(di->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const std::string text = "Item " + std::to_string(di->itemID + 1) + " of a million";
  TextOut(di->hDC, di->rcItem.left + 3, di->rcItem.top + 1, text.c_str(), -1);
  if (di->itemState & ODS_FOCUS) DrawFocusRect(di->hDC, &di->rcItem);
}

// Works out the new position from the bar's current one. From position 20 with a page of 10, a
// page right gives 30 and a line left 19.
void ScrollTo(HWND bar, WORD code, int track) {
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  GetScrollInfo(bar, SB_CTL, &si);
  int pos = si.nPos;
  switch (code) {
    case SB_LINELEFT:
      pos -= 1;
      break;
    case SB_LINERIGHT:
      pos += 1;
      break;
    case SB_PAGELEFT:
      pos -= static_cast<int>(si.nPage);
      break;
    case SB_PAGERIGHT:
      pos += static_cast<int>(si.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The tracked position arrives in a 16-bit word of the message, which is ample for the 0 to
      // 100 range set in FillControls.
      pos = track;
      break;
    default:
      return;
  }
  SetScrollPos(bar, SB_CTL, pos, TRUE);
}

LRESULT ControlsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintStatus(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DRAWITEM:
      if (wParam == kNoDataList) {
        DrawMillionItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_HSCROLL:
      // A scroll bar control sends its own window in lParam, which tells it from other sources of
      // the message.
      if (reinterpret_cast<HWND>(lParam) == g_scroll) {
        ScrollTo(g_scroll, LOWORD(wParam), HIWORD(wParam));
        // Encloses the "Position" text that PaintStatus draws at 12, 184; the two must move
        // together. The TRUE below erases the background, without which the new number would be
        // painted over the old one.
        RECT status{10, 182, 210, 198};
        InvalidateRect(hwnd, &status, TRUE);
        return 0;
      }
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == kPushButton && HIWORD(wParam) == BN_CLICKED) {
        MessageBox(hwnd, "The push button was clicked.", "Platform example", MB_OK | MB_ICONINFORMATION);
        return 0;
      }
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

void AddTab(HWND tabs, int index, const char* caption) {
  // pszText is not const, so the caption is copied into a writable string that lives through the
  // SendMessage call.
  std::string text = caption;
  TCITEM item;
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void FillControls(HWND w) {
  Child(w, "Edit", "Type here", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 10, 10, 200, 22);
  // A combo box's height includes its dropped list, hence 200 for a control that shows a single
  // line.
  HWND combo = Child(w, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWN, 0, 220, 10, 150, 200);
  AddStrings(combo, CB_ADDSTRING, {"Cabernet", "Merlot", "Pinot Noir", "Riesling", "Syrah"});
  HWND pick = Child(w, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, 0, 380, 10, 150, 200);
  AddStrings(pick, CB_ADDSTRING, {"Red", "Green", "Blue", "Purple"});
  // A drop-down list starts with nothing selected; index 0 shows "Red".
  SendMessage(pick, CB_SETCURSEL, 0, 0);

  Child(w, "Edit",
        "A multi-line edit\r\nwith a vertical scroll bar.\r\nIt wraps long lines at the width of its "
        "formatting rectangle.\r\nLine four\r\nLine five\r\nLine six\r\nLine seven\r\nLine eight\r\nLine nine\r\nThe "
        "last line",
        WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE, 10, 42, 200, 110);
  HWND list =
      Child(w, "ListBox", "", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, WS_EX_CLIENTEDGE, 220, 42, 150, 110);
  AddStrings(list, LB_ADDSTRING,
             {"Syrah", "Cabernet Sauvignon", "Merlot", "Cabernet", "Pinot Noir", "Riesling", "Cabernet Blanc",
              "Chardonnay", "Grenache", "Malbec", "Nebbiolo", "Sangiovese", "Tempranillo", "Zinfandel"});
  HWND million = Child(w, "ListBox", "", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NODATA,
                       WS_EX_CLIENTEDGE, 380, 42, 150, 110, kNoDataList);
  // A list with LBS_NODATA is sized by a count instead of by adding strings. DrawMillionItem
  // supplies the text of the rows that need painting.
  SendMessage(million, LB_SETCOUNT, kMillion, 0);

  g_scroll = Child(w, "ScrollBar", "", WS_TABSTOP | SBS_HORZ, 0, 10, 162, 200, 17, kScrollBar);
  SCROLLINFO si;
  // By the usual scroll bar rule the furthest position is nMax - (nPage - 1), here 100 - 9 = 91.
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 100;
  si.nPage = 10;
  si.nPos = 20;
  SetScrollInfo(g_scroll, SB_CTL, &si, TRUE);

  Child(w, "Button", "&Push me", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 206, 90, 25, kPushButton);
  HWND disabled = Child(w, "Button", "Disabled", WS_TABSTOP | BS_PUSHBUTTON, 0, 110, 206, 90, 25);
  EnableWindow(disabled, FALSE);
  // Only a frame: the buttons shown inside it are children of w as well, so their coordinates are
  // the window's.
  Child(w, "Button", "Buttons", BS_GROUPBOX, 0, 220, 160, 310, 80);
  Child(w, "Button", "&Check me", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 232, 180, 120, 20);
  Child(w, "Button", "&Three states", WS_TABSTOP | BS_AUTO3STATE, 0, 232, 204, 120, 20);
  // WS_GROUP starts a new group here. The next two radio buttons leave it out and so join this
  // one, and checking one clears the others.
  Child(w, "Button", "Radio &A", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 380, 176, 120, 18);
  Child(w, "Button", "Radio &B", BS_AUTORADIOBUTTON, 0, 380, 196, 120, 18);
  Child(w, "Button", "Radio &C", BS_AUTORADIOBUTTON, 0, 380, 216, 120, 18);

  g_tabs = Child(w, WC_TABCONTROL, "", WS_TABSTOP, 0, 10, 250, 520, 70, kTabs);
  AddTab(g_tabs, 0, "First page");
  AddTab(g_tabs, 1, "Second page");
  AddTab(g_tabs, 2, "Third page");
}

}  // namespace

HWND CreateControlsWindow(int x, int y) {
  // Has to come before FillControls, which creates the controls by class name.
  RegisterSystemControlClasses();
  WNDCLASS wc;
  wc.lpfnWndProc = ControlsProc;
  wc.lpszClassName = "ExampleControls";
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  // A system colour stands in for a brush as its index plus one, which keeps index 0 apart from a
  // null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  RegisterClass(&wc);

  // The wanted client area. The adjustment adds caption and borders and can make left and top
  // negative, so the window size is taken as differences.
  RECT frame{0, 0, 540, 330};
  // No WS_CLIPCHILDREN: the group box leaves its inside to the parent's background.
  const DWORD style = WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  HWND w = CreateWindowEx(0, "ExampleControls", "Platform controls", style, x, y, frame.right - frame.left,
                          frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
  FillControls(w);
  ShowWindow(w, SW_SHOW);
  return w;
}

}  // namespace example
