/*
 * Drives a popup menu from a test although Popup holds the thread until the menu closes. The input
 * is therefore handed over first, as steps that an idle handler runs one by one while stepsLeft
 * counts down. Once Popup returns, leftover steps or visible menu windows fail the test. Item
 * positions come from measuring the items again with the layout code, moved to the window's client
 * origin.
 */
#include "tests/library/menus/menu_test_support.h"

#include <memory>

#include "library/menus/menu_layout.h"

KAVRO_IMPLEMENT_CLASS(TClickLog)

void TClickLog::ItemClick(TObject* Sender) {
  Clicks.push_back(static_cast<TMenuItem*>(Sender)->Caption());
  MenuWindowSeen = MenuWindowSeen || !MenuWindows().empty();
  // Runs last, so the click is already recorded if the action deletes the menu.
  if (Action) Action();
}

void PopupMenuTest::SetUp() {
  HeadlessTest::SetUp();
  form = rec.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 450, 350});
  SetActiveWindow(form);
  SetFocus(form);
  Pump();
  menu = new TPopupMenu(&owner);
}

void PopupMenuTest::TearDown() {
  // The handler captures this fixture, so it must be gone before the fixture is.
  Headless().SetIdleHandler(nullptr);
  owner.DestroyComponents();
  HeadlessTest::TearDown();
}

TMenuItem* PopupMenuTest::AddItem(TMenuItem* parent, const std::string& caption) {
  auto* item = new TMenuItem(&owner);
  item->SetCaption(caption);
  item->SetOnClick(TNotifyEvent(&log, &TClickLog::ItemClick));
  parent->Add(item);
  return item;
}

void PopupMenuTest::WhenIdle(std::vector<std::function<void()>> steps) {
  auto script = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  stepsLeft = script->size();
  // The script is shared because std::function may copy the lambda, while next lives in the
  // closure.
  Headless().SetIdleHandler([this, script, next = std::size_t{0}]() mutable {
    if (next >= script->size()) return false;
    (*script)[next++]();
    // Set after the step has run: two steps count 2, 1, 0.
    stepsLeft = script->size() - next;
    return true;
  });
}

void PopupMenuTest::PopupWith(int x, int y, std::vector<std::function<void()>> steps) {
  WhenIdle(std::move(steps));
  menu->Popup(x, y);
  Headless().SetIdleHandler(nullptr);
  EXPECT_EQ(stepsLeft, 0u) << "the menu closed before its input ran out";
  EXPECT_TRUE(MenuWindows().empty());
}

std::vector<HWND> MenuWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM list) {
        if (GetClassNameOf(hwnd) == "KavroPopupMenu" && IsWindowVisible(hwnd)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

RECT PopupMenuTest::ItemScreenRect(HWND window, TMenuItem* parent, int visibleIndex) {
  TMenuLevel level;
  level.items = VisibleItems(parent);
  menu_layout::Measure(level);
  // at() throws on an index past the visible items.
  RECT r = level.rects.at(static_cast<std::size_t>(visibleIndex));
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

POINT PopupMenuTest::ItemCenter(HWND window, TMenuItem* parent, int visibleIndex) {
  const RECT r = ItemScreenRect(window, parent, visibleIndex);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::uint32_t ScreenColor(int sysColor) {
  const COLORREF c = GetSysColor(sysColor);
  // COLORREF keeps red in the low byte, so red and blue change places.
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
