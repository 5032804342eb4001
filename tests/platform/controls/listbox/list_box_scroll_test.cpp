// Scrolling moves the rows still in view with their pixels and draws only those that come into
// view: the list must look exactly as a full repaint draws it, whichever way it scrolled.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

class ListBoxScrollTest : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    // Not a whole number of rows high, so a part row shows at the bottom.
    CreateList(WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, RECT{10, 10, 210, 115});
    for (int i = 0; i < 40; ++i) {
      const std::string text = "item " + std::to_string(i);
      Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    Send(LB_SETCURSEL, 3);
    Pump();
  }
};

TEST_F(ListBoxScrollTest, ScrolledRowsLookAsAFullRepaintDrawsThem) {
  struct Step {
    const char* name;
    WPARAM code;
    int drawnAtMost;  // rows that come into view, the part row included
  };
  const Step steps[] = {
      {"line down", SB_LINEDOWN, 2}, {"line down", SB_LINEDOWN, 2}, {"line up", SB_LINEUP, 2},
      {"page down", SB_PAGEDOWN, 40}, {"line up", SB_LINEUP, 2},    {"top", SB_TOP, 40},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    draws_.clear();
    Send(WM_VSCROLL, step.code);
    UpdateWindow(list_);
    Pump();
    EXPECT_LE(static_cast<int>(draws_.size()), step.drawnAtMost);
    const backend::Image scrolled = CaptureWindow(list_);
    InvalidateRect(list_, nullptr, TRUE);
    UpdateWindow(list_);
    Pump();
    EXPECT_TRUE(scrolled == CaptureWindow(list_)) << "top index " << Send(LB_GETTOPINDEX);
  }
}

}  // namespace
}  // namespace listbox_test
