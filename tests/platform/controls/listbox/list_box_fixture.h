// A form that hosts list boxes and hears what they tell it: notifications, owner-draw requests,
// colour requests.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/listbox/list_box.h"
#include "platform/platform.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace listbox_test {

struct DrawCall {
  int itemID = 0;
  UINT action = 0;
  UINT state = 0;
  RECT rect{};
  UINT_PTR data = 0;
};

class ListBoxTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;

  // A child of the form at `rect` (form client coordinates), id 5.
  HWND CreateList(DWORD style, const RECT& rect);
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const { return SendMessage(list_, msg, wParam, lParam); }
  void Add(std::initializer_list<const char*> items);
  std::string Text(int index) const;
  int ItemHeight() const { return static_cast<int>(Send(LB_GETITEMHEIGHT)); }
  int Rows() const;
  // The middle of the row `row` below the top of the client area, on the screen.
  POINT RowPoint(int row) const;
  void Press(POINT p);
  void Release(POINT p);

  kavro_test::MessageRecorder recorder_;
  HWND form_ = nullptr;
  HWND list_ = nullptr;
  std::vector<WORD> notifications_;
  std::vector<DrawCall> draws_;
  UINT measuredHeight_ = 0;     // answer to WM_MEASUREITEM when above 0
  HBRUSH listBrush_ = nullptr;  // answer to WM_CTLCOLORLISTBOX
};

}  // namespace listbox_test
