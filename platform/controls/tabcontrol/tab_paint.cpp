// Drawing of the tab control: the page with its raised border, the unselected tabs standing on it,
// then the selected tab, grown over its neighbours and open to the page below.
#include "platform/controls/tabcontrol/tab_state.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace tabcontrol {
namespace {

constexpr int kFocusInset = 3;

void FillPixels(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
  if (right <= left || bottom <= top) return;
  RECT r{left, top, right, bottom};
  FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

// Light lines up the left and along the top, dark ones down the right, corners cut by a pixel.
void DrawTabFrame(HDC dc, const RECT& r) {
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  int l = r.left;
  int t = r.top;
  int rt = r.right;
  int b = r.bottom;
  FillPixels(dc, l, t + 2, l + 1, b, COLOR_BTNHIGHLIGHT);
  FillPixels(dc, l + 1, t + 1, l + 2, t + 2, COLOR_BTNHIGHLIGHT);
  FillPixels(dc, l + 2, t, rt - 2, t + 1, COLOR_BTNHIGHLIGHT);
  FillPixels(dc, l + 1, t + 2, l + 2, b, COLOR_3DLIGHT);
  FillPixels(dc, l + 2, t + 1, rt - 2, t + 2, COLOR_3DLIGHT);
  FillPixels(dc, rt - 1, t + 2, rt, b, COLOR_3DDKSHADOW);
  FillPixels(dc, rt - 2, t + 1, rt - 1, t + 2, COLOR_3DDKSHADOW);
  FillPixels(dc, rt - 2, t + 2, rt - 1, b, COLOR_BTNSHADOW);
}

// The caption is centred on the part of the tab above the page.
RECT CaptionRect(const TabState& s, RECT tab) {
  tab.bottom = RowBottom(s);
  InflateRect(&tab, -CaptionPadding(), 0);
  return tab;
}

void DrawTab(HWND hwnd, HDC dc, const TabState& s, int index, bool selected) {
  RECT tab = selected ? SelectedRect(s, index) : ItemRect(s, index);
  DrawTabFrame(dc, tab);
  RECT caption = CaptionRect(s, tab);
  const std::string& text = s.items[static_cast<std::size_t>(index)].text;
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawText(dc, text.c_str(), -1, &caption, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  if (selected && s.focused) {
    RECT focus = tab;
    focus.bottom = RowBottom(s);
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace

void PaintTabControl(HWND hwnd, HDC dc, const RECT& dirty, TabState& s) {
  EnsureLayout(hwnd, s);
  int saved = SaveDC(dc);
  SelectObject(dc, s.font != nullptr ? s.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  SetBkMode(dc, TRANSPARENT);
  // Only what was asked for is cleared: the pages shown inside are child windows with their own paint.
  FillRect(dc, &dirty, GetSysColorBrush(COLOR_BTNFACE));
  RECT page = PageRect(hwnd, s);
  DrawEdge(dc, &page, EDGE_RAISED, BF_RECT | BF_SOFT);
  int count = static_cast<int>(s.items.size());
  for (int i = 0; i < count; ++i) {
    if (i != s.selected) DrawTab(hwnd, dc, s, i, false);
  }
  if (s.selected >= 0 && s.selected < count) DrawTab(hwnd, dc, s, s.selected, true);
  RestoreDC(dc, saved);
}

}  // namespace tabcontrol
