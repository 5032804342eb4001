// A form with a combo box (and a second control to take the focus away), hearing the combo's
// notifications; helpers to reach the dropped list's rows on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/combobox/combo_box.h"
#include "platform/platform.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace combobox_test {

class ComboBoxTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;

  // The combo at (20, 20) of the form, 150 wide, with `items`.
  HWND CreateCombo(DWORD style, std::initializer_list<const char*> items);
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessage(combo_, msg, wParam, lParam);
  }
  bool Dropped() const { return Send(CB_GETDROPPEDSTATE) != FALSE; }
  int CurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
  std::string Text() const { return GetWindowTextString(combo_); }
  RECT ComboRect() const;
  POINT ButtonPoint() const;
  // The dropped list, found where it shows on the screen.
  HWND DroppedList() const;
  POINT ListRow(int row) const;
  // The notifications since the last call.
  std::vector<WORD> TakeNotifications();

  kavro_test::MessageRecorder recorder_;
  HWND form_ = nullptr;
  HWND combo_ = nullptr;
  HWND other_ = nullptr;  // a focusable sibling
  std::vector<WORD> notifications_;
};

}  // namespace combobox_test
