/*
 * Gives button tests a parent window that records what its buttons report, plus helpers to create
 * buttons and read their pixels. SetUp publishes the running fixture in current_, because the
 * static ParentProc has no other route to the test object. WM_COMMAND then flows through
 * ParentProc into notes_ and on to onCommand_, while staticBrush_ and onDrawItem_ let a test
 * answer colour and owner-draw requests. MakeButton and Grab both pump messages, so creation and
 * painting have settled before a test looks at the result.
 */
#include "tests/platform/controls/button/button_fixture.h"

namespace button_testing {

ButtonTest* ButtonTest::current_ = nullptr;

namespace {

constexpr char kParentClass[] = "ButtonTestParent";

std::string CodeName(WORD code) {
  switch (code) {
    case BN_CLICKED:
      return "clicked";
    case BN_DBLCLK:
      return "dblclk";
    case BN_SETFOCUS:
      return "setfocus";
    case BN_KILLFOCUS:
      return "killfocus";
    default:
      // An unexpected code keeps its number, so a failed comparison of notes_ shows which one
      // arrived.
      return "code" + std::to_string(code);
  }
}

}  // namespace

std::uint32_t ScreenColor(COLORREF c) {
  // A COLORREF holds red in its low byte, so red and blue trade places: RGB(255, 0, 0) is 0x0000FF
  // going in and 0xFF0000 coming out.
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

void ButtonTest::SetUp() {
  HeadlessTest::SetUp();
  current_ = this;
  RegisterButtonClass();
  WNDCLASS existing;
  // The class can outlive one test, so it is registered only when the lookup fails.
  if (!GetClassInfo(nullptr, kParentClass, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = &ButtonTest::ParentProc;
    // A class background may be a system colour index plus one in place of a real brush handle.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kParentClass;
    RegisterClass(&wc);
  }
  parent_ =
      CreateWindowEx(0, kParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent_, nullptr);
  Pump();
}

void ButtonTest::TearDown() {
  HeadlessTest::TearDown();
  // Cleared after the base tear-down, so parent messages sent during it still reach this fixture;
  // later ones get the default handling.
  current_ = nullptr;
}

HWND ButtonTest::MakeButton(DWORD style, const char* text, int id, RECT at) {
  HWND hwnd = CreateWindowEx(0, "Button", text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                             at.bottom - at.top, parent_, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)),
                             nullptr, nullptr);
  EXPECT_NE(hwnd, nullptr);
  // Sibling order is creation order, as a dialog lays out its groups.
  SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Pump();
  return hwnd;
}

POINT ButtonTest::ScreenPoint(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

backend::Image ButtonTest::Grab(HWND hwnd) {
  // Pending paints must reach the screen before it is captured.
  Pump();
  backend::Image screen = CaptureScreen();
  RECT client;
  GetClientRect(hwnd, &client);
  POINT origin = ScreenPoint(hwnd, 0, 0);
  // A client rectangle starts at 0, 0, so right and bottom are the width and height.
  backend::Image out(client.right, client.bottom);
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) out.Set(x, y, screen.At(origin.x + x, origin.y + y));
  }
  return out;
}

LRESULT ButtonTest::ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ButtonTest* self = current_;
  if (self == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_COMMAND: {
      auto button = reinterpret_cast<HWND>(lParam);
      std::string note = std::to_string(LOWORD(wParam)) + " " + CodeName(HIWORD(wParam));
      // The check is read before onCommand_ runs, since that callback may destroy the button.
      // Button 1 just checked gives "1 clicked 1".
      if (HIWORD(wParam) == BN_CLICKED) note += " " + std::to_string(Check(button));
      self->notes_.push_back(note);
      if (self->onCommand_) self->onCommand_(button, HIWORD(wParam));
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(self->staticBrush_);
    case WM_DRAWITEM:
      if (self->onDrawItem_) self->onDrawItem_(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace button_testing
