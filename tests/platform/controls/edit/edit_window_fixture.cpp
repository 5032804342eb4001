/*
 * Hosts an edit control under a plain parent window and reads its state back through messages and
 * captured screen pixels. SetUp publishes the running test through a static pointer, because the
 * window procedure receives no object; ParentProc uses it to log notifications and colour requests
 * and to find the brush to answer with. The position helpers turn a character index into a client
 * point and then a screen point, which clicks and pixel reads share. MakeEdit needs the parent
 * window, so SetUp has to run first.
 */
#include "edit_window_fixture.h"

#include <algorithm>

namespace edit::testing {

EditWindowTest* EditWindowTest::current_ = nullptr;

// A COLORREF keeps red in its low byte and the screen keeps it in the high one, so the channels
// swap: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
std::uint32_t ScreenColor(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

void EditWindowTest::SetUp() {
  HeadlessTest::SetUp();
  // Set before the parent is created, so messages sent during creation already find the test.
  current_ = this;
  RegisterEditClass();
  WNDCLASS wc;
  wc.lpfnWndProc = &ParentProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = "EditTestParent";
  RegisterClass(&wc);
  parent_ = CreateWindowEx(0, "EditTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_TRUE(parent_);
  Pump();
}

void EditWindowTest::TearDown() {
  HeadlessTest::TearDown();
  if (answerBrush_) DeleteObject(answerBrush_);
  current_ = nullptr;
}

LRESULT EditWindowTest::ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  EditWindowTest* self = current_;
  if (self && msg == WM_COMMAND && LOWORD(wParam) == kEditId) self->notifications_.push_back(HIWORD(wParam));
  if (self && (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC)) {
    self->colorRequests_.push_back(msg);
    // The request is logged either way. Without a brush it goes on to the default procedure, and
    // the text colour is then not applied.
    if (self->answerBrush_) {
      if (self->answerTextColor_ != CLR_INVALID) SetTextColor(reinterpret_cast<HDC>(wParam), self->answerTextColor_);
      return reinterpret_cast<LRESULT>(self->answerBrush_);
    }
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND EditWindowTest::MakeEdit(DWORD style, RECT at, const char* text) {
  HWND edit =
      CreateWindowEx(0, "Edit", text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                     at.bottom - at.top, parent_, reinterpret_cast<void*>(std::intptr_t{kEditId}), nullptr, nullptr);
  EXPECT_TRUE(edit);
  Pump();
  return edit;
}

std::pair<DWORD, DWORD> EditWindowTest::Sel(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

POINT EditWindowTest::ClientPointOf(HWND edit, int pos) {
  // The reply packs x and y into 16-bit halves. Going through short keeps the sign of a position
  // scrolled out to the left or top.
  const auto packed = static_cast<std::uintptr_t>(SendMessage(edit, EM_POSFROMCHAR, static_cast<WPARAM>(pos), 0));
  TEXTMETRIC tm{};
  HDC dc = GetDC(nullptr);
  const auto font = reinterpret_cast<HGDIOBJ>(SendMessage(edit, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return POINT{static_cast<short>(LOWORD(packed)) + 1, static_cast<short>(HIWORD(packed)) + tm.tmHeight / 2};
}

POINT EditWindowTest::ScreenPointOf(HWND edit, POINT client) {
  ClientToScreen(edit, &client);
  return client;
}

void EditWindowTest::ClickAt(HWND edit, POINT client) {
  Click(ScreenPointOf(edit, client));
}

std::uint32_t EditWindowTest::ClientPixel(HWND edit, int x, int y) {
  const POINT p = ScreenPointOf(edit, POINT{x, y});
  return ScreenPixel(p.x, p.y);
}

RECT EditWindowTest::InkBounds(HWND edit, std::uint32_t background) {
  const backend::Image screen = CaptureScreen();
  RECT client;
  GetClientRect(edit, &client);
  // Starts inside out, so the first differing pixel sets all four sides, and left stays at or
  // beyond right when there is none. Right and bottom are exclusive: a lone pixel at (3, 4) gives
  // {3, 4, 4, 5}.
  RECT ink{client.right, client.bottom, client.left, client.top};
  for (int y = client.top; y < client.bottom; ++y) {
    for (int x = client.left; x < client.right; ++x) {
      const POINT p = ScreenPointOf(edit, POINT{x, y});
      if (!screen.Contains(p.x, p.y) || screen.At(p.x, p.y) == background) continue;
      ink.left = std::min<LONG>(ink.left, x);
      ink.top = std::min<LONG>(ink.top, y);
      ink.right = std::max<LONG>(ink.right, x + 1);
      ink.bottom = std::max<LONG>(ink.bottom, y + 1);
    }
  }
  if (ink.left >= ink.right) return RECT{};
  return ink;
}

}  // namespace edit::testing
