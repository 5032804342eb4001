#include "platform/controls/listbox/list_box_view.h"

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <cstdint>

#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"

namespace listbox {
namespace {

// Half the int range leaves room for arithmetic on the result: the difference of the two limits
// still fits in an int.
LONG ClampToLong(std::int64_t v) {
  return static_cast<LONG>(std::clamp<std::int64_t>(v, INT_MIN / 2, INT_MAX / 2));
}

}  // namespace

RECT ClientRectOf(const ListBoxState& s) {
  RECT r{};
  GetClientRect(s.hwnd, &r);
  return r;
}

int FullRows(const ListBoxState& s) {
  RECT r = ClientRectOf(s);
  // At least one row, even in a window lower than a row, so MaxTop never exceeds the last index of
  // a filled list. The inner max avoids a division by zero.
  return std::max(1, static_cast<int>((r.bottom - r.top) / std::max(1, s.itemHeight)));
}

int MaxTop(const ListBoxState& s) {
  return std::max(0, s.items.Count() - FullRows(s));
}

RECT ItemRect(const ListBoxState& s, int index) {
  RECT client = ClientRectOf(s);
  // The product needs 64 bits: item 10,000,000 at 255 pixels a row lies 2,550,000,000 pixels down,
  // beyond a 32-bit int.
  std::int64_t top = (static_cast<std::int64_t>(index) - s.top) * s.itemHeight;
  return RECT{0, ClampToLong(top), client.right, ClampToLong(top + s.itemHeight)};
}

ItemHit ItemAt(const ListBoxState& s, POINT pt) {
  RECT client = ClientRectOf(s);
  ItemHit hit;
  hit.outside = PtInRect(&client, pt) == FALSE;
  int count = s.items.Count();
  if (count == 0) {
    hit.outside = true;
    return hit;
  }
  int h = std::max(1, s.itemHeight);
  // Rows above the client area round downwards, so that -1 px is the row above the top one.
  std::int64_t row = pt.y >= 0 ? pt.y / h : -((-static_cast<std::int64_t>(pt.y) + h - 1) / h);
  // With rows of 16 pixels, y = -1 and y = -16 give row -1, and y = -17 gives row -2.
  std::int64_t index = s.top + row;
  if (index >= count) hit.outside = true;
  // The index is clamped even for a miss, so a point above or below the rows still yields a valid
  // item; callers check `outside` to tell the difference.
  hit.index = static_cast<int>(std::clamp<std::int64_t>(index, 0, count - 1));
  return hit;
}

void SetTop(ListBoxState& s, int top) {
  top = std::clamp(top, 0, MaxTop(s));
  if (top == s.top) return;
  const std::int64_t shift = static_cast<std::int64_t>(s.top - top) * s.itemHeight;
  s.top = top;
  UpdateScrollBar(s);
  // Rows still in view move with their pixels; only those that come into view are drawn.
  const RECT client = ClientRectOf(s);
  if (s.redraw && std::abs(shift) < client.bottom - client.top) {
    ScrollWindow(s.hwnd, 0, static_cast<int>(shift), nullptr, nullptr);
  } else {
    InvalidateAll(s);
  }
}

void EnsureVisible(ListBoxState& s, int index, bool partly) {
  if (!s.items.Contains(index)) return;
  int rows = FullRows(s);
  RECT client = ClientRectOf(s);
  // With `partly`, a row cut off at the bottom counts as shown.
  int shownRows = partly ? std::max(rows, static_cast<int>((client.bottom + s.itemHeight - 1) / s.itemHeight)) : rows;
  if (index < s.top) {
    SetTop(s, index);
  } else if (index >= s.top + shownRows) {
    // Puts the item on the last whole row: with 5 rows, index 7 gives top 3, which shows items 3
    // to 7.
    SetTop(s, index - rows + 1);
  }
}

void UpdateScrollBar(ListBoxState& s) {
  // The created style says whether there is a bar: the core takes WS_VSCROLL off while it is hidden.
  if ((s.style & WS_VSCROLL) == 0) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if ((s.style & LBS_DISABLENOSCROLL) != 0) si.fMask |= SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = std::max(0, s.items.Count() - 1);
  si.nPage = static_cast<UINT>(FullRows(s));
  si.nPos = s.top;
  s.scrollBarBehind = false;
  SetScrollInfo(s.hwnd, SB_VERT, &si, s.redraw ? TRUE : FALSE);
}

void InvalidateItem(const ListBoxState& s, int index) {
  if (!s.redraw) return;
  RECT r = ItemRect(s, index);
  RECT client = ClientRectOf(s);
  RECT visible{};
  // Rows scrolled out of view, and index -1 for no selection, do not meet the client area and cost
  // no repaint.
  if (IntersectRect(&visible, &r, &client) != FALSE) InvalidateRect(s.hwnd, &visible, FALSE);
}

void InvalidateAll(const ListBoxState& s) {
  if (s.redraw) InvalidateRect(s.hwnd, nullptr, FALSE);
}

int FontItemHeight(const ListBoxState& s) {
  HDC dc = GetDC(s.hwnd);
  if (dc == nullptr) return s.itemHeight;
  HGDIOBJ old = SelectObject(dc, s.font != nullptr ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm;
  int height = GetTextMetrics(dc, &tm) != FALSE ? tm.tmHeight : s.itemHeight;
  // The previous font goes back in before the DC is released, so the list's font is not left
  // selected in it.
  SelectObject(dc, old);
  ReleaseDC(s.hwnd, dc);
  return std::clamp(height, 1, 255);
}

void FitIntegralHeight(ListBoxState& s) {
  if ((s.style & LBS_NOINTEGRALHEIGHT) != 0 || s.fittingHeight) return;
  RECT client = ClientRectOf(s);
  // A client height of 100 with rows of 16 leaves 4 pixels over; the window shrinks by 4 and its
  // frame is unaffected.
  int extra = (client.bottom - client.top) % std::max(1, s.itemHeight);
  if (extra == 0 || client.bottom - client.top < s.itemHeight) return;
  RECT window{};
  GetWindowRect(s.hwnd, &window);
  // SetWindowPos sends its size messages before it returns, so the flag stops a handler that calls
  // in here again.
  s.fittingHeight = true;
  SetWindowPos(s.hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - extra,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  s.fittingHeight = false;
}

void Relayout(ListBoxState& s) {
  s.top = std::clamp(s.top, 0, MaxTop(s));
  UpdateScrollBar(s);
  InvalidateAll(s);
}

void RelayoutItems(ListBoxState& s) {
  if (s.redraw && IsWindowVisible(s.hwnd) != FALSE) {
    Relayout(s);
    return;
  }
  // Showing the window repaints all of it, and so does turning redraw back on; the first paint
  // catches up at the latest (a list in a popup shows with the popup).
  s.top = std::clamp(s.top, 0, MaxTop(s));
  s.scrollBarBehind = true;
}

void CatchUpScrollBar(ListBoxState& s) {
  if (s.scrollBarBehind) UpdateScrollBar(s);
}

}  // namespace listbox
