// Edit windows on the headless screen: a borderless top-level parent at the screen's origin that
// logs the edit's notifications and colour requests, and helpers to read state and pixels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/edit/edit.h"
#include "tests/support/headless_test.h"

namespace edit::testing {

class EditWindowTest : public kavro_test::HeadlessTest {
 protected:
  static constexpr int kEditId = 100;

  void SetUp() override;
  void TearDown() override;

  // A child edit at `at` (parent client coordinates), no border.
  HWND MakeEdit(DWORD style, RECT at = {20, 20, 220, 60}, const char* text = "");

  static std::string Text(HWND edit) { return GetWindowTextString(edit); }
  static std::pair<DWORD, DWORD> Sel(HWND edit);
  // Client point of a position in the edit, a little right of its left edge and inside its line.
  static POINT ClientPointOf(HWND edit, int pos);
  static POINT ScreenPointOf(HWND edit, POINT client);
  void ClickAt(HWND edit, POINT client);

  // The smallest client rectangle of the edit holding every pixel whose colour differs from
  // `background` (0x00RRGGBB); empty when there is none.
  RECT InkBounds(HWND edit, std::uint32_t background);
  std::uint32_t ClientPixel(HWND edit, int x, int y);

  HWND parent_ = nullptr;
  std::vector<WORD> notifications_;  // the edit's EN_ codes, in order
  std::vector<UINT> colorRequests_;  // WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC
  HBRUSH answerBrush_ = nullptr;     // what the parent answers to colour requests (null: 0)
  COLORREF answerTextColor_ = CLR_INVALID;

 private:
  static LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static EditWindowTest* current_;
};

// 0x00RRGGBB of a system colour, as the screen holds it.
std::uint32_t ScreenColor(COLORREF c);

}  // namespace edit::testing
