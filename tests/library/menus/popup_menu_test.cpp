// Popping a menu up and choosing from it with the mouse and the keys, through real input while
// the menu's own loop runs.
#include <gmock/gmock.h>

#include "library/menus/menu_layout.h"
#include "tests/library/menus/menu_test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test four rows: 0 is Open, 1 is Save, 2 is the separator and 3 is Close. Item() takes
// these numbers, and they shift down when an earlier item is hidden or deleted.
class PopupTest : public PopupMenuTest {
 protected:
  void SetUp() override {
    PopupMenuTest::SetUp();
    open = AddItem(menu->Items(), "&Open");
    save = AddItem(menu->Items(), "&Save");
    AddItem(menu->Items(), "-");
    close = AddItem(menu->Items(), "&Close");
  }
  // The first menu window of this popup: the root level.
  HWND Root() {
    // The handle is kept while its window lives, because with a submenu open there are two menu
    // windows and the list alone does not tell which is the root. A test with submenus must
    // therefore reach Root() while one level is showing. A handle left from an earlier popup fails
    // IsWindow and is looked up again.
    if (rootWindow == nullptr || !IsWindow(rootWindow)) {
      auto windows = MenuWindows();
      rootWindow = windows.size() == 1 ? windows.front() : nullptr;
    }
    return rootWindow;
  }
  POINT Item(int index) { return ItemCenter(Root(), menu->Items(), index); }

  TMenuItem* open = nullptr;
  TMenuItem* save = nullptr;
  TMenuItem* close = nullptr;
  HWND rootWindow = nullptr;
};

TEST_F(PopupTest, ClickOnTheSecondItemFiresItsOnClickOnceAfterTheMenuIsGone) {
  HWND window = nullptr;
  PopupWith(100, 120, {[&] {
              // Kept for the check after the popup, when the handle must no longer name a window.
              window = Root();
              ClickAt(Item(1));
            }});
  EXPECT_THAT(log.Clicks, ElementsAre("&Save"));
  // The log looks for menu windows inside the handler, so this proves that the menu was hidden
  // before OnClick ran and not merely by the time Popup returned.
  EXPECT_FALSE(log.MenuWindowSeen);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(menu->PopupX(), 100);
  EXPECT_EQ(menu->PopupY(), 120);
}

TEST_F(PopupTest, EscapeOrAClickOutsideFiresNothing) {
  PopupWith(100, 120, {[&] { Key(VK_ESCAPE); }});
  // Recording starts between the two popups, so the log covers the outside click alone.
  rec.Record({WM_LBUTTONDOWN, WM_LBUTTONUP});
  // The point lies within the form, which spans 50 to 450 across and 50 to 350 down. A press that
  // the menu passed on would therefore show up in the recorder.
  PopupWith(100, 120, {[&] { ClickAt(POINT{400, 300}); }});
  EXPECT_THAT(log.Clicks, IsEmpty());
  // The press that closed the menu goes no further.
  EXPECT_THAT(rec.Log(), IsEmpty());
}

TEST_F(PopupTest, TheWindowIsATopmostPopupThatNeverActivates) {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool stillActive = false;
  PopupWith(100, 120, {[&] {
              style = static_cast<DWORD>(GetWindowLong(Root(), GWL_STYLE));
              exStyle = static_cast<DWORD>(GetWindowLong(Root(), GWL_EXSTYLE));
              ClickAt(Item(3));  // a press inside does not activate it either
            }});
  // Read after the popup has closed, so it also covers the press inside the menu.
  stillActive = GetActiveWindow() == form;
  EXPECT_EQ(style & (WS_POPUP | WS_BORDER), WS_POPUP | WS_BORDER);
  EXPECT_EQ(exStyle & (WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW),
            WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW);
  EXPECT_TRUE(stillActive);
  EXPECT_THAT(log.Clicks, ElementsAre("&Close"));
}

TEST_F(PopupTest, DisabledItemsCannotBeChosen) {
  save->SetEnabled(false);
  // Each step relies on the menu having stayed open. If the click, Return or the mnemonic closed
  // it, the Escape step would remain and PopupWith would report it.
  PopupWith(100, 120,
            {[&] { ClickAt(Item(1)); },  // stays open
             [&] {
               Key(VK_RETURN);  // the disabled item is selected now
               Headless().InjectText("s");
             },
             [&] { Key(VK_ESCAPE); }});
  EXPECT_THAT(log.Clicks, IsEmpty());
}

// Each case pops up the same menu afresh with nothing selected, sends its keys, then its typed
// text. The first Down thus lands on row 0 and the first Up on row 3.
TEST_F(PopupTest, KeysChoose) {
  struct Case {
    std::vector<unsigned> keys;
    const char* typed;
    const char* chosen;
  };
  // In the second case Down goes to row 0, then row 1, then past the separator at row 2 to row 3,
  // so Return picks Close.
  const Case cases[] = {
      {{VK_DOWN, VK_RETURN}, "", "&Open"},
      {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, "", "&Close"},  // over the separator
      {{VK_UP, VK_RETURN}, "", "&Close"},                      // from nothing to the last
      {{VK_END, VK_DOWN, VK_RETURN}, "", "&Open"},             // wraps around
      {{VK_HOME, VK_END, VK_RETURN}, "", "&Close"},
      {{}, "S", "&Save"},  // mnemonics ignore case
      {{}, "c", "&Close"},
  };
  for (const Case& c : cases) {
    // The log outlives each popup, so without this a case would also see the clicks of the cases
    // before it.
    log.Clicks.clear();
    PopupWith(100, 120, {[&] {
                for (unsigned vk : c.keys) Key(vk);
                Headless().InjectText(c.typed);
              }});
    EXPECT_THAT(log.Clicks, ElementsAre(c.chosen)) << "typed '" << c.typed << "' after " << c.keys.size() << " keys";
  }
}

TEST_F(PopupTest, SeveralItemsWithOneMnemonicAreSteppedThrough) {
  auto* second = AddItem(menu->Items(), "&Send");
  PopupWith(100, 120, {[&] {
              // Save and Send share the letter, so typing it selects without choosing. The first s
              // stops at Save, the second moves on to Send, and Return then fires the selected
              // item.
              Headless().InjectText("ss");
              Key(VK_RETURN);
            }});
  EXPECT_THAT(log.Clicks, ElementsAre(second->Caption()));
}

TEST_F(PopupTest, LosingTheActivationCancels) {
  PopupWith(100, 120, {[&] {
              // An item is under the mouse when the activation goes, so the empty log shows that
              // the selection is dropped and not chosen.
              MoveTo(Item(0));
              Headless().InjectAppDeactivated();
            }});
  EXPECT_THAT(log.Clicks, IsEmpty());
}

TEST_F(PopupTest, InvisibleItemsAreLeftOut) {
  open->SetVisible(false);
  // Indexes count visible items, so with Open hidden row 0 is Save.
  PopupWith(100, 120, {[&] { ClickAt(Item(0)); }});
  EXPECT_THAT(log.Clicks, ElementsAre("&Save"));
}

TEST_F(PopupTest, StaysOnTheScreen) {
  struct Case {
    int x, y;
    TPopupAlignment alignment;
    bool leftOfX, aboveY;
  };
  // The screen is taken as 1024 by 768. At x 1020 just 4 pixels remain to the right, so the menu
  // has to lie left of the point; at y 760 just 8 remain below, so it has to lie above. The last
  // case has room on both sides and goes left because of its alignment alone.
  const Case cases[] = {
      {100, 120, paLeft, false, false},
      {1020, 120, paLeft, true, false},
      {100, 760, paLeft, false, true},
      {300, 120, paRight, true, false},
  };
  for (const Case& c : cases) {
    RECT r{};
    menu->SetAlignment(c.alignment);
    PopupWith(c.x, c.y, {[&] {
                GetWindowRect(Root(), &r);
                Key(VK_ESCAPE);
              }});
    // The two horizontal checks expect opposite answers, which also rules out a menu that
    // straddles x.
    EXPECT_EQ(r.right <= c.x, c.leftOfX) << c.x << "," << c.y;
    EXPECT_EQ(r.left >= c.x, !c.leftOfX) << c.x << "," << c.y;
    EXPECT_EQ(r.bottom <= c.y, c.aboveY) << c.x << "," << c.y;
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, 1024);
    EXPECT_LE(r.bottom, 768);
  }
}

TEST_F(PopupTest, OnPopupRunsFirstAndMayChangeTheItems) {
  class THandler : public TComponent {
   public:
    using TComponent::TComponent;
    TMenuItem* item = nullptr;
    void Popped(TObject*) { item->SetCaption("&Renamed"); }
  } handler(nullptr);
  handler.item = open;
  menu->SetOnPopup(TNotifyEvent(&handler, &THandler::Popped));
  // No item has the mnemonic R until the handler renames Open, so a click can come about only if
  // OnPopup ran before the typed letter was matched.
  PopupWith(100, 120, {[&] { Headless().InjectText("r"); }});
  EXPECT_THAT(log.Clicks, ElementsAre("&Renamed"));
}

TEST_F(PopupTest, AHandlerMayFreeTheMenu) {
  // The deletion happens inside the item's own OnClick, while Popup is still on the stack. Popup
  // must not touch the menu or its items once the handler returns.
  log.Action = [this] {
    delete menu;
    menu = nullptr;
  };
  // The steps are set without PopupWith, so the idle handler stays installed until TearDown
  // removes it.
  WhenIdle({[&] { ClickAt(Item(0)); }});
  menu->Popup(100, 120);
  EXPECT_THAT(log.Clicks, ElementsAre("&Open"));
  EXPECT_TRUE(MenuWindows().empty());
}

TEST_F(PopupTest, ItemsChangingWhileOpenShowAtOnce) {
  int heightBefore = 0;
  int heightAfter = 0;
  PopupWith(100, 120,
            {[&] {
               RECT r;
               GetWindowRect(Root(), &r);
               heightBefore = r.bottom - r.top;
               Key(VK_DOWN);  // Open is selected...
             },
             [&] {
               // Deletes the selected item in a step of its own, after the loop has taken in the
               // Down key. The selection must not keep pointing at the freed item: the next Down
               // lands on Save, now the first row, and Return chooses it.
               delete open;  // ...and goes away
               open = nullptr;
               RECT r;
               GetWindowRect(Root(), &r);
               heightAfter = r.bottom - r.top;
               Key(VK_DOWN);
               Key(VK_RETURN);
             }});
  // The second height was read while the menu was still open, so the window must have shrunk at
  // once and not at the next popup.
  EXPECT_LT(heightAfter, heightBefore);
  EXPECT_THAT(log.Clicks, ElementsAre("&Save"));
}

TEST_F(PopupTest, FreeingTheMenuWhileOpenEndsTheLoop) {
  // A timer of the form, dispatched by the menu's loop, frees it.
  rec.OnMessage(form, WM_TIMER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
    // A window timer repeats until it is killed.
    KillTimer(form, 1);
    delete menu;
    menu = nullptr;
    return 0;
  });
  // No idle steps are set here, so this timer is what brings the loop to its end. It reaches the
  // form because the menu's loop dispatches messages for other windows too.
  SetTimer(form, 1, 500, nullptr);
  TPopupMenu* popped = menu;
  popped->Popup(100, 120);
  EXPECT_EQ(menu, nullptr);
  EXPECT_TRUE(MenuWindows().empty());
  EXPECT_THAT(log.Clicks, IsEmpty());
}

TEST_F(PopupTest, AnEmptyMenuShowsNothing) {
  TPopupMenu empty(nullptr);
  // No input is prepared, so Popup has to return by itself instead of waiting in its loop.
  empty.Popup(100, 120);
  EXPECT_TRUE(MenuWindows().empty());
}

// Adds a fifth row, index 4, with two children. It comes after Close, so the row numbers of the
// base fixture still hold.
class SubmenuTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    recent = AddItem(menu->Items(), "&Recent");
    AddItem(recent, "&First");
    AddItem(recent, "S&econd");
  }
  // Takes the first visible menu window that is not the root, which is enough for one submenu
  // level. Gives null while no submenu is open.
  HWND Sub(HWND root) {
    for (HWND w : MenuWindows()) {
      if (w != root) return w;
    }
    return nullptr;
  }
  TMenuItem* recent = nullptr;
};

TEST_F(SubmenuTest, HoverOpensToTheRightAndAClickChoosesInIt) {
  HWND root = nullptr;
  RECT rootRect{};
  RECT subRect{};
  PopupWith(100, 120,
            {[&] {
               // Fetched before the hover, while the root is the single menu window.
               root = Root();
               GetWindowRect(root, &rootRect);
               MoveTo(ItemCenter(root, menu->Items(), 4));
             },
             [&] {
               // The submenu opens between the steps, when the loop handles the mouse move, so it
               // can be looked up here but not in the step before.
               GetWindowRect(Sub(root), &subRect);
               ClickAt(ItemCenter(Sub(root), recent, 1));
             }});
  EXPECT_GT(subRect.left, rootRect.left);
  // Leaves room for the submenu to overlap the root's right edge by up to 4 pixels.
  EXPECT_GE(subRect.left, rootRect.right - 4);
  EXPECT_THAT(log.Clicks, ElementsAre("S&econd"));
}

TEST_F(SubmenuTest, ClickOnTheParentItemDoesNotChoose) {
  // The first Escape closes the submenu and the second the root. Had the click opened nothing, the
  // first Escape would have closed the whole menu and left one step over.
  PopupWith(100, 120, {[&] { ClickAt(Item(4)); }, [&] { Key(VK_ESCAPE); }, [&] { Key(VK_ESCAPE); }});
  EXPECT_THAT(log.Clicks, IsEmpty());
}

TEST_F(SubmenuTest, KeysOpenAndCloseIt) {
  std::size_t openLevels = 0;
  std::size_t afterLeft = 0;
  PopupWith(100, 120,
            {[&] {
               // Up from no selection goes to the last row.
               Key(VK_UP);  // Recent
               Key(VK_RIGHT);
             },
             [&] {
               openLevels = MenuWindows().size();
               Key(VK_LEFT);
             },
             [&] {
               afterLeft = MenuWindows().size();
               Headless().InjectText("r");  // opens it with its first item selected
               // Moves from First, selected by the mnemonic, to Second.
               Key(VK_DOWN);
               Key(VK_RETURN);
             }});
  EXPECT_EQ(openLevels, 2u);
  EXPECT_EQ(afterLeft, 1u);
  EXPECT_THAT(log.Clicks, ElementsAre("S&econd"));
}

TEST_F(SubmenuTest, MovingToAnotherItemClosesIt) {
  std::size_t levels = 0;
  PopupWith(100, 120,
            {[&] { MoveTo(Item(4)); }, [&] { MoveTo(Item(0)); },
             [&] {
               // Counted one step after the move, once the loop has had the chance to close the
               // submenu.
               levels = MenuWindows().size();
               Key(VK_ESCAPE);
             }});
  EXPECT_EQ(levels, 1u);
}

class MenuPaintTest : public PopupTest {
 protected:
  // How many pixels of `rect` on the shot have the colour.
  static int CountColor(const backend::Image& shot, const RECT& rect, std::uint32_t color) {
    // Right and bottom are exclusive, as in any RECT, so neighbouring rows do not share pixels.
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) count += shot.At(x, y) == color ? 1 : 0;
    }
    return count;
  }
};

TEST_F(MenuPaintTest, TheClassicLook) {
  save->SetEnabled(false);
  close->SetChecked(true);
  backend::Image shot;
  RECT window{};
  RECT rows[4];
  PopupWith(100, 120,
            {[&] { MoveTo(Item(3)); },
             [&] {
               // Taken in a second step so that the hover over Close has been handled and painted.
               shot = CaptureScreen();
               GetWindowRect(Root(), &window);
               // The rectangles depend on the window's place on the screen, so they are worked out
               // while it is still open.
               for (int i = 0; i < 4; ++i) rows[i] = ItemScreenRect(Root(), menu->Items(), i);
               Key(VK_ESCAPE);
             }});
  const std::uint32_t face = ScreenColor(COLOR_MENU);
  const std::uint32_t bar = ScreenColor(COLOR_HIGHLIGHT);
  // The flat border, then the raised edge: light top-left, dark bottom-right.
  EXPECT_EQ(shot.At(window.left, window.top + 10), ScreenColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(shot.At(window.left + 2, window.top + 10), ScreenColor(COLOR_3DHILIGHT));
  // The right edge is exclusive: right - 1 is the flat border and right - 2 the raised edge inside
  // it.
  EXPECT_EQ(shot.At(window.right - 2, window.top + 10), ScreenColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(shot.At(rows[0].left + 2, rows[0].top + 2), face);
  // The selected item sits on the highlight bar, its check mark and text in the highlight text colour.
  EXPECT_EQ(shot.At(rows[3].left + 1, rows[3].top + 1), bar);
  EXPECT_EQ(shot.At(rows[3].right - 1, rows[3].bottom - 1), bar);
  const RECT checkColumn{rows[3].left, rows[3].top, rows[3].left + menu_layout::kCheckColumn, rows[3].bottom};
  EXPECT_GT(CountColor(shot, checkColumn, ScreenColor(COLOR_HIGHLIGHTTEXT)), 10);
  EXPECT_GT(CountColor(shot, rows[3], ScreenColor(COLOR_HIGHLIGHTTEXT)), 30);
  // Ordinary text is the menu text colour; the disabled item is embossed without it (the text is
  // smoothed, so few pixels have the exact colours).
  EXPECT_GT(CountColor(shot, rows[0], ScreenColor(COLOR_MENUTEXT)), 5);
  EXPECT_EQ(CountColor(shot, rows[1], ScreenColor(COLOR_MENUTEXT)), 0);
  EXPECT_GT(CountColor(shot, rows[1], ScreenColor(COLOR_3DSHADOW)), 5);
  EXPECT_GT(CountColor(shot, rows[1], ScreenColor(COLOR_3DHILIGHT)), 5);
  // The separator is an etched line: shadow over light.
  const int middle = (rows[2].top + rows[2].bottom) / 2;
  // The two lines meet at the middle: if it is 45, row 44 holds the shadow and row 45 the light.
  const int x = (rows[2].left + rows[2].right) / 2;
  EXPECT_EQ(shot.At(x, middle - 1), ScreenColor(COLOR_3DSHADOW));
  EXPECT_EQ(shot.At(x, middle), ScreenColor(COLOR_3DHILIGHT));
  EXPECT_EQ(CountColor(shot, rows[2], bar), 0);
}

}  // namespace
