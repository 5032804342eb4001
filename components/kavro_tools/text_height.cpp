/*
 * Measures one letter on a borrowed screen context, putting the old font back before releasing it.
 */
#include "components/kavro_tools/text_height.h"

int GetTextHeight(HFONT Font) {
  HDC dc = GetDC(nullptr);
  if (!dc) return 0;
  HGDIOBJ old = SelectObject(dc, Font);
  SIZE size{0, 0};
  const BOOL measured = GetTextExtentPoint32(dc, "W", 1, &size);
  if (old) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return measured ? size.cy : 0;
}
