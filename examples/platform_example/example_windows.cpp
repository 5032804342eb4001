// Sketch: "ExampleMain" (captioned) holds a gallery painted in its own client area, a bordered
// panel with text in two fonts (WS_BORDER) and a typing pad (WS_EX_CLIENTEDGE) with a caret.
// "ExamplePopup" is a topmost popup list that answers MA_NOACTIVATE, so clicks in it leave the
// activation and the focus in the main window.
#include "examples/platform_example/example_windows.h"

#include <cstdio>
#include <string>

#include "examples/platform_example/controls_window.h"
#include "platform/platform.h"
#include "platform/text/utf8.h"

namespace example {
namespace {

// State shared by the window procedures. The handles stay null until the creating call returns,
// and messages arrive before that, so the procedures test them first.
bool g_log = false;
HWND g_pad = nullptr;
HWND g_popup = nullptr;
HWND g_controls = nullptr;
std::string g_padText;
// A row of the popup counted from 0; -1 matches no row, so nothing is highlighted at first.
int g_popupChoice = -1;

void Log(const std::string& line) {
  if (!g_log) return;
  std::printf("%s\n", line.c_str());
  // Flushed per line so that a program reading through a pipe sees each event as it happens.
  std::fflush(stdout);
}

// "at NAME x y w h": the client area on the screen, for tests that drive the example from outside.
void LogGeometry(const char* name, HWND hwnd) {
  if (!hwnd) return;
  RECT r;
  GetClientRect(hwnd, &r);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  Log(std::string("at ") + name + " " + std::to_string(origin.x) + " " + std::to_string(origin.y) + " " +
      std::to_string(r.right) + " " + std::to_string(r.bottom));
}

HFONT UiFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Used in the popup's click log, where "pad" shows that the click left the focus alone.
std::string FocusName() {
  HWND f = GetFocus();
  if (!f) return "none";
  if (f == g_pad) return "pad";
  if (f == g_popup) return "popup";
  return "other";
}

void DrawGallery(HDC dc) {
  SelectObject(dc, UiFont());
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 12, 8, "Frame controls", -1);
  struct Cell {
    UINT type;
    UINT state;
  };
  const Cell cells[] = {
      {DFC_BUTTON, DFCS_BUTTONPUSH},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT},
      {DFC_BUTTON, DFCS_BUTTONCHECK},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE},
      {DFC_BUTTON, DFCS_BUTTONRADIO},
      {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
      {DFC_SCROLL, DFCS_SCROLLUP},
      {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED},
      {DFC_SCROLL, DFCS_SCROLLLEFT},
      {DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_INACTIVE},
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX},
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_PUSHED},
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_FLAT},
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_INACTIVE},
  };
  int x = 12;
  for (const Cell& c : cells) {
    RECT r{x, 28, x + 17, 28 + 17};
    // The mask drops state flags such as pushed or checked and leaves the button kind. Check boxes
    // and radio buttons get a 13 pixel square, inset by 2 in the 17 pixel cell.
    if (c.type == DFC_BUTTON && (c.state & 0xFF) != DFCS_BUTTONPUSH) r = RECT{x + 2, 30, x + 15, 43};
    DrawFrameControl(dc, &r, c.type, c.state);
    x += 24;
  }
  const UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP};
  x = 12;
  for (UINT e : edges) {
    RECT r{x, 56, x + 60, 80};
    DrawEdge(dc, &r, e, BF_RECT);
    x += 70;
  }
  // x carries on from the loop: four edges of 70 put it at 12 + 280 = 292, to the right of the
  // last edge.
  RECT focus{x, 56, x + 80, 80};
  DrawFocusRect(dc, &focus);
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      DrawGallery(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ACTIVATE:
      // Hands the keyboard to the pad whenever the window becomes active. The first activation can
      // come before the pad exists.
      if (LOWORD(wParam) != WA_INACTIVE && g_pad) SetFocus(g_pad);
      return 0;
    case WM_MOVE:
      // The pad gets no WM_MOVE of its own when its parent moves, so the new screen position is
      // logged from here.
      LogGeometry("pad", g_pad);
      return 0;
    case WM_DESTROY:
      if (g_popup) DestroyWindow(g_popup);
      // The controls window has no owner and would otherwise stay open after the main window. The
      // quit message then ends the GetMessage loop.
      if (g_controls) DestroyWindow(g_controls);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  SetBkMode(dc, TRANSPARENT);
  // A negative height asks for the character height in pixels, without the internal leading.
  HFONT bold = CreateFont(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  HFONT serif = CreateFont(-18, 0, 0, 0, FW_NORMAL, 1, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
  HGDIOBJ old = SelectObject(dc, bold);
  SetTextColor(dc, RGB(0, 0, 128));
  TextOut(dc, 8, 6, "Arial bold, 15 pixels", -1);
  SelectObject(dc, serif);
  SetTextColor(dc, RGB(128, 0, 0));
  TextOut(dc, 8, 30, "Times italic, 18 pixels", -1);
  SelectObject(dc, UiFont());
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  RECT r{8, 60, 260, 110};
  DrawText(dc, "DrawText wraps words inside its rectangle; a &mnemonic is underlined.", -1, &r, DT_WORDBREAK);
  // Takes the created fonts out of the device context before they are deleted, as a font must not
  // be deleted while selected.
  SelectObject(dc, old);
  DeleteObject(bold);
  DeleteObject(serif);
  EndPaint(hwnd, &ps);
  return 0;
}

// Measures with whatever font is selected in dc, so callers select the UI font first.
int PadTextWidth(HDC dc) {
  SIZE size{};
  GetTextExtentPoint32(dc, g_padText.c_str(), static_cast<int>(g_padText.size()), &size);
  return size.cx;
}

void PlacePadCaret() {
  HDC dc = GetDC(g_pad);
  SelectObject(dc, UiFont());
  // Starts from the same 4, 4 origin at which WM_PAINT draws the text, so the caret stands right
  // after the last character.
  SetCaretPos(4 + PadTextWidth(dc), 4);
  ReleaseDC(g_pad, dc);
}

LRESULT PadProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SETFOCUS:
      // The caret is a shared resource: it is made on gaining the focus and destroyed on losing
      // it. It starts hidden, so it is placed before it is shown.
      CreateCaret(hwnd, nullptr, 1, 13);
      PlacePadCaret();
      ShowCaret(hwnd);
      Log("focus pad");
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      Log("focus left pad");
      return 0;
    case WM_LBUTTONDOWN:
      // A plain window does not take the focus on a click by itself.
      SetFocus(hwnd);
      Log("click pad " + std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam)));
      return 0;
    case WM_KEYDOWN:
      Log("key " + std::to_string(wParam));
      return 0;
    case WM_CHAR: {
      const auto cp = static_cast<char32_t>(wParam);
      // Code 8 is backspace. Other codes below 32 are logged but not added to the text: Enter logs
      // "char 13" and leaves it unchanged.
      if (cp == 8) {
        if (!g_padText.empty()) g_padText.pop_back();
      } else if (cp >= 32) {
        text::AppendUtf8(g_padText, cp);
      }
      std::string typed;
      text::AppendUtf8(typed, cp);
      // Typing a into an empty pad logs "char 97 a text=a".
      Log("char " + std::to_string(static_cast<unsigned>(cp)) + (cp >= 32 ? " " + typed : std::string()) +
          " text=" + g_padText);
      // Erasing is needed because WM_PAINT draws the text transparently; a removed character would
      // stay visible otherwise.
      InvalidateRect(hwnd, nullptr, TRUE);
      PlacePadCaret();
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      SelectObject(dc, UiFont());
      SetBkMode(dc, TRANSPARENT);
      TextOut(dc, 4, 4, g_padText.c_str(), static_cast<int>(g_padText.size()));
      EndPaint(hwnd, &ps);
      return 0;
    }
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

constexpr const char* kPopupItems[] = {"First choice", "Second choice", "Third choice"};
constexpr int kPopupItemHeight = 20;

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MOUSEACTIVATE:
      // Lets the click through to the popup without activating it, so the main window stays active
      // and the pad keeps the focus.
      return MA_NOACTIVATE;
    case WM_MOVE:
      LogGeometry("popup", hwnd);
      return 0;
    case WM_LBUTTONDOWN: {
      // Rows are 20 pixels high, so a click at y = 45 gives 2, the third choice.
      g_popupChoice = GET_Y_LPARAM(lParam) / kPopupItemHeight;
      InvalidateRect(hwnd, nullptr, TRUE);
      Log("popup click " + std::to_string(g_popupChoice) + " focus=" + FocusName());
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      SelectObject(dc, UiFont());
      SetBkMode(dc, TRANSPARENT);
      RECT client;
      GetClientRect(hwnd, &client);
      for (int i = 0; i < 3; ++i) {
        RECT item{0, i * kPopupItemHeight, client.right, (i + 1) * kPopupItemHeight};
        const bool chosen = i == g_popupChoice;
        FillRect(dc, &item, GetSysColorBrush(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        TextOut(dc, 6, item.top + 3, kPopupItems[i], -1);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// background is a system colour index; the window class expects it one higher.
void Register(const char* name, WNDPROC proc, int background) {
  WNDCLASS wc;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(background + 1));
  RegisterClass(&wc);
}

}  // namespace

void CreateExampleWindows(bool log) {
  g_log = log;
  // Shown first, so that the main window ends up active.
  g_controls = CreateControlsWindow(40, 380);
  // The classes must exist before the CreateWindowEx calls below name them.
  Register("ExampleMain", MainProc, COLOR_BTNFACE);
  Register("ExamplePanel", PanelProc, COLOR_WINDOW);
  Register("ExamplePad", PadProc, COLOR_WINDOW);
  Register("ExamplePopup", PopupProc, COLOR_WINDOW);

  RECT frame{0, 0, 560, 300};
  // WS_CLIPCHILDREN keeps the main window's background erasing and gallery painting off the panel
  // and the pad.
  const DWORD mainStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  AdjustWindowRectEx(&frame, mainStyle, FALSE, 0);
  HWND main = CreateWindowEx(0, "ExampleMain", "Platform example", mainStyle, 40, 40, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
  CreateWindowEx(0, "ExamplePanel", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 12, 100, 270, 120, main, nullptr, nullptr,
                 nullptr);
  g_pad = CreateWindowEx(WS_EX_CLIENTEDGE, "ExamplePad", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 296, 100, 250, 24,
                         main, nullptr, nullptr, nullptr);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);

  // The popup sits to the right of the main window, on the screen, and never takes the focus.
  RECT mainRect;
  GetWindowRect(main, &mainRect);
  // The 2 extra pixels of height are the border's top and bottom lines, which leaves a client area
  // of exactly three rows.
  g_popup = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "ExamplePopup", "",
                           WS_POPUP | WS_BORDER, mainRect.right + 20, mainRect.top + 60, 160, 3 * kPopupItemHeight + 2,
                           main, nullptr, nullptr, nullptr);
  // SW_SHOWNA shows the popup without activating it; SetFocus then makes sure typing goes to the
  // pad.
  ShowWindow(g_popup, SW_SHOWNA);
  SetFocus(g_pad);
  // Logged once more when everything is in place, since a move during creation can come before
  // g_pad is set.
  LogGeometry("pad", g_pad);
  LogGeometry("popup", g_popup);
}

}  // namespace example
