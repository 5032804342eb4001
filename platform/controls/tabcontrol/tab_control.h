// The system tab control: window class "SysTabControl32", a single row of tabs along the top over a
// page with a raised border. Its styles, messages, item records and notifications.
#pragma once

#include "platform/api/win_messages.h"
#include "platform/api/win_types.h"

inline constexpr char WC_TABCONTROL[] = "SysTabControl32";

// Styles. TCS_MULTILINE is accepted and drawn as a single row (tabs that do not fit are clipped).
inline constexpr DWORD TCS_TABS = 0x0000;
inline constexpr DWORD TCS_SINGLELINE = 0x0000;
inline constexpr DWORD TCS_MULTILINE = 0x0200;
inline constexpr DWORD TCS_FOCUSONBUTTONDOWN = 0x1000;
inline constexpr DWORD TCS_FOCUSNEVER = 0x8000;

// Messages
inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;  // wParam index, lParam RECT*
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;  // no notifications; returns the previous or -1
inline constexpr UINT TCM_HITTEST = TCM_FIRST + 13;    // lParam TCHITTESTINFO*; returns the index or -1
// wParam TRUE: a display rectangle grows to the window rectangle that holds it; FALSE: a window
// rectangle shrinks to its display rectangle, the page inside the border.
inline constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
inline constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
inline constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;  // selects, with notifications
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 60;      // wParam index, lParam TCITEM*
inline constexpr UINT TCM_SETITEM = TCM_FIRST + 61;      // wParam index, lParam const TCITEM*
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 62;   // wParam index, lParam const TCITEM*; returns the index or -1

// TCITEM.mask
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_PARAM = 0x0008;

// pszText is UTF-8. Setting copies it; getting fills up to cchTextMax bytes, always ending with a
// zero and never splitting a character. Tabs carry no images: dwState, dwStateMask and iImage are unused.
struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  char* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

inline constexpr UINT TCHT_NOWHERE = 0x0001;
inline constexpr UINT TCHT_ONITEMICON = 0x0002;
inline constexpr UINT TCHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;

struct TCHITTESTINFO {
  POINT pt;  // client coordinates
  UINT flags = 0;
};

// Notifications, sent to the parent as WM_NOTIFY(id, NMHDR*).
inline constexpr UINT NM_FIRST = 0U - 0U;
inline constexpr UINT NM_CLICK = NM_FIRST - 2U;
inline constexpr UINT TCN_FIRST = 0U - 550U;
inline constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
inline constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;  // a non-zero answer keeps the selection

// Registers the window class "SysTabControl32" (once; later calls do nothing).
void RegisterTabControlClass();

// The display rectangle that TCM_ADJUSTRECT (wParam FALSE) gives for a tab control whose window
// rectangle is `window` and whose font is `font` (null: the system font), for a caller that has no
// window yet; never narrower or lower than empty.
RECT TabControlDisplayRect(HFONT font, RECT window);
