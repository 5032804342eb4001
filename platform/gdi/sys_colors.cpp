// The classic colour scheme and its shared brushes, which follow SetSysColors.
#include "platform/gdi/sys_colors.h"

#include <array>

#include "platform/api/win_constants.h"
#include "platform/gdi/gdi_objects.h"

namespace gdi {

namespace {

// Colours and brushes run in parallel under the same index, and whoever changes one must change
// the other. A colour the constructor does not set stays 0, which is black.
struct Scheme {
  std::array<COLORREF, COLOR_COUNT> colors{};
  // The brushes are held by value in the one static scheme, so their addresses serve as handles
  // that stay the same when colours change.
  std::array<BrushImpl, COLOR_COUNT> brushes;

  Scheme() {
    auto set = [&](int i, int r, int g, int b) { colors[i] = RGB(r, g, b); };
    set(COLOR_SCROLLBAR, 192, 192, 192);
    set(COLOR_BACKGROUND, 0, 128, 128);
    set(COLOR_ACTIVECAPTION, 0, 0, 128);
    set(COLOR_INACTIVECAPTION, 128, 128, 128);
    set(COLOR_MENU, 192, 192, 192);
    set(COLOR_WINDOW, 255, 255, 255);
    set(COLOR_WINDOWFRAME, 0, 0, 0);
    set(COLOR_MENUTEXT, 0, 0, 0);
    set(COLOR_WINDOWTEXT, 0, 0, 0);
    set(COLOR_CAPTIONTEXT, 255, 255, 255);
    set(COLOR_ACTIVEBORDER, 192, 192, 192);
    set(COLOR_INACTIVEBORDER, 192, 192, 192);
    set(COLOR_APPWORKSPACE, 128, 128, 128);
    set(COLOR_HIGHLIGHT, 0, 0, 128);
    set(COLOR_HIGHLIGHTTEXT, 255, 255, 255);
    set(COLOR_BTNFACE, 192, 192, 192);
    set(COLOR_BTNSHADOW, 128, 128, 128);
    set(COLOR_GRAYTEXT, 128, 128, 128);
    set(COLOR_BTNTEXT, 0, 0, 0);
    set(COLOR_INACTIVECAPTIONTEXT, 192, 192, 192);
    set(COLOR_BTNHIGHLIGHT, 255, 255, 255);
    set(COLOR_3DDKSHADOW, 0, 0, 0);
    set(COLOR_3DLIGHT, 223, 223, 223);
    set(COLOR_INFOTEXT, 0, 0, 0);
    set(COLOR_INFOBK, 255, 255, 225);
    set(COLOR_HOTLIGHT, 0, 0, 255);
    set(COLOR_GRADIENTACTIVECAPTION, 16, 132, 208);
    set(COLOR_GRADIENTINACTIVECAPTION, 181, 181, 181);
    set(29, 0, 0, 128);      // menu highlight
    set(30, 192, 192, 192);  // menu bar
    // This must follow the colour settings above, since each brush copies its colour here.
    for (int i = 0; i < COLOR_COUNT; ++i) {
      brushes[i].color = colors[i];
      // The brushes are array elements, not separate heap objects, so they must never be deleted
      // through their handles.
      ObjectBook::MakePermanent(&brushes[i]);
    }
  }
};

Scheme& TheScheme() {
  static Scheme scheme;
  return scheme;
}

bool ValidIndex(int index) {
  return index >= 0 && index < COLOR_COUNT;
}

}  // namespace

}  // namespace gdi

COLORREF GetSysColor(int index) {
  // A bad index gives 0, the same value as black, so the result alone does not tell them apart.
  return gdi::ValidIndex(index) ? gdi::TheScheme().colors[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
  return gdi::ValidIndex(index) ? &gdi::TheScheme().brushes[index] : nullptr;
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors) {
  // A count of 0 succeeds even with null arrays, as nothing is read from them.
  if (count < 0 || (count > 0 && (!indices || !colors))) return FALSE;
  // All indices are checked before any colour is written, so indices {5, -1} fail without changing
  // entry 5.
  for (int i = 0; i < count; ++i) {
    if (!gdi::ValidIndex(indices[i])) return FALSE;
  }
  auto& scheme = gdi::TheScheme();
  for (int i = 0; i < count; ++i) {
    // Only the low three bytes, red, green and blue, are kept: 0x02FF8040 is stored as 0x00FF8040.
    // When an index appears twice, the later colour wins.
    scheme.colors[indices[i]] = colors[i] & 0xFFFFFF;
    scheme.brushes[indices[i]].color = colors[i] & 0xFFFFFF;
  }
  return TRUE;
}
