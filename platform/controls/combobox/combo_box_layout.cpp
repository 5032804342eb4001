/*
 * Derives the rectangles from the current client or window size, so nothing is cached: the button
 * is placed first, the face takes the space to its left, and the edit is centred in the face.
 * Window height goes the other way, from fieldHeight outward.
 */
#include "platform/controls/combobox/combo_box_layout.h"

#include <algorithm>

#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"

namespace combobox {

RECT ButtonRect(const ComboBoxState& s) {
  RECT client{};
  GetClientRect(s.hwnd, &client);
  // The max calls keep left from passing right in a tiny window. With a client 100 wide and a 17
  // pixel scroll bar, the button runs from 81 to 98.
  int right = std::max(client.left + kEdge, client.right - kEdge);
  int left = std::max(client.left + kEdge, right - GetSystemMetrics(SM_CXVSCROLL));
  return RECT{left, client.top + kEdge, right, std::max(client.top + kEdge, client.bottom - kEdge)};
}

RECT FaceRect(const ComboBoxState& s) {
  RECT client{};
  GetClientRect(s.hwnd, &client);
  RECT button = ButtonRect(s);
  return RECT{client.left + kEdge, client.top + kEdge, button.left, button.bottom};
}

RECT EditRect(const ComboBoxState& s) {
  RECT face = FaceRect(s);
  // Two pixels more than the font, unless the face is lower. A 20 high face and a 13 high font
  // give 15, starting 2 below the face's top.
  int height = std::min<int>(face.bottom - face.top, FontHeight(s.hwnd, s.font) + 2);
  int top = face.top + (face.bottom - face.top - height) / 2;
  return RECT{face.left + 1, top, std::max(face.left + 1, face.right - 1), top + height};
}

int FontHeight(HWND hwnd, HFONT font) {
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return 13;
  HGDIOBJ old = SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm;
  int height = GetTextMetrics(dc, &tm) != FALSE ? tm.tmHeight : 13;
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return height;
}

int WindowHeightFor(const ComboBoxState& s) {
  RECT window{};
  RECT client{};
  GetWindowRect(s.hwnd, &window);
  GetClientRect(s.hwnd, &client);
  int frame = (window.bottom - window.top) - (client.bottom - client.top);
  // A field of 15 needs 15 + 4 + 2 = 21 pixels of client height, plus the window's own frame.
  return s.fieldHeight + 2 * kEdge + 2 + frame;
}

void FitWindowHeight(ComboBoxState& s) {
  RECT window{};
  GetWindowRect(s.hwnd, &window);
  int height = WindowHeightFor(s);
  if (window.bottom - window.top == height) return;
  SetWindowPos(s.hwnd, nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceEdit(const ComboBoxState& s) {
  if (s.edit == nullptr) return;
  RECT r = EditRect(s);
  MoveWindow(s.edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

RECT DropRect(const ComboBoxState& s) {
  RECT combo{};
  GetWindowRect(s.hwnd, &combo);
  int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
  // An empty list still gets one row.
  int rows = std::clamp(count, 1, std::max(1, s.minVisible));
  int itemHeight = static_cast<int>(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0));
  int border = 2 * GetSystemMetrics(SM_CYBORDER);
  int height = rows * itemHeight + border;
  int screen = GetSystemMetrics(SM_CYSCREEN);
  int roomBelow = screen - combo.bottom;
  int roomAbove = combo.top;
  int top = combo.bottom;
  // The list goes above only if it does not fit below and there is more room above. Rows of 16, a
  // border of 2 and 300 pixels above give (300 - 2) / 16 = 18 rows, 290 high.
  if (height > roomBelow && roomAbove > roomBelow) {
    // Above, with as many whole rows as fit there.
    if (height > roomAbove) height = std::max(1, (roomAbove - border) / std::max(1, itemHeight)) * itemHeight + border;
    top = combo.top - height;
  } else if (height > roomBelow) {
    height = std::max(1, (roomBelow - border) / std::max(1, itemHeight)) * itemHeight + border;
  }
  return RECT{combo.left, top, combo.right, top + height};
}

}  // namespace combobox
