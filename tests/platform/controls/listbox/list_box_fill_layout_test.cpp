// Filling a list that cannot be seen: the scroll bar and client area end up as they would had the
// list been filled in view, once it shows or redraws again.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

// Checks that a list box filled while hidden or with redraw off ends up with the same scroll bar,
// client area and top item as one filled in view. A visible list is filled, scrolled and trimmed
// first, and its Layout is the reference. Each case then hides a fresh list, sends it the same
// messages, shows it again and compares.
struct Layout {
  SCROLLINFO bar{};
  RECT client{};
  int top = 0;
};

class ListBoxFillLayoutTest : public ListBoxTest {
 protected:
  Layout LayoutOf(HWND list) const {
    Layout layout;
    // Only the fields named by the mask are filled in, and these are the ones ExpectSameLayout
    // compares.
    layout.bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    GetScrollInfo(list, SB_VERT, &layout.bar);
    GetClientRect(list, &layout.client);
    layout.top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
    return layout;
  }

  static void Fill(HWND list, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string text = "item " + std::to_string(i);
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }

  void ExpectSameLayout(const Layout& got, const Layout& want, const char* how) const {
    EXPECT_EQ(got.bar.nMin, want.bar.nMin) << how;
    EXPECT_EQ(got.bar.nMax, want.bar.nMax) << how;
    EXPECT_EQ(got.bar.nPage, want.bar.nPage) << how;
    EXPECT_EQ(got.bar.nPos, want.bar.nPos) << how;
    EXPECT_EQ(got.client.right, want.client.right) << how << ": the bar takes its width";
    EXPECT_EQ(got.client.bottom, want.client.bottom) << how;
    EXPECT_EQ(got.top, want.top) << how;
  }
};

TEST_F(ListBoxFillLayoutTest, AListFilledOutOfSightCatchesUp) {
  const RECT rect{0, 0, 200, 160};
  const HWND inView = CreateList(WS_VSCROLL, rect);
  Fill(inView, 300);
  SendMessage(inView, LB_SETTOPINDEX, 250, 0);
  // Deleting above the top item makes the list correct its range and position after scrolling, not
  // just grow.
  SendMessage(inView, LB_DELETESTRING, 0, 0);
  const Layout want = LayoutOf(inView);
  // 300 items less one leave 299, so the last index is 298.
  ASSERT_EQ(want.bar.nMax, 298);

  struct Case {
    const char* how;
    void (*hide)(HWND list, HWND form);
    void (*show)(HWND list, HWND form);
  };
  const Case cases[] = {
      {"redraw off", [](HWND list, HWND) { SendMessage(list, WM_SETREDRAW, FALSE, 0); },
       [](HWND list, HWND) { SendMessage(list, WM_SETREDRAW, TRUE, 0); }},
      {"hidden, then ShowWindow", [](HWND list, HWND) { ShowWindow(list, SW_HIDE); },
       [](HWND list, HWND) { ShowWindow(list, SW_SHOWNA); }},
      {"hidden, then SetWindowPos", [](HWND list, HWND) { ShowWindow(list, SW_HIDE); },
       [](HWND list, HWND) {
         // The flags ignore the zero position and size, so this call only shows the list.
         SetWindowPos(list, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
       }},
      {"in a hidden parent, then painted", [](HWND, HWND form) { ShowWindow(form, SW_HIDE); },
       [](HWND list, HWND form) {
         // The list's own visible style never changes here, so the catching up has to happen by
         // the time UpdateWindow has painted it.
         ShowWindow(form, SW_SHOWNA);
         UpdateWindow(list);
       }},
  };
  for (const Case& c : cases) {
    const HWND list = CreateList(WS_VSCROLL, rect);
    c.hide(list, form_);
    Fill(list, 300);
    SendMessage(list, LB_SETTOPINDEX, 250, 0);
    SendMessage(list, LB_DELETESTRING, 0, 0);
    c.show(list, form_);
    ExpectSameLayout(LayoutOf(list), want, c.how);
    DestroyWindow(list);
  }
}

}  // namespace
}  // namespace listbox_test
