/*
 * Draws the list from its state. PaintListBox cuts the update rectangle to the client area, asks
 * the parent for a background brush, walks only the rows the area touches and fills what lies
 * below the last one. Rows go down a text path or an owner-draw path, and both ask IsSelected for
 * their look. Messages to the parent go out in the middle of the walk, so the window may be gone
 * between two rows. SetTabStops prepares, in pixels, the stops that text drawing reads later.
 */
#include "platform/controls/listbox/list_box_paint.h"

#include <algorithm>
#include <string_view>

#include "platform/controls/listbox/list_box.h"
#include "platform/controls/listbox/list_box_selection.h"
#include "platform/controls/listbox/list_box_view.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace listbox {
namespace {

constexpr int kTextMargin = 2;
constexpr int kDefaultTabDialogUnits = 32;

HFONT FontOf(const ListBoxState& s) {
  return s.font != nullptr ? s.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// The parent picks the colours: its answer's brush fills the background; none means the window colour.
HBRUSH BackgroundBrush(const ListBoxState& s, HDC dc) {
  // The defaults go in first, so colours the parent sets on the DC while answering replace them.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HWND parent = GetParent(s.hwnd);
  LRESULT answer = 0;
  if (parent != nullptr) {
    answer = SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(s.hwnd));
  }
  return answer != 0 ? reinterpret_cast<HBRUSH>(answer) : GetSysColorBrush(COLOR_WINDOW);
}

int AverageCharWidth(HDC dc) {
  TEXTMETRIC tm;
  return GetTextMetrics(dc, &tm) != FALSE && tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 8;
}

// The first tab stop right of `x` (pixels from the text's start).
int NextTabStop(const ListBoxState& s, HDC dc, int x) {
  // The stops are in ascending order, so the first one beyond x is also the nearest.
  for (int stop : s.tabStops) {
    if (stop > x) return stop;
  }
  // Past the listed stops a fixed interval takes over: a lone stop repeats, otherwise 32 dialog
  // units count. With one stop at 40, x = 95 gives (95 / 40 + 1) * 40 = 120.
  int interval = s.tabStops.size() == 1 ? s.tabStops.front() : kDefaultTabDialogUnits * AverageCharWidth(dc) / 4;
  // A lone stop of zero would otherwise divide by zero.
  interval = std::max(interval, 1);
  return (x / interval + 1) * interval;
}

void DrawItemText(const ListBoxState& s, HDC dc, const RECT& r, std::string_view text) {
  int x = 0;
  bool tabs = (s.style & LBS_USETABSTOPS) != 0;
  while (true) {
    std::size_t tab = tabs ? text.find('\t') : std::string_view::npos;
    std::string_view run = text.substr(0, tab);
    ExtTextOut(dc, r.left + kTextMargin + x, r.top, ETO_CLIPPED, &r, run.data(), static_cast<int>(run.size()), nullptr);
    if (tab == std::string_view::npos) break;
    SIZE extent{};
    GetTextExtentPoint32(dc, run.data(), static_cast<int>(run.size()), &extent);
    // x counts from the start of the text, not from the row's edge, so the margin is added only
    // when drawing.
    x = NextTabStop(s, dc, x + extent.cx);
    text.remove_prefix(tab + 1);
  }
}

void PaintTextItem(const ListBoxState& s, HDC dc, int index, const RECT& r, HBRUSH background) {
  bool selected = IsSelected(s, index);
  bool enabled = IsWindowEnabled(s.hwnd) != FALSE;
  // Holds the colour the parent chose; it is put back below so that the next row starts from it.
  COLORREF oldText = GetTextColor(dc);
  if (selected) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    FillRect(dc, &r, background);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  int oldMode = SetBkMode(dc, TRANSPARENT);
  if (s.items.HasItem(index)) DrawItemText(s, dc, r, s.items.Text(index));
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldText);
  if (s.focused && index == s.caret) DrawFocusRect(dc, &r);
}

void SendDrawItem(const ListBoxState& s, HDC dc, UINT itemID, UINT action, UINT state, const RECT& r) {
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return;
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  dis.itemID = itemID;
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = s.hwnd;
  dis.hDC = dc;
  dis.rcItem = r;
  // The focus row of an empty list arrives as -1, which matches no item and so carries zero as its
  // data.
  const int index = static_cast<int>(itemID);
  dis.itemData = s.items.HasItem(index) ? s.items.Data(index) : 0;
  // Whatever the parent selects or clips on the DC is undone before the next row.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  RestoreDC(dc, saved);
}

void PaintOwnerDrawnItem(const ListBoxState& s, HDC dc, int index, const RECT& r, HBRUSH background) {
  FillRect(dc, &r, background);
  UINT state = 0;
  if (IsSelected(s, index)) state |= ODS_SELECTED;
  if (s.focused && index == s.caret) state |= ODS_FOCUS;
  if (IsWindowEnabled(s.hwnd) == FALSE) state |= ODS_DISABLED;
  SendDrawItem(s, dc, static_cast<UINT>(index), ODA_DRAWENTIRE, state, r);
}

}  // namespace

void PaintListBox(ListBoxState& s, HDC dc, const RECT& paint) {
  RECT client = ClientRectOf(s);
  RECT area{};
  if (IntersectRect(&area, &paint, &client) == FALSE) return;
  // Kept in a local because the state may go with the window while the parent answers.
  HWND hwnd = s.hwnd;
  HBRUSH background = BackgroundBrush(s, dc);
  if (IsWindow(hwnd) == FALSE) return;
  HGDIOBJ oldFont = SelectObject(dc, FontOf(s));

  int h = std::max(1, s.itemHeight);
  int count = s.items.Count();
  // With rows of 16, top 5 and an area from 20 to 50, first is 5 + 1 = 6 and last is 5 + 49 / 16 =
  // 8. The bottom edge is exclusive, hence the - 1.
  int first = s.top + area.top / h;
  int last = std::min(count - 1, s.top + (area.bottom - 1) / h);
  for (int index = first; index <= last; ++index) {
    RECT r = ItemRect(s, index);
    if (s.ownerDraw) {
      PaintOwnerDrawnItem(s, dc, index, r, background);
      // The parent's drawing may have destroyed the list.
      if (IsWindow(hwnd) == FALSE) return;
    } else {
      PaintTextItem(s, dc, index, r, background);
    }
  }
  RECT below = area;
  // The row after the last item marks where the items end; when they fill the area nothing is left
  // to fill.
  below.top = std::max(area.top, ItemRect(s, count).top);
  if (below.top < below.bottom) FillRect(dc, &below, background);

  if (count == 0 && s.focused) {
    RECT firstRow{0, 0, client.right, h};
    if (s.ownerDraw) {
      SendDrawItem(s, dc, static_cast<UINT>(-1), ODA_FOCUS, ODS_FOCUS, firstRow);
    } else {
      DrawFocusRect(dc, &firstRow);
    }
  }
  SelectObject(dc, oldFont);
}

void SetTabStops(ListBoxState& s, int count, const int* dialogUnits) {
  // Cleared before the checks, so a zero count or a null array brings back the default spacing.
  s.tabStops.clear();
  if (count <= 0 || dialogUnits == nullptr) return;
  HDC dc = GetDC(s.hwnd);
  if (dc == nullptr) return;
  // The average width depends on the selected font, so the list's own font has to be in the DC
  // while measuring.
  HGDIOBJ old = SelectObject(dc, FontOf(s));
  int avg = AverageCharWidth(dc);
  SelectObject(dc, old);
  ReleaseDC(s.hwnd, dc);
  for (int i = 0; i < count; ++i) s.tabStops.push_back(dialogUnits[i] * avg / 4);
  std::sort(s.tabStops.begin(), s.tabStops.end());
}

}  // namespace listbox
