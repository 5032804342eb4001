/*
 * Measures the captions into a single row of tabs and derives from it the rectangles used for
 * painting, hit testing and page placement. EnsureLayout stores each tab's position and the common
 * height in TabState; the other geometry functions only read them, so it has to run first. A
 * change of text or font just marks the layout stale, and several changes in a row cost one
 * measurement. TabControlDisplayRect reuses the same font and border arithmetic without a window.
 */
#include <algorithm>

#include "platform/controls/tabcontrol/tab_state.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace tabcontrol {
namespace {

constexpr int kFirstTabLeft = kSelectedGrowth;  // room for the selected first tab to grow left
constexpr int kTabHeightOverText = 7;           // at the classic scale
constexpr int kPageInset = 4;                   // the 2-px border and a 2-px margin around the display rectangle

// Selects the control's font into `dc` and returns the height of a tab in it.
HGDIOBJ SelectTabFont(HDC dc, HFONT font, int& tabHeight) {
  HGDIOBJ oldFont = SelectObject(dc, font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  tabHeight = tm.tmHeight + gdi::ScaledToScreen(kTabHeightOverText);
  return oldFont;
}

}  // namespace

int CaptionPadding() {
  return gdi::ScaledToScreen(6);
}

// Measures nothing itself; the repaint it requests, or an earlier geometry query, does that
// through EnsureLayout.
void InvalidateLayout(HWND hwnd, TabState& s) {
  s.layoutValid = false;
  InvalidateRect(hwnd, nullptr, TRUE);
}

void EnsureLayout(HWND hwnd, TabState& s) {
  if (s.layoutValid) return;
  HDC dc = GetDC(hwnd);
  // Without a DC the layout stays marked stale, so the next call tries again.
  if (dc == nullptr) return;
  HGDIOBJ oldFont = SelectTabFont(dc, s.font, s.tabHeight);
  int x = kFirstTabLeft;
  for (TabItem& item : s.items) {
    RECT measured{0, 0, 0, 0};
    DrawText(dc, item.text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    item.left = x;
    // With 6 pixels of padding, captions 30 and 40 wide give tabs at 2 to 44 and 44 to 96; each
    // tab starts where the last one ends.
    item.width = std::max(0, static_cast<int>(measured.right - measured.left)) + 2 * CaptionPadding();
    x += item.width;
  }
  SelectObject(dc, oldFont);
  ReleaseDC(hwnd, dc);
  s.layoutValid = true;
}

int RowBottom(const TabState& s) {
  return kRowTop + s.tabHeight;
}

RECT ItemRect(const TabState& s, int index) {
  const TabItem& item = s.items[static_cast<std::size_t>(index)];
  return RECT{item.left, kRowTop, item.left + item.width, RowBottom(s)};
}

RECT SelectedRect(const TabState& s, int index) {
  RECT r = ItemRect(s, index);
  r.left -= kSelectedGrowth;
  r.right += kSelectedGrowth;
  r.top -= kSelectedGrowth;
  r.bottom += kSelectedGrowth;  // over the page's top border, which it opens
  return r;
}

RECT PageRect(HWND hwnd, const TabState& s) {
  RECT r;
  GetClientRect(hwnd, &r);
  // The clamp keeps the page from turning upside down when the window is lower than the tab row.
  r.top = std::min(r.bottom, static_cast<LONG>(RowBottom(s)));
  return r;
}

RECT HeaderRect(HWND hwnd, const TabState& s) {
  RECT r;
  GetClientRect(hwnd, &r);
  r.bottom = std::min(r.bottom, static_cast<LONG>(RowBottom(s) + kSelectedGrowth));
  return r;
}

// The selected tab lies over its neighbours, so it answers first.
int HitTest(const TabState& s, POINT pt) {
  int count = static_cast<int>(s.items.size());
  if (s.selected >= 0 && s.selected < count) {
    RECT r = SelectedRect(s, s.selected);
    // The part grown over the page's border is cut off, so a press there hits no tab. Sideways
    // growth still counts: with tabs meeting at 44 and the right one selected, x = 43 belongs to
    // it.
    r.bottom = RowBottom(s);
    if (PtInRect(&r, pt)) return s.selected;
  }
  for (int i = 0; i < count; ++i) {
    RECT r = ItemRect(s, i);
    if (PtInRect(&r, pt)) return i;
  }
  return -1;
}

// The same offsets run in either direction. For a tab height of 20 the row ends at 22, so a window
// of (0, 0, 200, 100) shrinks to (4, 26, 196, 96), and TRUE turns that back.
void AdjustRect(const TabState& s, bool toWindow, RECT* rect) {
  int sign = toWindow ? -1 : 1;
  rect->left += sign * kPageInset;
  rect->right -= sign * kPageInset;
  rect->bottom -= sign * kPageInset;
  rect->top += sign * (RowBottom(s) + kPageInset);
}

}  // namespace tabcontrol

RECT TabControlDisplayRect(HFONT font, RECT window) {
  tabcontrol::TabState s;
  HDC dc = GetDC(nullptr);
  if (dc != nullptr) {
    // The inner call runs first: it selects the font, fills in tabHeight and returns the old font,
    // which the outer call puts back before the DC is released.
    SelectObject(dc, tabcontrol::SelectTabFont(dc, font, s.tabHeight));
    ReleaseDC(nullptr, dc);
  }
  tabcontrol::AdjustRect(s, false, &window);
  window.right = std::max(window.left, window.right);
  window.bottom = std::max(window.top, window.bottom);
  return window;
}
