/*
 * Draws one measured menu level from back to front: the menu face, the raised edge, then each item
 * in its rectangle. PaintItem picks the font and a single colour from the item's state and hands
 * that colour on to the text, the check mark and the arrow. It relies on the rectangles from the
 * layout code and changes neither the level nor its items.
 */
#include "library/menus/menu_paint.h"

#include <string>

#include "library/menus/menu_item.h"
#include "library/menus/menu_layout.h"

namespace {

using namespace menu_layout;

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void PaintSeparator(HDC dc, const RECT& r) {
  // With a separator height of 9 the line occupies the rows from top + 3 up to top + 5, the middle
  // of the rectangle.
  RECT line{r.left + 1, r.top + kSeparatorHeight / 2 - 1, r.right - 1, r.top + kSeparatorHeight / 2 + 1};
  DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
}

// A tick of three rows, 7 pixels wide, centred in the check column.
void PaintCheckMark(HDC dc, const RECT& r, COLORREF color) {
  const int x = r.left + (kCheckColumn - 7) / 2;
  const int y = (r.top + r.bottom) / 2 - 3;
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int row = 0; row < 3; ++row) {
    MoveToEx(dc, x, y + 2 + row, nullptr);
    LineTo(dc, x + 3, y + 5 + row);
    LineTo(dc, x + 8, y + row);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A small triangle pointing right, in the arrow column.
void PaintSubmenuArrow(HDC dc, const RECT& r, COLORREF color) {
  const int x = r.right - kArrowColumn / 2 - 2;
  const int y = (r.top + r.bottom) / 2;
  // Each column loses a pixel at both ends, so the four bars are 7, 5, 3 and 1 pixels high.
  for (int col = 0; col < 4; ++col) {
    RECT bar{x + col, y - 3 + col, x + col + 1, y + 4 - col};
    FillSolid(dc, bar, color);
  }
}

void PaintText(HDC dc, const TMenuItem* item, const RECT& r, COLORREF color) {
  SetTextColor(dc, color);
  // Caption and shortcut share this rectangle, one aligned left and the other right; the measured
  // width keeps them apart.
  RECT caption{r.left + kCheckColumn, r.top, r.right - kArrowColumn, r.bottom};
  DrawText(dc, item->Caption().c_str(), -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  const std::string shortcut = ShortCutToText(item->ShortCut());
  if (!shortcut.empty()) {
    DrawText(dc, shortcut.c_str(), -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  }
}

void PaintItem(HDC dc, const TMenuItem* item, const RECT& r, bool selected) {
  if (item->IsLine()) {
    PaintSeparator(dc, r);
    return;
  }
  if (selected) FillSolid(dc, r, GetSysColor(COLOR_HIGHLIGHT));
  // Only the bold font is created here and deleted below; the normal one is a stock object.
  HFONT bold = item->Default() ? MenuFont(true) : nullptr;
  HGDIOBJ oldFont = SelectObject(dc, bold != nullptr ? bold : MenuFont(false));
  SetBkMode(dc, TRANSPARENT);
  COLORREF color = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  // A disabled item under the highlight bar gets plain grey text; the embossed look is used only
  // on the menu face.
  if (!item->Enabled()) {
    if (selected) {
      color = GetSysColor(COLOR_GRAYTEXT);
    } else {
      // Embossed: a light copy one pixel down and right under the shadow-coloured text.
      RECT light = r;
      OffsetRect(&light, 1, 1);
      // The light copy goes first, so that the shadow-coloured text drawn afterwards covers it
      // where they overlap.
      PaintText(dc, item, light, GetSysColor(COLOR_3DHILIGHT));
      color = GetSysColor(COLOR_3DSHADOW);
    }
  }
  PaintText(dc, item, r, color);
  if (item->Checked()) PaintCheckMark(dc, r, color);
  if (OpensSubmenu(item)) PaintSubmenuArrow(dc, r, color);
  SelectObject(dc, oldFont);
  if (bold != nullptr) DeleteObject(bold);
}

}  // namespace

void PaintMenuLevel(HDC dc, const TMenuLevel& level) {
  RECT client{0, 0, level.client.cx, level.client.cy};
  // The whole client area is filled because the window skips background erasing. The brush belongs
  // to the system and must not be deleted.
  FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
  DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
  for (std::size_t i = 0; i < level.items.size() && i < level.rects.size(); ++i) {
    PaintItem(dc, level.items[i], level.rects[i], static_cast<int>(i) == level.selected);
  }
}
