// The calls of the windowing core: classes, windows, messages, timers, hooks, input state,
// painting, metrics, colours, message box, clipboard. All run on the one GUI thread.
#pragma once

#include <string>

#include "platform/api/win_constants.h"
#include "platform/api/win_messages.h"
#include "platform/api/win_types.h"

// The members default to zero or null, so a caller sets only what it needs. The strings are plain
// pointers, which the struct does not own.
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  // The + 1 keeps COLOR_SCROLLBAR, which is 0, apart from a null brush: COLOR_SCROLLBAR is passed
  // as 1 and COLOR_WINDOW as 6.
  HBRUSH hbrBackground = nullptr;  // a brush, or (HBRUSH)(COLOR_xxx + 1)
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

// Carries scroll bar values in both directions; fMask, made of SIF_ bits, selects the members that
// take part. It starts as 0, which selects none, so set it before a call.
struct SCROLLINFO {
  // Preset here; clearing the struct with memset would lose the size.
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  // Unsigned, unlike its neighbours. Cast it before subtracting: with nMax 5 and nPage 10, nMax -
  // nPage wraps to 4294967291 instead of giving -5.
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// Window classes
WORD RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out);
// `size` is that of the whole buffer, including room for the terminating zero.
int GetClassName(HWND hwnd, char* buffer, int size);
std::string GetClassNameOf(HWND hwnd);  // the platform's convenience form
DWORD GetClassLong(HWND hwnd, int index);
LONG_PTR GetClassLongPtr(HWND hwnd, int index);  // also the handles: GCLP_HBRBACKGROUND, GCLP_HCURSOR
// Negative indexes name fields of the class itself, which keeps them apart from offsets into its
// extra bytes, counted from 0.
inline constexpr int GCL_STYLE = -26;
inline constexpr int GCLP_HBRBACKGROUND = -10;
inline constexpr int GCLP_HCURSOR = -12;

// Windows
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, void* menuOrId, HINSTANCE instance, void* param);
// The smallest int, so it cannot be confused with a sensible coordinate. Replace it before
// calculating with it, since negating it or subtracting from it overflows.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a top-level window
HWND SetParent(HWND hwnd, HWND newParent);
// Takes a single GA_ value, not a combination: GA_PARENT | GA_ROOT would be 3, which is
// GA_ROOTOWNER.
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// Use this form for window procedures, handles and user data. They are as wide as a pointer and
// may not fit the LONG of GetWindowLong.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
// The pointer carries neither type nor size, so whoever sets it must know what it points to and
// free it.
BOOL SetProp(HWND hwnd, const char* name, void* data);
void* GetProp(HWND hwnd, const char* name);
void* RemoveProp(HWND hwnd, const char* name);
BOOL SetWindowText(HWND hwnd, const char* text);
// The length from GetWindowTextLength leaves out the terminating zero, so a text of 5 bytes needs
// a buffer of 6.
int GetWindowText(HWND hwnd, char* buffer, int size);
int GetWindowTextLength(HWND hwnd);  // in bytes of UTF-8
std::string GetWindowTextString(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect);  // client coordinates: left = top = 0
BOOL ClientToScreen(HWND hwnd, POINT* pt);
BOOL ScreenToClient(HWND hwnd, POINT* pt);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// Takes screen coordinates, whereas ChildWindowFromPoint takes client coordinates of the parent;
// ScreenToClient converts between them.
HWND WindowFromPoint(POINT screenPt);
HWND ChildWindowFromPoint(HWND parent, POINT clientPt);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
// The callback returns FALSE to stop the enumeration; lParam is handed through to it.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam);
// Works in place: the wanted client rectangle goes in and the window rectangle around it comes
// out.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Window procedures
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Lets a replacement procedure pass messages on to the one it replaced, as returned by
// SetWindowLongPtr.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Messages
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns without waiting for the message to be handled, so its parameters must not point to the
// sender's local variables.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);  // FALSE on WM_QUIT
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Belongs before DispatchMessage in the message loop, so that the character message follows its
// key message.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL WaitMessage();
DWORD GetMessageTime();
DWORD GetMessagePos();
BOOL InSendMessage();
// TRUE means the message has been dealt with and must not be translated or dispatched again.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// Timers
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
// Needs the same window and id the timer was set with.
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Hooks
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hook);

// Focus, activation, capture
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Keyboard and mouse state
short GetKeyState(int vk);       // as of the message being processed: bit 15 down, bit 0 toggled
// Bit 15 is the sign bit of a short, so a key that is down gives a negative value.
short GetAsyncKeyState(int vk);  // now
BOOL GetCursorPos(POINT* pt);
BOOL SetCursorPos(int x, int y);
HCURSOR LoadCursor(HINSTANCE instance, HCURSOR name);  // name: MAKEINTCURSOR(IDC_...)
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
UINT GetDoubleClickTime();

// Caret: one per thread, owned by a window.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* pt);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT ms);

// Painting
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // rect null: the whole client area
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// A null region validates the whole client area. Children are left alone.
BOOL ValidateRgn(HWND hwnd, HRGN region);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
// Closes a BeginPaint and takes the same PAINTSTRUCT.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);        // null: a screen context that measures text and draws nothing visible
HDC GetWindowDC(HWND hwnd);  // includes the non-client border
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
// Every context from GetDC, GetWindowDC or GetDCEx is to be given back with this call.
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);
inline constexpr DWORD DCX_WINDOW = 0x00000001;
inline constexpr DWORD DCX_CACHE = 0x00000002;
inline constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
inline constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
inline constexpr DWORD DCX_PARENTCLIP = 0x00000020;
// This bit and DCX_INTERSECTRGN say how GetDCEx applies its `clip` region: taken out of the
// visible area, or limiting it.
inline constexpr DWORD DCX_EXCLUDERGN = 0x00000040;
inline constexpr DWORD DCX_INTERSECTRGN = 0x00000080;

// Window scroll bars (WS_VSCROLL, WS_HSCROLL) and scroll bar controls (SB_CTL).
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
// A value of its own, not a combination of bits: SB_HORZ | SB_VERT would be 1, which is SB_VERT.
inline constexpr int SB_BOTH = 3;
inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
// Comes to 0x0017. SIF_DISABLENOSCROLL is left out because it asks for a behaviour and selects no
// member; add it separately.
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
// Scroll codes: LOWORD of the wParam of WM_VSCROLL / WM_HSCROLL
inline constexpr WORD SB_LINEUP = 0;
// Vertical and horizontal codes share their values, so one handler can serve both bars, but a
// switch cannot list both names as cases.
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;  // HIWORD: the position the thumb was released at
// HIWORD holds 16 bits only: position 70000 arrives as 4464. For larger ranges, read nTrackPos
// through GetScrollInfo.
inline constexpr WORD SB_THUMBTRACK = 5;     // HIWORD: the position the thumb is dragged to
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
// Zero, so it cannot be tested with &; compare the whole value.
inline constexpr UINT ESB_ENABLE_BOTH = 0x0000;
inline constexpr UINT ESB_DISABLE_LTUP = 0x0001;
inline constexpr UINT ESB_DISABLE_RTDN = 0x0002;
inline constexpr UINT ESB_DISABLE_BOTH = 0x0003;

// System metrics (the colour scheme lives with the drawing layer: platform/gdi/sys_colors.h)
int GetSystemMetrics(int index);

// System parameters. SPI_GETFONTSMOOTHING: *(BOOL*)param := whether text of the default quality
// is smooth; SPI_SETFONTSMOOTHING: uiParam TRUE smooth, FALSE crisp black-and-white text, every
// window repainted. Starts as KAVRO_FONT_SMOOTHING says (on or off; on when unset).
inline constexpr UINT SPI_GETFONTSMOOTHING = 0x004A;
inline constexpr UINT SPI_SETFONTSMOOTHING = 0x004B;
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* param, UINT winIni);

// Sound, clipboard, thread (the message box sits above the controls: platform/dialogs/message_box.h)
BOOL MessageBeep(UINT type);
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
std::string GetClipboardText();
BOOL SetClipboardText(const std::string& text);
BOOL IsClipboardTextAvailable();
DWORD GetCurrentThreadId();
DWORD GetTickCount();
void Sleep(DWORD ms);

// Rectangles and points
BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL IsRectEmpty(const RECT* r);
BOOL EqualRect(const RECT* a, const RECT* b);
// The right and bottom edges lie outside: in {0, 0, 10, 10} the point (9, 9) is inside and (10,
// 10) is not.
BOOL PtInRect(const RECT* r, POINT pt);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);
