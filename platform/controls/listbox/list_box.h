// The system list box: window class "ListBox", its styles, messages, answers and notifications.
// Item text travels as UTF-8; comparisons ignore case through the platform's collation.
#pragma once

#include "platform/api/win_types.h"

// List box styles
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;  // drawn as fixed: one height for all items
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NODATA = 0x2000;
inline constexpr DWORD LBS_NOSEL = 0x4000;
inline constexpr DWORD LBS_STANDARD = 0x00A00003;  // LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER

// List box messages
inline constexpr UINT LB_ADDSTRING = 0x0180;       // lParam: const char* (owner-drawn without strings: the data)
inline constexpr UINT LB_INSERTSTRING = 0x0181;    // wParam: index (-1: at the end)
inline constexpr UINT LB_DELETESTRING = 0x0182;    // returns the count left
inline constexpr UINT LB_SELITEMRANGEEX = 0x0183;  // wParam: first, lParam: last (first > last: deselects)
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;     // wParam: select, lParam: index (-1: all)
inline constexpr UINT LB_SETCURSEL = 0x0186;  // wParam: index (-1: none)
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;     // wParam: index, lParam: char* big enough (LB_GETTEXTLEN + 1)
inline constexpr UINT LB_GETTEXTLEN = 0x018A;  // in bytes of UTF-8
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_SELECTSTRING = 0x018C;  // wParam: start after, lParam: prefix
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;  // wParam: start after (-1: from the top), lParam: prefix
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;  // wParam: room, lParam: int*
inline constexpr UINT LB_SETTABSTOPS = 0x0192;  // wParam: count, lParam: const int* (dialog units)
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;  // wParam: index, lParam: RECT*
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;   // wParam: index (-1: all), lParam: data
inline constexpr UINT LB_SELITEMRANGE = 0x019B;  // wParam: select, lParam: MAKELPARAM(first, last)
inline constexpr UINT LB_SETANCHORINDEX = 0x019C;
inline constexpr UINT LB_GETANCHORINDEX = 0x019D;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;  // wParam: index, lParam: TRUE for partly visible enough
inline constexpr UINT LB_GETCARETINDEX = 0x019F;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;  // lParam: height, 1..255
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
inline constexpr UINT LB_SETCOUNT = 0x01A7;       // LBS_NODATA only
inline constexpr UINT LB_INITSTORAGE = 0x01A8;    // wParam: items, lParam: bytes of text
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;  // lParam: client point; LOWORD item, HIWORD 1 outside

// Answers
inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

// Notification codes, sent to the parent as WM_COMMAND(MAKEWPARAM(id, code), hwnd).
// LBN_SETFOCUS and LBN_KILLFOCUS always; the others only with LBS_NOTIFY.
inline constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// Registers the window class "ListBox" (once; later calls do nothing).
void RegisterListBoxClass();
