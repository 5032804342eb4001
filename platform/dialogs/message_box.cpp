// MessageBox: a modal, captioned window of its own class that draws its text and icon, with a row
// of "Button" children below. The dialog navigation moves the focus between them (Tab, arrows) and
// the default frame follows the focus, so Return answers the focused button. While the box runs,
// every other top-level window of the application is disabled and a nested message loop turns.
#include "platform/dialogs/message_box.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/button/button.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace {

constexpr const char* kClassName = "PlatformMessageBox";
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMinTextWidth = 120;

struct Button {
  int id;
  const char* label;
  RECT rect;
  HWND hwnd = nullptr;
};

struct BoxState {
  std::string text;
  UINT type = 0;
  std::vector<Button> buttons;
  RECT textRect{};
  int icon = 0;  // IDI_ id, 0 for none
  HWND defaultButton = nullptr;
  int result = 0;
};

std::vector<Button> ButtonsFor(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK", {}}, {IDCANCEL, "Cancel", {}}};
    case MB_YESNO:
      return {{IDYES, "Yes", {}}, {IDNO, "No", {}}};
    case MB_YESNOCANCEL:
      return {{IDYES, "Yes", {}}, {IDNO, "No", {}}, {IDCANCEL, "Cancel", {}}};
    default:
      return {{IDOK, "OK", {}}};
  }
}

int IconFor(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return 0;
  }
}

// What Escape and the close box answer: Cancel where there is one, OK when it is the only button.
int CancelAnswer(const BoxState& s) {
  for (const Button& b : s.buttons) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  return s.buttons.size() == 1 && s.buttons[0].id == IDOK ? IDOK : 0;
}

constexpr UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// Lays out text, icon and buttons; returns the client size.
SIZE Layout(BoxState& s) {
  const int maxText = std::max(kMinTextWidth, GetSystemMetrics(SM_CXSCREEN) * 2 / 3);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // Lines as they are when they fit, else wrapped at the widest the box may be.
  RECT measured{0, 0, 0, 0};
  DrawText(dc, s.text.c_str(), -1, &measured, (kTextFormat & ~DT_WORDBREAK) | DT_CALCRECT);
  if (measured.right - measured.left > maxText) {
    measured = RECT{0, 0, maxText, 0};
    DrawText(dc, s.text.c_str(), -1, &measured, kTextFormat | DT_CALCRECT);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int textW = std::max<int>(measured.right - measured.left, 1);
  const int textH = std::max<int>(measured.bottom - measured.top, 1);
  const int textLeft = kMargin + (s.icon ? kIconSize + kMargin : 0);
  const int bodyH = std::max(textH, s.icon ? kIconSize : 0);
  const int textTop = kMargin + (bodyH - textH) / 2;
  s.textRect = RECT{textLeft, textTop, textLeft + textW, textTop + textH};
  const int count = static_cast<int>(s.buttons.size());
  const int buttonsW = count * kButtonWidth + (count - 1) * kButtonGap;
  const int width = std::max(textLeft + textW + kMargin, buttonsW + 2 * kMargin);
  const int buttonTop = kMargin + bodyH + kMargin;
  int x = (width - buttonsW) / 2;
  for (Button& b : s.buttons) {
    b.rect = RECT{x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight};
    x += kButtonWidth + kButtonGap;
  }
  return SIZE{width, buttonTop + kButtonHeight + kMargin};
}

BoxState* StateOf(HWND hwnd) {
  return reinterpret_cast<BoxState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

void PaintBox(HWND hwnd, BoxState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (s.icon) DrawStandardIcon(dc, kMargin, kMargin, s.icon);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  RECT text = s.textRect;
  DrawText(dc, s.text.c_str(), -1, &text, kTextFormat);
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void CreateButtons(HWND box, BoxState& s) {
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  for (Button& b : s.buttons) {
    const bool first = &b == &s.buttons.front();
    // One group, so that the arrows go round all of them.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (first ? WS_GROUP | BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    b.hwnd = CreateWindowEx(0, "Button", b.label, style, b.rect.left, b.rect.top, b.rect.right - b.rect.left,
                            b.rect.bottom - b.rect.top, box, reinterpret_cast<void*>(static_cast<std::intptr_t>(b.id)),
                            nullptr, nullptr);
    // Tab and the arrows go in sibling order, which is to be the order on the screen.
    SetWindowPos(b.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(b.hwnd, WM_SETFONT, font, FALSE);
  }
  s.defaultButton = s.buttons.front().hwnd;
}

const Button* ButtonOf(const BoxState& s, HWND hwnd) {
  for (const Button& b : s.buttons) {
    if (b.hwnd == hwnd) return &b;
  }
  return nullptr;
}

// A button takes the focus itself when pressed, and the dialog navigation moves it on Tab and the
// arrows; the default frame goes with it.
void FollowFocus(BoxState& s) {
  const HWND focus = GetFocus();
  if (focus == s.defaultButton || !ButtonOf(s, focus)) return;
  SendMessage(s.defaultButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessage(focus, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  s.defaultButton = focus;
}

void Finish(BoxState& s, int result) {
  if (result) s.result = result;
}

// A button's click names its own id; the dialog navigation sends IDOK for Return (the default
// button's answer) and IDCANCEL for Escape, without a window.
void OnCommand(BoxState& s, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (lParam != 0) {
    if (HIWORD(wParam) == BN_CLICKED) Finish(s, id);
  } else if (id == IDOK) {
    if (const Button* b = ButtonOf(s, s.defaultButton)) Finish(s, b->id);
  } else if (id == IDCANCEL) {
    Finish(s, CancelAnswer(s));
  }
}

LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  BoxState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      PaintBox(hwnd, *s);
      return 0;
    case WM_COMMAND:
      OnCommand(*s, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
      // The box itself takes no keys: they go to its default button.
      if (s->defaultButton) SetFocus(s->defaultButton);
      return 0;
    case WM_CLOSE:
      Finish(*s, CancelAnswer(*s));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterBoxClass() {
  WNDCLASS existing;
  if (GetClassInfo(nullptr, kClassName, &existing)) return;
  WNDCLASS wc;
  wc.lpfnWndProc = BoxProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kClassName;
  RegisterClass(&wc);
}

// Centred over the owner, or on the screen, and kept on the screen.
POINT Placement(HWND owner, SIZE outer) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const RECT screen = area;
  if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &area);
  int x = (area.left + area.right - outer.cx) / 2;
  int y = (area.top + area.bottom - outer.cy) / 2;
  x = std::clamp<int>(x, screen.left, std::max<int>(screen.left, screen.right - outer.cx));
  y = std::clamp<int>(y, screen.top, std::max<int>(screen.top, screen.bottom - outer.cy));
  return POINT{x, y};
}

std::vector<HWND> DisableOtherWindows() {
  std::vector<HWND> disabled;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (IsWindowEnabled(h)) disabled.push_back(h);
  }
  for (HWND h : disabled) EnableWindow(h, FALSE);
  return disabled;
}

}  // namespace

std::optional<std::string> MessageBoxText(HWND hwnd) {
  if (!IsWindow(hwnd) || GetClassNameOf(hwnd) != kClassName) return std::nullopt;
  const BoxState* s = StateOf(hwnd);
  if (!s) return std::nullopt;
  return s->text;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  RegisterButtonClass();
  RegisterBoxClass();
  const HWND root = owner && IsWindow(owner) ? GetAncestor(owner, GA_ROOT) : nullptr;
  BoxState state;
  state.text = text ? text : "";
  state.type = type;
  state.buttons = ButtonsFor(type);
  state.icon = IconFor(type);
  const SIZE client = Layout(state);

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  const SIZE outerSize{outer.right - outer.left, outer.bottom - outer.top};
  const POINT at = Placement(root, outerSize);

  const HWND previousActive = GetActiveWindow();
  const HWND previousFocus = GetFocus();
  const std::vector<HWND> disabled = DisableOtherWindows();

  HWND box = CreateWindowEx(exStyle, kClassName, caption ? caption : "Error", style, at.x, at.y, outerSize.cx,
                            outerSize.cy, root, nullptr, nullptr, nullptr);
  if (box) {
    SetWindowLongPtr(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    CreateButtons(box, state);
    ShowWindow(box, SW_SHOW);
    SetFocus(state.defaultButton);
    MessageBeep(type & MB_ICONMASK);
    MSG msg;
    while (!state.result && IsWindow(box)) {
      const BOOL got = GetMessage(&msg, nullptr, 0, 0);
      if (got == 0) {
        PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
        break;
      }
      if (got < 0) break;
      if (!IsDialogMessage(box, &msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
      if (IsWindow(box)) FollowFocus(state);
    }
  }
  for (HWND h : disabled) {
    if (IsWindow(h)) EnableWindow(h, TRUE);
  }
  if (box && IsWindow(box)) {
    SetWindowLongPtr(box, GWLP_USERDATA, 0);
    DestroyWindow(box);
  }
  if (IsWindow(previousActive)) SetActiveWindow(previousActive);
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  if (state.result) return state.result;
  return CancelAnswer(state) ? CancelAnswer(state) : state.buttons.front().id;
}
