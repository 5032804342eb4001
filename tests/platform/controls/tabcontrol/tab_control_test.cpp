// The tab control on the headless screen: items, geometry, selection by mouse and keyboard with
// the parent's consent, and what the selected tab looks like.
#include "platform/controls/tabcontrol/tab_control.h"

#include <string>
#include <vector>

#include "platform/gdi/sys_colors.h"
#include "tests/support/headless_test.h"

namespace {

using Notes = std::vector<std::string>;

// MakeTabs gives this id to every control it creates, so ParentProc can check the sender's id the
// same way even when a test makes a second tab control.
constexpr int kTabsId = 42;

// Each test starts with an empty tab control, `tabs_`, inside a visible parent window. Input goes
// in as messages or injected clicks and keys; what the control tells its parent comes back through
// ParentProc, which turns each WM_NOTIFY into a string in `notes_`. Tests compare that list
// exactly, so they clear it between steps.
class TabControlTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // ParentProc is static and finds the fixture only through this pointer, so it is set before
    // the parent window exists.
    current_ = this;
    RegisterTabControlClass();
    WNDCLASS existing;
    // The window class outlives a single test when several run in one process, so it is registered
    // only if it is not there yet.
    if (!GetClassInfo(nullptr, "TabTestParent", &existing)) {
      WNDCLASS wc;
      wc.lpfnWndProc = &TabControlTest::ParentProc;
      // A class background may be a system colour index plus one in place of a brush handle; the
      // one added keeps index 0 apart from a null brush.
      wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
      wc.lpszClassName = "TabTestParent";
      RegisterClass(&wc);
    }
    parent_ = CreateWindowEx(0, "TabTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr, nullptr,
                             nullptr);
    tabs_ = MakeTabs(0);
    ASSERT_NE(tabs_, nullptr);
  }
  // The pointer is cleared last, so a notification sent while the base class tears down still
  // finds the fixture. After that ParentProc hands everything to DefWindowProc.
  void TearDown() override {
    HeadlessTest::TearDown();
    current_ = nullptr;
  }

  // `style` is added to the child and visible bits. Every control gets the same place in the
  // parent, so a test that makes a second one has to move it before clicking on it.
  HWND MakeTabs(DWORD style) {
    HWND hwnd = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 400, 200, parent_,
                               reinterpret_cast<void*>(static_cast<std::intptr_t>(kTabsId)), nullptr, nullptr);
    Pump();
    return hwnd;
  }

  // Returns the control's answer: the index the tab landed on, or -1 when it was refused. The cast
  // is needed because the same record also serves for reading text back, so its pointer is not
  // const.
  static LRESULT Insert(HWND tabs, int index, const char* text, LPARAM param = 0) {
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<char*>(text);
    item.lParam = param;
    return SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }
  // The captions grow in length, which the width comparisons rely on, and tab 0 ends up selected
  // because it went in first.
  void InsertThree() {
    Insert(tabs_, 0, "One");
    Insert(tabs_, 1, "Second");
    Insert(tabs_, 2, "The third tab");
    Pump();
  }
  static int CurSel(HWND tabs) { return static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
  // The rectangle is in the control's client coordinates. A failed request marks the test failed
  // but still returns an empty rectangle, since a fatal assertion cannot be used in a function
  // that returns a value.
  static RECT ItemRect(HWND tabs, int index) {
    RECT r{};
    EXPECT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  static std::string ItemText(HWND tabs, int index, int size = 64) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    if (!SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) return "<none>";
    return buffer.data();
  }
  // Converts through `tabs_` only; points in another control need their own ClientToScreen.
  POINT ScreenPoint(int x, int y) {
    POINT p{x, y};
    ClientToScreen(tabs_, &p);
    return p;
  }
  // The middle of the tab keeps the click away from the edges, where a selected neighbour overlaps
  // it.
  void ClickTab(int index) {
    RECT r = ItemRect(tabs_, index);
    Click(ScreenPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // Cuts the area out of a capture of the screen. Pixel (0, 0) of the result is the top left of
  // `client`, so for an area that starts at the client origin, client coordinates index the image
  // directly.
  backend::Image Grab(const RECT& client) {
    backend::Image screen = CaptureScreen();
    POINT origin = ScreenPoint(client.left, client.top);
    backend::Image out(client.right - client.left, client.bottom - client.top);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) out.Set(x, y, screen.At(origin.x + x, origin.y + y));
    }
    return out;
  }

  HWND parent_ = nullptr;
  HWND tabs_ = nullptr;
  Notes notes_;
  // The parent's reply to TCN_SELCHANGING: zero lets the selection move, anything else holds it.
  LRESULT changingAnswer_ = 0;

 private:
  // Records each notification with the selection the control reports at that moment.
  // TCN_SELCHANGING arrives before the move and TCN_SELCHANGE after it, so going from tab 0 to tab
  // 2 gives "changing 0", "change 2".
  static LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TabControlTest* self = current_;
    if (self == nullptr || msg != WM_NOTIFY) return DefWindowProc(hwnd, msg, wParam, lParam);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    EXPECT_EQ(wParam, static_cast<WPARAM>(kTabsId));
    EXPECT_EQ(header->idFrom, static_cast<UINT_PTR>(kTabsId));
    // Asks the sender and not `tabs_`, since a test may have a second control under the same
    // parent.
    int sel = CurSel(header->hwndFrom);
    switch (header->code) {
      case TCN_SELCHANGING:
        self->notes_.push_back("changing " + std::to_string(sel));
        return self->changingAnswer_;
      case TCN_SELCHANGE:
        self->notes_.push_back("change " + std::to_string(sel));
        return 0;
      case NM_CLICK:
        self->notes_.push_back("click");
        return 0;
      default:
        // Any other code is recorded too, so an unexpected notification breaks the exact
        // comparisons of `notes_`.
        self->notes_.push_back("code " + std::to_string(header->code));
        return 0;
    }
  }
  static TabControlTest* current_;
};

TabControlTest* TabControlTest::current_ = nullptr;

// A COLORREF holds red in its lowest byte, while captured pixels hold it in the third byte, so the
// channels swap places: RGB(1, 2, 3) is 0x030201 as a COLORREF and 0x010203 here.
std::uint32_t Sys(int index) {
  COLORREF c = GetSysColor(index);
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

TEST_F(TabControlTest, ItemsKeepTheirTextAndParamAndTheFirstStartsSelected) {
  EXPECT_EQ(CurSel(tabs_), -1);
  EXPECT_EQ(Insert(tabs_, 0, "Beta", 20), 0);
  EXPECT_EQ(CurSel(tabs_), 0) << "the first tab inserted is selected";
  // Going in at 0 pushes the selected "Beta" to index 1, which is why the selection reads 1
  // further down.
  EXPECT_EQ(Insert(tabs_, 0, "Alpha", 10), 0);
  EXPECT_EQ(Insert(tabs_, 99, "Gamma", 30), 2) << "past the end appends";
  EXPECT_EQ(Insert(tabs_, -1, "Bad"), -1);
  EXPECT_EQ(SendMessage(tabs_, TCM_INSERTITEM, 0, 0), -1) << "no item record";
  EXPECT_EQ(SendMessage(tabs_, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(CurSel(tabs_), 1) << "the selection follows its tab";

  EXPECT_EQ(ItemText(tabs_, 0), "Alpha");
  EXPECT_EQ(ItemText(tabs_, 2), "Gamma");
  EXPECT_EQ(ItemText(tabs_, 3), "<none>");
  TCITEM item;
  item.mask = TCIF_PARAM;
  SendMessage(tabs_, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.lParam, 20);

  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>("Größe");
  EXPECT_TRUE(SendMessage(tabs_, TCM_SETITEM, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(ItemText(tabs_, 1), "Größe");
  // In UTF-8 "ö" takes two bytes. A size of 4 leaves three for text, enough for "Gr" and half of
  // "ö", so the half is dropped; a size of 5 leaves four, which "Grö" fills exactly.
  EXPECT_EQ(ItemText(tabs_, 1, 4), "Gr") << "a short buffer never splits a character";
  EXPECT_EQ(ItemText(tabs_, 1, 5), "Grö");

  // Removing "Alpha" in front of the selected tab shifts the selection from 1 to 0. The next
  // delete takes the selected tab itself, and "Gamma", though still there, does not inherit the
  // selection.
  EXPECT_TRUE(SendMessage(tabs_, TCM_DELETEITEM, 0, 0));
  EXPECT_EQ(CurSel(tabs_), 0);
  EXPECT_TRUE(SendMessage(tabs_, TCM_DELETEITEM, 0, 0));
  EXPECT_EQ(CurSel(tabs_), -1) << "deleting the selected tab leaves none selected";
  EXPECT_FALSE(SendMessage(tabs_, TCM_DELETEITEM, 5, 0));
  EXPECT_TRUE(SendMessage(tabs_, TCM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessage(tabs_, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_TRUE(notes_.empty()) << "item messages do not notify";
}

TEST_F(TabControlTest, TabsSitSideBySideSizedToTheirCaptionsInTheControlsFont) {
  InsertThree();
  RECT r0 = ItemRect(tabs_, 0);
  RECT r1 = ItemRect(tabs_, 1);
  RECT r2 = ItemRect(tabs_, 2);
  // Right edges are exclusive, so equal values mean the tabs touch with neither gap nor overlap.
  EXPECT_EQ(r0.right, r1.left);
  EXPECT_EQ(r1.right, r2.left);
  EXPECT_EQ(r0.top, r2.top);
  EXPECT_EQ(r0.bottom, r2.bottom);
  EXPECT_LT(r0.right - r0.left, r1.right - r1.left);
  EXPECT_LT(r1.right - r1.left, r2.right - r2.left);

  TEXTMETRIC tm;
  HDC dc = GetDC(tabs_);
  // No font has been set yet, so the height is measured against the system font.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  GetTextMetrics(dc, &tm);
  ReleaseDC(tabs_, dc);
  EXPECT_GE(r0.bottom - r0.top, tm.tmHeight + 6);
  EXPECT_LE(r0.bottom - r0.top, tm.tmHeight + 8);

  // The two fonts differ only in weight, so a change in width can come only from measuring the
  // captions again.
  HFONT regular = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  HFONT bold = CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  SendMessage(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(regular), TRUE);
  RECT plain = ItemRect(tabs_, 2);
  SendMessage(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
  RECT heavy = ItemRect(tabs_, 2);
  EXPECT_GT(heavy.right - heavy.left, plain.right - plain.left) << "bold captions are wider";
  Pump();
  // The control lets go of the font before it is deleted, so it never draws with a dead handle.
  SendMessage(tabs_, WM_SETFONT, 0, FALSE);
  DeleteObject(regular);
  DeleteObject(bold);
}

TEST_F(TabControlTest, ClickSelectsWithTheParentsConsent) {
  InsertThree();
  ClickTab(2);
  EXPECT_EQ(CurSel(tabs_), 2);
  EXPECT_EQ(notes_, (Notes{"changing 0", "change 2", "click"}));
  EXPECT_EQ(GetFocus(), tabs_);
  notes_.clear();

  ClickTab(2);
  EXPECT_EQ(notes_, (Notes{"click"})) << "clicking the selected tab changes nothing";
  notes_.clear();

  changingAnswer_ = TRUE;
  ClickTab(1);
  EXPECT_EQ(CurSel(tabs_), 2) << "a non-zero answer to TCN_SELCHANGING keeps the selection";
  // The click is still reported after a refusal; only "change" is absent.
  EXPECT_EQ(notes_, (Notes{"changing 2", "click"}));
}

TEST_F(TabControlTest, ArrowsStepAndCtrlTabCycles) {
  InsertThree();
  SetFocus(tabs_);
  Pump();
  EXPECT_EQ(SendMessage(tabs_, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  struct Step {
    unsigned vk;
    unsigned modifiers;
    int selected;
  };
  const Step steps[] = {
      {VK_RIGHT, 0, 1},
      {VK_RIGHT, 0, 2},
      {VK_RIGHT, 0, 2},  // no wrapping
      {VK_LEFT, 0, 1},
      {VK_TAB, backend::kModCtrl, 2},
      {VK_TAB, backend::kModCtrl, 0},  // wraps round
      {VK_TAB, backend::kModCtrl | backend::kModShift, 2},
      {VK_LEFT, 0, 1},
      {VK_LEFT, 0, 0},
      {VK_LEFT, 0, 0},
  };
  for (const Step& step : steps) {
    PressKey(step.vk, step.modifiers);
    EXPECT_EQ(CurSel(tabs_), step.selected) << "after key " << step.vk << " with modifiers " << step.modifiers;
  }
  // Of the ten steps, the third and the last run into an end and change nothing, so they must not
  // notify either: 8 changes times 2 is 16.
  EXPECT_EQ(notes_.size(), 16u) << "a pair of notifications for each of the eight changes";
}

TEST_F(TabControlTest, KeepsCtrlTabFromTheDialogManager) {
  MSG ctrlTab;
  ctrlTab.hwnd = tabs_;
  ctrlTab.message = WM_KEYDOWN;
  ctrlTab.wParam = VK_TAB;
  // Each call asks about the same Tab key press, so a different answer can come only from whether
  // Ctrl is held.
  const auto code = [&] { return SendMessage(tabs_, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&ctrlTab)); };
  EXPECT_EQ(code(), DLGC_WANTARROWS) << "plain Tab moves the focus on";
  Headless().InjectKeyDown(VK_CONTROL, 0);
  Pump();
  EXPECT_EQ(code(), DLGC_WANTARROWS | DLGC_WANTTAB);
  Headless().InjectKeyUp(VK_CONTROL, 0);
  Pump();
}

TEST_F(TabControlTest, SetCurSelIsSilentAndSetCurFocusAsksTheParent) {
  InsertThree();
  EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, 2, 0), 0);
  // The answer is the previously selected index, here 2. The out-of-range requests that follow
  // return -1 and leave tab 1 selected.
  EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, 1, 0), 2);
  EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, 3, 0), -1);
  EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0), -1);
  EXPECT_EQ(CurSel(tabs_), 1);
  EXPECT_TRUE(notes_.empty());

  // Unlike TCM_SETCURSEL, this takes the same route as a click and sends the pair of
  // notifications.
  SendMessage(tabs_, TCM_SETCURFOCUS, 0, 0);
  EXPECT_EQ(CurSel(tabs_), 0);
  EXPECT_EQ(SendMessage(tabs_, TCM_GETCURFOCUS, 0, 0), 0);
  EXPECT_EQ(notes_, (Notes{"changing 1", "change 0"}));
}

TEST_F(TabControlTest, HitTestFindsTabsAndNothingElse) {
  InsertThree();
  RECT r1 = ItemRect(tabs_, 1);
  TCHITTESTINFO info;
  // Three pixels in clears the part of tab 1 that the raised tab 0 covers.
  info.pt = POINT{r1.left + 3, r1.top + 3};
  EXPECT_EQ(SendMessage(tabs_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 1);
  EXPECT_EQ(info.flags, TCHT_ONITEMLABEL);
  info.pt = POINT{200, 150};  // on the page
  EXPECT_EQ(SendMessage(tabs_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), -1);
  EXPECT_EQ(info.flags, TCHT_NOWHERE);
  // The selected tab is raised over its neighbour's edge and answers there.
  RECT r0 = ItemRect(tabs_, 0);
  info.pt = POINT{r0.right, r0.top + 3};
  EXPECT_EQ(SendMessage(tabs_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(SendMessage(tabs_, TCM_HITTEST, 0, 0), -1);
}

TEST_F(TabControlTest, AdjustRectRoundTripsBetweenWindowAndDisplay) {
  InsertThree();
  RECT client;
  GetClientRect(tabs_, &client);
  RECT display = client;
  SendMessage(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  RECT tab = ItemRect(tabs_, 0);
  EXPECT_GE(display.top, tab.bottom + 2) << "below the tabs and the page's top border";
  EXPECT_GE(display.left, 2);
  EXPECT_LE(display.right, client.right - 2);
  EXPECT_LE(display.bottom, client.bottom - 2);
  RECT back = display;
  SendMessage(tabs_, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&back));
  // The two directions must be exact inverses, without losing a pixel on any side.
  EXPECT_EQ(back, client);
}

// What a page control without a window yet asks for: the same area the window would report.
TEST_F(TabControlTest, TheDisplayRectWithoutAWindowIsTheWindowsOwn) {
  InsertThree();
  RECT client;
  GetClientRect(tabs_, &client);
  HFONT big = CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  // A null font stands for the system font, both in WM_SETFONT and in TabControlDisplayRect.
  for (HFONT font : {static_cast<HFONT>(nullptr), big}) {
    SendMessage(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    RECT display = client;
    SendMessage(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(TabControlDisplayRect(font, client), display) << (font ? "a big font" : "the system font");
  }
  SendMessage(tabs_, WM_SETFONT, 0, 0);
  DeleteObject(big);
  // Six pixels are too few for the tabs and the borders together, so plain subtraction would turn
  // the rectangle inside out.
  const RECT tiny = TabControlDisplayRect(nullptr, RECT{0, 0, 6, 6});
  EXPECT_TRUE(tiny.right >= tiny.left && tiny.bottom >= tiny.top) << "never less than empty";
}

TEST_F(TabControlTest, FocusNeverKeepsTheFocusWhereItWas) {
  HWND never = MakeTabs(TCS_FOCUSNEVER);
  // Moves it below `tabs_`, which ends at y 210, so the click cannot land on the other control.
  SetWindowPos(never, nullptr, 10, 220, 400, 60, SWP_NOZORDER);
  Insert(never, 0, "A");
  Insert(never, 1, "B");
  SetFocus(tabs_);
  Pump();
  RECT r = {};
  SendMessage(never, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(never, &p);
  Click(p);
  EXPECT_EQ(CurSel(never), 1);
  EXPECT_EQ(GetFocus(), tabs_);
}

TEST_F(TabControlTest, SelectedTabIsRaisedAndOpenToThePage) {
  InsertThree();
  RECT r0 = ItemRect(tabs_, 0);
  RECT r1 = ItemRect(tabs_, 1);
  // Covers tabs 0 and 1 and reaches a few rows below them, so the page's top border at `r0.bottom`
  // is in the picture.
  RECT strip{0, 0, r1.right + 4, r0.bottom + 4};
  backend::Image firstSelected = Grab(strip);
  SendMessage(tabs_, TCM_SETCURSEL, 1, 0);
  Pump();
  backend::Image secondSelected = Grab(strip);

  int mid0 = (r0.left + r0.right) / 2;
  int mid1 = (r1.left + r1.right) / 2;
  // Selected: its top line is kSelectedGrowth higher, and the page border under it is gone.
  EXPECT_EQ(firstSelected.At(mid0, r0.top - 2), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(firstSelected.At(mid1, r1.top - 2), Sys(COLOR_BTNFACE));
  EXPECT_EQ(firstSelected.At(mid1, r1.top), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(firstSelected.At(mid0, r0.bottom), Sys(COLOR_BTNFACE)) << "open to the page";
  EXPECT_EQ(firstSelected.At(mid1, r1.bottom), Sys(COLOR_BTNHIGHLIGHT)) << "the page's top border";
  EXPECT_EQ(secondSelected.At(mid1, r1.top - 2), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(secondSelected.At(mid0, r0.top - 2), Sys(COLOR_BTNFACE));
  EXPECT_EQ(secondSelected.At(mid0, r0.bottom), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_F(TabControlTest, PageHasARaisedBorder) {
  InsertThree();
  RECT client;
  GetClientRect(tabs_, &client);
  backend::Image image = Grab(client);
  // Halfway down lies below the tabs, so this row crosses only the page and its side borders.
  int y = image.height / 2;
  EXPECT_EQ(image.At(0, y), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(image.At(image.width - 1, y), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(image.At(image.width - 2, y), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(image.At(image.width / 2, image.height - 1), Sys(COLOR_3DDKSHADOW));
}

TEST_F(TabControlTest, FocusRectangleMarksTheSelectedTabWhenFocused) {
  InsertThree();
  RECT r0 = ItemRect(tabs_, 0);
  // Spans the control's full width, so a change drawn at any other tab is noticed as well.
  RECT strip{0, 0, 400, r0.bottom};
  backend::Image unfocused = Grab(strip);
  SetFocus(tabs_);
  Pump();
  backend::Image focused = Grab(strip);
  int changed = 0;
  int changedOutsideTab0 = 0;
  // The selected tab is drawn two pixels beyond its item rectangle at either side and above it, so
  // changes there still count as its own.
  RECT raised{r0.left - 2, 0, r0.right + 2, r0.bottom};
  for (int y = 0; y < focused.height; ++y) {
    for (int px = 0; px < focused.width; ++px) {
      if (focused.At(px, y) == unfocused.At(px, y)) continue;
      ++changed;
      if (!PtInRect(&raised, POINT{px, y})) ++changedOutsideTab0;
    }
  }
  // Without this check the test would also pass if focus drew nothing at all.
  EXPECT_GT(changed, 0);
  EXPECT_EQ(changedOutsideTab0, 0);
}

}  // namespace
