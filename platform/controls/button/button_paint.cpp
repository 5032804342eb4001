// Drawing of the button kinds: push faces, check boxes and radio buttons with their captions, group
// boxes and owner-drawn buttons. Every paint draws the whole look for the current state.
#include <string>

#include "platform/controls/button/button.h"
#include "platform/controls/button/button_state.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "platform/gdi/sys_colors.h"

namespace button {
namespace {

// Sizes at the classic scale; those of the check box and its caption grow with the screen's, the
// edges stay lines.
constexpr int kCheckTextGap = 4;   // between the box and the caption
constexpr int kPushEdge = 2;       // the raised edge of a push face
constexpr int kPushTextInset = 2;  // between that edge and the caption
constexpr int kGroupCaptionIndent = 8;
constexpr int kGroupCaptionPad = 2;  // background kept clear each side of a group box caption

struct Look {
  DWORD style = 0;
  DWORD kind = 0;
  bool enabled = true;
  std::string text;
  RECT client;
};

Look LookOf(HWND hwnd) {
  Look look;
  look.style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  look.kind = look.style & BS_TYPEMASK;
  look.enabled = IsWindowEnabled(hwnd) != FALSE;
  look.text = GetWindowTextString(hwnd);
  GetClientRect(hwnd, &look.client);
  return look;
}

// Sets the colours a parent that does not care would get, then lets the parent choose.
HBRUSH AskParentForBrush(HWND hwnd, HDC dc, UINT msg) {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  HWND parent = GetParent(hwnd);
  LRESULT answer =
      parent != nullptr ? SendMessage(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)) : 0;
  HBRUSH brush = reinterpret_cast<HBRUSH>(answer);
  return brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

UINT HorizontalFormat(DWORD style, UINT fallback) {
  switch (style & BS_CENTER) {
    case BS_LEFT:
      return DT_LEFT;
    case BS_RIGHT:
      return DT_RIGHT;
    case BS_CENTER:
      return DT_CENTER;
    default:
      return fallback;
  }
}

UINT LineFormat(DWORD style) {
  return (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
}

// Where the caption goes inside `area`: measured at the area's width, then aligned both ways.
// Vertical placement is done here so that multi-line captions centre too.
RECT PlaceCaption(HDC dc, const Look& look, const RECT& area, UINT horizontal) {
  RECT measured = area;
  DrawText(dc, look.text.c_str(), -1, &measured, DT_CALCRECT | LineFormat(look.style) | horizontal);
  int width = measured.right - measured.left;
  int height = measured.bottom - measured.top;
  RECT placed = area;
  if (horizontal == DT_CENTER) {
    placed.left = area.left + (area.right - area.left - width) / 2;
  } else if (horizontal == DT_RIGHT) {
    placed.left = area.right - width;
  }
  placed.right = placed.left + width;
  switch (look.style & BS_VCENTER) {
    case BS_TOP:
      break;
    case BS_BOTTOM:
      placed.top = area.bottom - height;
      break;
    default:
      placed.top = area.top + (area.bottom - area.top - height) / 2;
      break;
  }
  placed.bottom = placed.top + height;
  return placed;
}

// Disabled captions are embossed: a highlight copy one pixel down-right under a shadow copy.
void DrawCaption(HDC dc, const Look& look, RECT rect, UINT horizontal) {
  UINT format = LineFormat(look.style) | horizontal | DT_NOCLIP;
  if (!look.enabled) {
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText(dc, look.text.c_str(), -1, &shifted, format);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  }
  DrawText(dc, look.text.c_str(), -1, &rect, format);
}

void PaintPushFace(HWND hwnd, HDC dc, const Look& look, const ButtonState& s, bool pushed, bool checked) {
  // The parent hears of the paint; the face keeps the scheme's colours whatever it answers.
  AskParentForBrush(hwnd, dc, WM_CTLCOLORBTN);
  RECT rc = look.client;
  if (look.kind == BS_DEFPUSHBUTTON) {
    FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&rc, -1, -1);
  }
  FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  UINT state = DFCS_BUTTONPUSH;
  if (pushed) state |= DFCS_PUSHED;
  if (checked) state |= DFCS_CHECKED;
  if (!look.enabled) state |= DFCS_INACTIVE;
  if (look.style & BS_FLAT) state |= DFCS_FLAT;
  RECT face = rc;
  DrawFrameControl(dc, &face, DFC_BUTTON, state);

  RECT area = rc;
  InflateRect(&area, -(kPushEdge + kPushTextInset), -(kPushEdge + kPushTextInset));
  if (pushed || checked) OffsetRect(&area, 1, 1);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);
  UINT horizontal = HorizontalFormat(look.style, DT_CENTER);
  DrawCaption(dc, look, PlaceCaption(dc, look, area, horizontal), horizontal);

  if (s.focused) {
    RECT focus = rc;
    InflateRect(&focus, -(kPushEdge + 1), -(kPushEdge + 1));
    DrawFocusRect(dc, &focus);
  }
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const Look& look, const ButtonState& s) {
  HBRUSH background = AskParentForBrush(hwnd, dc, WM_CTLCOLORSTATIC);
  FillRect(dc, &look.client, background);
  SetBkMode(dc, TRANSPARENT);

  // The box of a check box or radio button.
  const int checkSize = GetSystemMetrics(SM_CXMENUCHECK);
  const int gap = gdi::ScaledToScreen(kCheckTextGap);
  bool boxOnRight = (look.style & BS_LEFTTEXT) != 0;
  RECT box = look.client;
  if (boxOnRight) box.left = box.right - checkSize;
  box.right = box.left + checkSize;
  switch (look.style & BS_VCENTER) {
    case BS_TOP:
      break;
    case BS_BOTTOM:
      box.top = look.client.bottom - checkSize;
      break;
    default:
      box.top = look.client.top + (look.client.bottom - look.client.top - checkSize) / 2;
      break;
  }
  box.bottom = box.top + checkSize;

  UINT state = IsRadioKind(look.kind) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (s.check == BST_CHECKED) state |= DFCS_CHECKED;
  if (s.check == BST_INDETERMINATE) state |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (s.pushed) state |= DFCS_PUSHED;
  if (!look.enabled) state |= DFCS_INACTIVE;
  if (look.style & BS_FLAT) state |= DFCS_FLAT;
  DrawFrameControl(dc, &box, DFC_BUTTON, state);

  RECT area = look.client;
  if (boxOnRight) {
    area.right -= checkSize + gap;
  } else {
    area.left += checkSize + gap;
  }
  UINT horizontal = HorizontalFormat(look.style, DT_LEFT);
  RECT caption = PlaceCaption(dc, look, area, horizontal);
  DrawCaption(dc, look, caption, horizontal);

  if (s.focused) {
    RECT focus = caption;
    if (look.text.empty()) focus = area;
    InflateRect(&focus, 1, 1);
    IntersectRect(&focus, &focus, &look.client);
    DrawFocusRect(dc, &focus);
  }
}

// Only the caption strip is filled: the inside belongs to the controls the box surrounds.
void PaintGroupBox(HWND hwnd, HDC dc, const Look& look) {
  HBRUSH background = AskParentForBrush(hwnd, dc, WM_CTLCOLORSTATIC);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  RECT strip = look.client;
  strip.bottom = strip.top + tm.tmHeight;
  FillRect(dc, &strip, background);

  RECT frame = look.client;
  frame.top += tm.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (look.text.empty()) return;

  RECT area = look.client;
  InflateRect(&area, -gdi::ScaledToScreen(kGroupCaptionIndent), 0);
  area.bottom = area.top + tm.tmHeight;
  UINT horizontal = HorizontalFormat(look.style, DT_LEFT);
  Look singleLine = look;
  singleLine.style = (look.style & ~(BS_MULTILINE | BS_VCENTER)) | BS_TOP;
  RECT caption = PlaceCaption(dc, singleLine, area, horizontal);
  RECT clear = caption;
  InflateRect(&clear, gdi::ScaledToScreen(kGroupCaptionPad), 0);
  FillRect(dc, &clear, background);
  SetBkMode(dc, TRANSPARENT);
  DrawCaption(dc, singleLine, caption, horizontal);
}

void PaintOwnerDrawn(HWND hwnd, HDC dc, const Look& look, const ButtonState& s) {
  FillRect(dc, &look.client, AskParentForBrush(hwnd, dc, WM_CTLCOLORBTN));
  HWND parent = GetParent(hwnd);
  if (parent == nullptr) return;
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) | (look.enabled ? 0 : ODS_DISABLED);
  item.hwndItem = hwnd;
  item.hDC = dc;
  item.rcItem = look.client;
  SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void PaintButton(HWND hwnd, HDC dc, const ButtonState& state) {
  Look look = LookOf(hwnd);
  int saved = SaveDC(dc);
  SelectObject(dc, state.font != nullptr ? state.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  bool pushLike = (look.style & BS_PUSHLIKE) != 0;
  if (IsPushKind(look.kind)) {
    PaintPushFace(hwnd, dc, look, state, state.pushed, false);
  } else if ((IsCheckKind(look.kind) || IsRadioKind(look.kind)) && pushLike) {
    PaintPushFace(hwnd, dc, look, state, state.pushed, state.check != BST_UNCHECKED);
  } else if (IsCheckKind(look.kind) || IsRadioKind(look.kind)) {
    PaintCheckOrRadio(hwnd, dc, look, state);
  } else if (look.kind == BS_GROUPBOX) {
    PaintGroupBox(hwnd, dc, look);
  } else if (look.kind == BS_OWNERDRAW) {
    PaintOwnerDrawn(hwnd, dc, look, state);
  } else {
    // Kinds this control does not know draw as push buttons rather than leave garbage behind.
    PaintPushFace(hwnd, dc, look, state, state.pushed, false);
  }
  RestoreDC(dc, saved);
}

}  // namespace button
