/*
 * Decides which sub-items of a menu item are shown and where each one sits. Measure turns a
 * level's items into one rectangle per item plus the client size, and ItemAt reads those
 * rectangles back to turn a point into an index. The rectangles run parallel to the items, so a
 * level whose items change has to be measured again before it is painted or hit-tested.
 */
#include "library/menus/menu_layout.h"

#include <algorithm>
#include <string>

#include "library/menus/menu_item.h"

std::vector<TMenuItem*> VisibleItems(const TMenuItem* parent) {
  std::vector<TMenuItem*> result;
  for (int i = 0; i < parent->Count(); ++i) {
    if (parent->Items(i)->Visible()) result.push_back(parent->Items(i));
  }
  return result;
}

// An item whose sub-items are all hidden counts as a plain choice, so a level is not opened for an
// empty list.
bool OpensSubmenu(const TMenuItem* item) {
  if (item->IsLine()) return false;
  for (int i = 0; i < item->Count(); ++i) {
    if (item->Items(i)->Visible()) return true;
  }
  return false;
}

namespace menu_layout {
namespace {

// DT_CALCRECT draws nothing and only grows the rectangle to fit the text.
SIZE TextSize(HDC dc, const std::string& text) {
  RECT r{0, 0, 0, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

HFONT MenuFont(bool bold) {
  auto* font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (!bold) return font;
  LOGFONT lf;
  GetObject(font, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  return CreateFontIndirect(&lf);
}

void Measure(TMenuLevel& level) {
  HDC dc = GetDC(nullptr);
  HFONT bold = MenuFont(true);
  HGDIOBJ oldFont = SelectObject(dc, MenuFont(false));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  const int itemHeight = tm.tmHeight + kItemPadding;
  int captionWidth = 0;
  int shortcutWidth = 0;
  for (const TMenuItem* item : level.items) {
    if (item->IsLine()) continue;
    SelectObject(dc, item->Default() ? bold : MenuFont(false));
    captionWidth = std::max(captionWidth, static_cast<int>(TextSize(dc, item->Caption()).cx));
    const std::string shortcut = ShortCutToText(item->ShortCut());
    if (!shortcut.empty()) shortcutWidth = std::max(shortcutWidth, static_cast<int>(TextSize(dc, shortcut).cx));
  }
  // The bold font has to be out of the device context before it can be deleted.
  SelectObject(dc, oldFont);
  DeleteObject(bold);
  ReleaseDC(nullptr, dc);

  // With a widest caption of 60 and a widest shortcut of 40 this gives 18 + 60 + 14 + 40 + 16 =
  // 148; without shortcuts the gap goes too, leaving 94.
  const int width = kCheckColumn + captionWidth + (shortcutWidth > 0 ? kShortcutGap + shortcutWidth : 0) + kArrowColumn;
  level.rects.clear();
  int y = kEdge;
  for (const TMenuItem* item : level.items) {
    const int height = item->IsLine() ? kSeparatorHeight : itemHeight;
    level.rects.push_back(RECT{kEdge, y, kEdge + width, y + height});
    y += height;
  }
  level.client = SIZE{width + 2 * kEdge, y + kEdge};
}

// PtInRect leaves out the right and bottom edges, so a point between two touching items matches
// just the lower one.
int ItemAt(const TMenuLevel& level, POINT client) {
  for (std::size_t i = 0; i < level.rects.size(); ++i) {
    if (PtInRect(&level.rects[i], client)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace menu_layout
