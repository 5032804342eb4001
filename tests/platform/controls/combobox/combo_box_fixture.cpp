/*
 * Sets up a form with a combo box and a second edit field, and gives tests the screen points and
 * notifications they need. SetUp builds the form and starts recording the combo's WM_COMMAND
 * codes; CreateCombo must follow, as the other helpers work on combo_. The mouse helpers build on
 * each other: ListRow needs the window found by DroppedList, which in turn starts from ComboRect,
 * so rows can be located only while the list is open.
 */
#include "tests/platform/controls/combobox/combo_box_fixture.h"

#include "platform/controls/edit/edit.h"
#include "platform/controls/listbox/list_box.h"

namespace combobox_test {

void ComboBoxTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterComboBoxClass();
  form_ = recorder_.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
  recorder_.OnMessage(form_, WM_COMMAND, [this](HWND, WPARAM wParam, LPARAM lParam) {
    // The other edit field sends WM_COMMAND to this form too, so codes are kept only when they
    // come from the combo.
    if (reinterpret_cast<HWND>(lParam) == combo_) notifications_.push_back(HIWORD(wParam));
    return LRESULT{0};
  });
  other_ = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 220, 20, 100, 20, form_, nullptr, nullptr,
                          nullptr);
  Pump();
}

HWND ComboBoxTest::CreateCombo(DWORD style, std::initializer_list<const char*> items) {
  combo_ = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 20, 20, 150, 200, form_,
                          reinterpret_cast<void*>(static_cast<std::intptr_t>(9)), nullptr, nullptr);
  for (const char* item : items) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  Pump();
  // Forgets what creating and filling the combo reported, so tests start with an empty record.
  notifications_.clear();
  return combo_;
}

RECT ComboBoxTest::ComboRect() const {
  RECT r{};
  GetWindowRect(combo_, &r);
  return r;
}

POINT ComboBoxTest::ButtonPoint() const {
  RECT r = ComboRect();
  // Half a scroll bar width in from the 2 pixel border is the middle of the drop button.
  return POINT{r.right - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2, (r.top + r.bottom) / 2};
}

HWND ComboBoxTest::DroppedList() const {
  RECT r = ComboRect();
  RECT drop{};
  Send(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&drop));
  // The list lies below the combo or above it.
  POINT inside{r.left + 10, drop.bottom > r.bottom ? r.bottom + 5 : drop.top + 5};
  return WindowFromPoint(inside);
}

POINT ComboBoxTest::ListRow(int row) const {
  HWND list = DroppedList();
  int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  // The middle of the row, counted from the top of the visible list: with 16 pixel rows, row 2 is
  // at 2 * 16 + 8 = 40.
  POINT p{10, row * h + h / 2};
  ClientToScreen(list, &p);
  return p;
}

std::vector<WORD> ComboBoxTest::TakeNotifications() {
  std::vector<WORD> taken;
  // Hands over the codes and leaves the record empty, so each call returns only what came since
  // the last.
  taken.swap(notifications_);
  return taken;
}

}  // namespace combobox_test
