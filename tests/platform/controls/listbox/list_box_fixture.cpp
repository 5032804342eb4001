/*
 * Hosts a list box on a form whose handlers log and answer what the list sends, and drives it
 * through messages and screen points. SetUp installs the handlers before any list exists, so
 * requests made during creation are answered too. CreateList stores the new list in list_, which
 * the message, text and row helpers then work on; a later call redirects them.
 */
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {

void ListBoxTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterListBoxClass();
  form_ = recorder_.Create("form", WS_POPUP | WS_VISIBLE, RECT{100, 100, 600, 600});
  recorder_.OnMessage(form_, WM_COMMAND, [this](HWND, WPARAM wParam, LPARAM lParam) {
    // list_ is set only when creation returns, so notifications sent before that are not logged.
    if (reinterpret_cast<HWND>(lParam) == list_) notifications_.push_back(HIWORD(wParam));
    return LRESULT{0};
  });
  recorder_.OnMessage(form_, WM_DRAWITEM, [this](HWND, WPARAM, LPARAM lParam) {
    const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    draws_.push_back(
        DrawCall{static_cast<int>(dis->itemID), dis->itemAction, dis->itemState, dis->rcItem, dis->itemData});
    // Fills each row with a colour that shows its state, so that pixels can tell selected rows
    // from others.
    FillRect(dis->hDC, &dis->rcItem,
             GetSysColorBrush((dis->itemState & ODS_SELECTED) != 0 ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    return LRESULT{TRUE};
  });
  recorder_.OnMessage(form_, WM_MEASUREITEM, [this](HWND, WPARAM, LPARAM lParam) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    // At 0 the height already in the structure stays.
    if (measuredHeight_ > 0) mis->itemHeight = measuredHeight_;
    return LRESULT{TRUE};
  });
  recorder_.OnMessage(form_, WM_CTLCOLORLISTBOX,
                      [this](HWND, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(listBrush_); });
}

HWND ListBoxTest::CreateList(DWORD style, const RECT& rect) {
  list_ = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, form_, reinterpret_cast<void*>(static_cast<std::intptr_t>(5)), nullptr,
                         nullptr);
  return list_;
}

void ListBoxTest::Add(std::initializer_list<const char*> items) {
  for (const char* item : items) Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

std::string ListBoxTest::Text(int index) const {
  LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  // A bad index gives a negative length, which must not reach the size below.
  if (length < 0) return "<error>";
  // One byte more for the terminator that LB_GETTEXT writes; it is cut off again afterwards.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int ListBoxTest::Rows() const {
  RECT client{};
  GetClientRect(list_, &client);
  // Counts whole rows only: 100 pixels at 16 a row give 6.
  return client.bottom / ItemHeight();
}

POINT ListBoxTest::RowPoint(int row) const {
  // With rows of 16 pixels, row 2 gives 2 * 16 + 8 = 40.
  POINT p{20, row * ItemHeight() + ItemHeight() / 2};
  ClientToScreen(list_, &p);
  return p;
}

void ListBoxTest::Press(POINT p) {
  Headless().InjectMouseDown(p.x, p.y, backend::MouseButton::Left);
  Pump();
}

void ListBoxTest::Release(POINT p) {
  Headless().InjectMouseUp(p.x, p.y, backend::MouseButton::Left);
  Pump();
}

}  // namespace listbox_test
