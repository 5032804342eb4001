/*
 * Draws the combo from its state in one pass: edge and button, then the face background, then, for
 * a drop-down list, the selected item as text or through the parent. An edit combo stops at the
 * background, since its child window draws the text. The parent is asked for colours and owner
 * drawing on the way, so the window may be gone after either call.
 */
#include "platform/controls/combobox/combo_box_paint.h"

#include <string>

#include "platform/controls/combobox/combo_box_layout.h"
#include "platform/controls/combobox/combo_box_selection.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace combobox {
namespace {

constexpr int kTextMargin = 2;

HBRUSH FaceBrush(const ComboBoxState& s, HDC dc, bool enabled) {
  SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  HWND parent = GetParent(s.hwnd);
  LRESULT answer = 0;
  if (parent != nullptr) {
    // Sent after the default colours are set, so the parent can override them in the DC. A
    // disabled combo asks as a static control; a zero answer means the system brush is used.
    answer = SendMessage(parent, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(s.hwnd));
  }
  if (answer != 0) return reinterpret_cast<HBRUSH>(answer);
  return GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
}

void DrawOwnerFace(const ComboBoxState& s, HDC dc, const RECT& field, bool enabled) {
  HWND parent = GetParent(s.hwnd);
  if (parent == nullptr) return;
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_COMBOBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  // With nothing selected, -1 becomes 0xFFFFFFFF here, and no item data is fetched.
  dis.itemID = static_cast<UINT>(s.selected);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = ODS_COMBOBOXEDIT;
  if (s.hasFocus) dis.itemState |= ODS_SELECTED | ODS_FOCUS;
  if (!enabled) dis.itemState |= ODS_DISABLED;
  dis.hwndItem = s.hwnd;
  dis.hDC = dc;
  dis.rcItem = field;
  if (s.selected >= 0) {
    dis.itemData = static_cast<UINT_PTR>(SendMessage(s.list, LB_GETITEMDATA, static_cast<WPARAM>(s.selected), 0));
  }
  // Clipping keeps the parent's drawing inside the field, and RestoreDC undoes that clip and
  // whatever the parent selected or set in the DC.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, field.left, field.top, field.right, field.bottom);
  SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  RestoreDC(dc, saved);
}

void DrawTextFace(const ComboBoxState& s, HDC dc, const RECT& field) {
  if (s.hasFocus) {
    FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  std::string text = s.selected >= 0 ? ItemText(s, s.selected) : std::string();
  RECT textRect = field;
  textRect.left += kTextMargin;
  // Transparent, so the text does not paint its own background over the highlight.
  int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetBkMode(dc, oldMode);
  if (s.hasFocus) DrawFocusRect(dc, &field);
}

}  // namespace

void PaintComboBox(ComboBoxState& s, HDC dc) {
  HWND hwnd = s.hwnd;
  RECT client{};
  GetClientRect(hwnd, &client);
  bool enabled = IsWindowEnabled(hwnd) != FALSE;
  HGDIOBJ oldFont = SelectObject(dc, s.font != nullptr ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT));

  RECT edge = client;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  RECT button = ButtonRect(s);
  UINT state = DFCS_SCROLLCOMBOBOX;
  if (s.buttonPushed) state |= DFCS_PUSHED | DFCS_FLAT;
  if (!enabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &button, DFC_SCROLL, state);

  RECT face = FaceRect(s);
  HBRUSH brush = FaceBrush(s, dc, enabled);
  // Tested on the copied handle, because `s` belongs to the window and goes with it.
  if (IsWindow(hwnd) == FALSE) return;
  FillRect(dc, &face, brush);
  if (IsDropDownList(s)) {
    RECT field = face;
    // Leaves a one pixel rim of the face brush around the field.
    InflateRect(&field, -1, -1);
    if (IsOwnerDrawn(s)) {
      DrawOwnerFace(s, dc, field, enabled);
      if (IsWindow(hwnd) == FALSE) return;
    } else {
      DrawTextFace(s, dc, field);
    }
  }
  SelectObject(dc, oldFont);
}

}  // namespace combobox
