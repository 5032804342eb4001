// What the popup menu tests share: an active form to own the menu, a script of steps that run
// while the menu's loop waits for input, and where the items of an open menu are on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/menus/popup_menu.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

// 0x00RRGGBB of a system colour, as the screen holds it.
std::uint32_t ScreenColor(int sysColor);

// The visible menu windows.
std::vector<HWND> MenuWindows();

// Records the clicks of menu items by caption, with whether a menu window was still there.
class TClickLog : public TComponent {
  KAVRO_CLASS(TClickLog, TComponent)

 public:
  using TComponent::TComponent;
  void ItemClick(TObject* Sender);
  std::vector<std::string> Clicks;
  bool MenuWindowSeen = false;
  std::function<void()> Action;  // runs inside the handler
};

class PopupMenuTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TMenuItem* AddItem(TMenuItem* parent, const std::string& caption);
  // Runs each step once, in order, whenever the menu's loop runs out of input.
  void WhenIdle(std::vector<std::function<void()>> steps);
  // Pops the menu up at (x, y) with the steps as its input; fails when steps remain.
  void PopupWith(int x, int y, std::vector<std::function<void()>> steps);

  // The rectangle of a visible item of `parent` (its index among the visible ones) in `window`.
  static RECT ItemScreenRect(HWND window, TMenuItem* parent, int visibleIndex);
  // The centre of a visible item of `parent` (its index among the visible ones) in `window`.
  static POINT ItemCenter(HWND window, TMenuItem* parent, int visibleIndex);
  void MoveTo(POINT p) { Headless().InjectMouseMove(p.x, p.y); }
  void ClickAt(POINT p) { Headless().InjectClick(p.x, p.y); }
  void Key(unsigned vk) { Headless().InjectKeyPress(vk); }

  kavro_test::MessageRecorder rec;
  HWND form = nullptr;
  TComponent owner{nullptr};
  TClickLog log{nullptr};
  TPopupMenu* menu = nullptr;
  std::size_t stepsLeft = 0;
};
