// Buttons on the headless screen: a borderless top-level parent that logs its buttons'
// notifications as "<id> <code>" (with the check the parent reads at that moment), and pixel helpers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/image.h"
#include "platform/controls/button/button.h"
#include "tests/support/headless_test.h"

namespace button_testing {

class ButtonTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible child button at `at` (parent client coordinates), last among its siblings.
  HWND MakeButton(DWORD style, const char* text, int id, RECT at = {10, 10, 130, 40});

  static LRESULT Check(HWND button) { return SendMessage(button, BM_GETCHECK, 0, 0); }
  static bool IsPushed(HWND button) { return (SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }
  static POINT ScreenPoint(HWND hwnd, int x, int y);
  // The pixels of the window's client area as the screen shows them.
  backend::Image Grab(HWND hwnd);

  HWND parent_ = nullptr;
  std::vector<std::string> notes_;
  // Optional answers of the parent.
  HBRUSH staticBrush_ = nullptr;  // to WM_CTLCOLORSTATIC (null: 0)
  std::function<void(const DRAWITEMSTRUCT&)> onDrawItem_;
  std::function<void(HWND button, WORD code)> onCommand_;

 private:
  static LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static ButtonTest* current_;
};

// 0x00RRGGBB of a COLORREF, as the screen holds it.
std::uint32_t ScreenColor(COLORREF c);

}  // namespace button_testing
