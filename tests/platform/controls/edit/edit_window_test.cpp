// The edit window's layout, painting, messages and notifications, seen from outside.
#include <gtest/gtest.h>

#include "edit_window_fixture.h"
#include "platform/gdi/sys_colors.h"

namespace edit::testing {
namespace {

using EditWindow = EditWindowTest;

// Drives edit windows with messages, input and style changes, then compares query results, the
// parent's logged notifications and colour requests, and pixels from the headless screen with what
// is expected. Each test makes its edits through the fixture, and after a change Pump runs before
// pixels are read. Expected positions come from TextWidth and LineHeight, which measure the system
// font on a screen DC, so they hold only while the edit draws in that same font. Ink positions get
// a few pixels of slack, since a glyph's ink need not fill its measured width.
int TextWidth(const char* text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SIZE size{};
  // A length of -1 measures up to the terminating null, so callers can pass plain literals.
  GetTextExtentPoint32(dc, text, -1, &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

// tmHeight leaves out external leading, so the tests expect line n to start n * LineHeight() below
// the top of the formatting rectangle.
int LineHeight() {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return tm.tmHeight;
}

// Initialised before any test's SetUp runs, so both calls must work without the headless screen
// being up.
const std::uint32_t kWindow = ScreenColor(GetSysColor(COLOR_WINDOW));

// The rectangle is set well inside the client area and holds two of the five lines, so text that
// ignored it would leave ink outside on the left, right or bottom.
TEST_F(EditWindow, TextIsLaidOutPaintedAndHitTestedInsideTheFormattingRectangle) {
  HWND edit = MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL, RECT{20, 20, 260, 100},
                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\r\nsecond line\r\nthird\r\nfourth\r\nfifth");
  const RECT rect{30, 20, 120, 20 + LineHeight() * 2};
  SendMessage(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  Pump();
  RECT got{};
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&got));
  EXPECT_EQ(got, rect);

  // InkBounds gives an empty rectangle when nothing differs from the background. The ASSERT stops
  // there, as the edge checks below would mean nothing without ink.
  const RECT ink = InkBounds(edit, kWindow);
  ASSERT_LT(ink.left, ink.right) << "nothing drawn";
  EXPECT_GE(ink.left, rect.left);
  EXPECT_LE(ink.left, rect.left + 3);
  EXPECT_GE(ink.top, rect.top);
  EXPECT_LE(ink.right, rect.right);  // the long line is cut at the rectangle's edge
  EXPECT_GE(ink.right, rect.right - 3);
  EXPECT_LE(ink.bottom, rect.bottom);

  ClickAt(edit, POINT{rect.left + 2, rect.top + 3});
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{0}, DWORD{0}));
  ClickAt(edit, POINT{rect.left + 2, rect.top + LineHeight() + 3});
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, Sel(edit).first, 0), 1);
}

// Empty text still counts as one line, and a trailing break opens an empty last line, so "a\r\n"
// gives 2. ES_AUTOHSCROLL turns wrapping off: the ten words stay on one line although the edit is
// only 100 pixels wide.
TEST_F(EditWindow, LineCounts) {
  struct Case {
    DWORD style;
    const char* text;
    LRESULT lines;
  };
  const Case cases[] = {
      {ES_MULTILINE, "", 1},
      {0, "", 1},
      {ES_MULTILINE, "a\r\nb\nc", 3},
      {ES_MULTILINE, "a\r\n", 2},
      {0, "a\r\nb", 1},  // a single-line edit keeps breaks as text
      {ES_MULTILINE | ES_AUTOHSCROLL, "one two three four five six seven eight nine ten", 1},
  };
  for (const Case& c : cases) {
    HWND edit = MakeEdit(c.style, RECT{0, 0, 100, 40}, c.text);
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), c.lines) << c.text;
    DestroyWindow(edit);
  }
}

// The same text is laid out again each time EM_SETRECT changes the width, with no new text set in
// between.
TEST_F(EditWindow, WrappedLineCountFollowsTheRectangleWidth) {
  HWND edit = MakeEdit(ES_MULTILINE, RECT{0, 0, 300, 100}, "one two three four five six seven eight nine ten");
  const int wide = TextWidth("one two three four five six seven eight nine ten") + 10;
  RECT rect{0, 0, wide, 100};
  SendMessage(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1);
  // Wide enough for "one two " but not for "three", so the first break must fall after the second
  // space, at position 8.
  rect.right = TextWidth("one two thre");
  SendMessage(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // Only a lower bound is checked, because the exact count depends on the widths of the later
  // words.
  const LRESULT narrow = SendMessage(edit, EM_GETLINECOUNT, 0, 0);
  EXPECT_GE(narrow, 4);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 8);  // "one two " | "three ..."
  // The space at the wrap belongs to the line it ends: 3 + 1 + 3 + 1 = 8 characters.
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 8);
  // Line indexes start at 0, so the count itself is one past the last line and has no start
  // position.
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, narrow, 0), -1);
}

// With a client 200 pixels wide, room is 198. If "Hi" measured 16, it would start at 1 on the
// left, at 1 + 182 / 2 = 92 centred, and at 1 + 198 - 16 - 1 = 182 on the right.
TEST_F(EditWindow, AlignmentPlacesEachLine) {
  const RECT at{20, 20, 220, 40};
  const int width = TextWidth("Hi");
  struct Case {
    DWORD style;
    int expectedLeft;
  };
  RECT client{0, 0, at.right - at.left, at.bottom - at.top};
  const int left = 1;                 // default margins: 1 pixel each side
  const int room = client.right - 2;  // the rectangle between them
  const Case cases[] = {
      {ES_LEFT, left},
      {ES_CENTER, left + (room - width) / 2},
      {ES_RIGHT, left + room - width - 1},
  };
  for (const Case& c : cases) {
    // Single-line and multiline edits must place the text alike, so each alignment runs through
    // both.
    for (DWORD multi : {DWORD{0}, ES_MULTILINE}) {
      HWND edit = MakeEdit(c.style | multi, at, "Hi");
      const RECT ink = InkBounds(edit, kWindow);
      EXPECT_NEAR(ink.left, c.expectedLeft, 2) << "style " << c.style << " multi " << multi;
      EXPECT_NEAR(ink.right, c.expectedLeft + width, 2) << "style " << c.style << " multi " << multi;
      DestroyWindow(edit);
    }
  }
}

// Lines of very different length tell centring each line apart from centring the text as one
// block, where the short line would start level with the long one.
TEST_F(EditWindow, CentredLinesAreCentredOneByOne) {
  MakeEdit(ES_MULTILINE | ES_CENTER, RECT{0, 0, 200, 60}, "W\r\nWWWWWWWW");
  const int lh = LineHeight();
  const backend::Image screen = CaptureScreen();
  for (int line = 0; line < 2; ++line) {
    int first = -1;
    int last = -1;
    // Rows start at 1 because the formatting rectangle leaves one pixel at the top. The edit sits
    // at the parent's origin, so screen and client coordinates are the same here.
    for (int y = 1 + line * lh; y < 1 + (line + 1) * lh; ++y)
      for (int x = 0; x < 200; ++x)
        if (screen.At(x, y) != kWindow) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
    ASSERT_GE(first, 0) << "line " << line;
    // last is the final inked column, so adding 1 gives the exclusive right edge: ink in columns
    // 95 to 104 has its middle at (95 + 104 + 1) / 2 = 100, half the client width.
    EXPECT_NEAR((first + last + 1) / 2, 100, 2) << "line " << line;
  }
}

// The edit is first given a modified flag, an undo step and a caret away from 0, so that the
// resets checked after SetWindowText are real changes.
TEST_F(EditWindow, SetTextNotifiesAndResets) {
  HWND edit = MakeEdit(ES_MULTILINE, RECT{0, 0, 200, 60}, "abc");
  SendMessage(edit, EM_SETSEL, 1, 2);
  SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), TRUE);
  // Drops what the replacement itself logged, leaving only the notifications of SetWindowText.
  notifications_.clear();
  SetWindowText(edit, "new");
  EXPECT_EQ(notifications_, (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{0}, DWORD{0}));
  EXPECT_EQ(Text(edit), "new");
}

TEST_F(EditWindow, PositionsCountCodePointsAndTextTravelsAsUtf8) {
  HWND edit = MakeEdit(0, RECT{0, 0, 200, 30}, "h\xC3\xA9\xF0\x9F\x98\x80!");
  // Text length is in UTF-8 bytes, 1 + 2 + 4 + 1 = 8, while selections and line lengths count the
  // four code points.
  EXPECT_EQ(GetWindowTextLength(edit), 8);
  SendMessage(edit, EM_SETSEL, 1, -1);
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{1}, DWORD{4}));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(1, 4));
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 4);
  // A short buffer takes whole code points only.
  char buffer[6];
  // Six bytes leave five for text beside the terminator. "h" and the two-byte letter take 3, and
  // the four-byte character would make 7, so copying stops before it.
  EXPECT_EQ(GetWindowText(edit, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "h\xC3\xA9");
  // Reversed ranges keep the caret at the end given; -1 start drops the selection.
  SendMessage(edit, EM_SETSEL, 3, 1);
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{1}, DWORD{3}));
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  // The selection collapses to the caret. Getting 1 and not 3 proves that the reversed range above
  // left the caret at its second argument.
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{1}, DWORD{1}));
  SendMessage(edit, EM_SETSEL, 50, 99);  // clamped
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{4}, DWORD{4}));
  // The text ends at position 4, so 5 names no place in it.
  EXPECT_EQ(SendMessage(edit, EM_POSFROMCHAR, 5, 0), -1);
}

TEST_F(EditWindow, InvalidUtf8IsKeptAsReplacementCharacters) {
  HWND edit = MakeEdit(0, RECT{0, 0, 200, 30});
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  SetWindowText(edit,
                "a\xFF"
                "b");
  EXPECT_EQ(Text(edit),
            "a\xEF\xBF\xBD"
            "b");
}

// The parent's answers are set before the edit exists, so its first painting already uses them.
// RGB() keeps red in the low byte while screen pixels are 0x00RRGGBB, so RGB(255, 0, 0) is read
// back as 0xFF0000.
TEST_F(EditWindow, ParentColoursPaintTheBackgroundAndText) {
  answerBrush_ = CreateSolidBrush(RGB(255, 0, 0));
  answerTextColor_ = RGB(0, 0, 255);
  HWND edit = MakeEdit(0, RECT{20, 20, 220, 50}, "WWW");
  EXPECT_EQ(ClientPixel(edit, 150, 20), 0xFF0000u);  // the erase used the parent's brush
  bool blue = false;
  const RECT ink = InkBounds(edit, 0xFF0000);
  for (int y = ink.top; y < ink.bottom; ++y)
    for (int x = ink.left; x < ink.right; ++x) blue = blue || ClientPixel(edit, x, y) == 0x0000FFu;
  EXPECT_TRUE(blue) << "text not in the parent's colour";
  ASSERT_FALSE(colorRequests_.empty());
  EXPECT_EQ(colorRequests_.back(), WM_CTLCOLOREDIT);

  // Cleared so that the request checked below can only come from the repaint that turning
  // read-only causes.
  colorRequests_.clear();
  SendMessage(edit, EM_SETREADONLY, TRUE, 0);
  EXPECT_TRUE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
  Pump();
  ASSERT_FALSE(colorRequests_.empty());
  EXPECT_EQ(colorRequests_.back(), WM_CTLCOLORSTATIC);
}

// answerBrush_ stays null, so the parent answers 0 and the edit falls back on system colours: the
// window colour while editable, the button face once read-only. The sampled pixel lies to the
// right of the single letter.
TEST_F(EditWindow, DefaultColoursWithoutAnAnswer) {
  HWND edit = MakeEdit(0, RECT{20, 20, 220, 50}, "W");
  EXPECT_EQ(ClientPixel(edit, 150, 15), kWindow);
  SendMessage(edit, EM_SETREADONLY, TRUE, 0);
  Pump();
  EXPECT_EQ(ClientPixel(edit, 150, 15), ScreenColor(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(EditWindow, DisabledTextIsGrey) {
  HWND edit = MakeEdit(0, RECT{20, 20, 220, 50}, "WWWW");
  EnableWindow(edit, FALSE);
  Pump();
  const std::uint32_t grey = ScreenColor(GetSysColor(COLOR_GRAYTEXT));
  const std::uint32_t face = ScreenColor(GetSysColor(COLOR_BTNFACE));
  // A disabled edit has the button face behind its text, so ink is measured against that and not
  // against kWindow.
  const RECT ink = InkBounds(edit, face);
  ASSERT_LT(ink.left, ink.right);
  bool found = false;
  for (int y = ink.top; y < ink.bottom && !found; ++y)
    for (int x = ink.left; x < ink.right && !found; ++x) found = ClientPixel(edit, x, y) == grey;
  EXPECT_TRUE(found);
  EXPECT_EQ(colorRequests_.back(), WM_CTLCOLORSTATIC);
}

// The cue banner: grey, in the edit's alignment, while the edit is empty and (unless asked to stay)
// not focused; typing hides it and emptying the edit brings it back.
TEST_F(EditWindow, CueBannerShowsWhileEmptyInTheAlignment) {
  const RECT at{20, 20, 220, 40};
  const int width = TextWidth("Hint");
  const int room = (at.right - at.left) - 2;
  const struct {
    DWORD style;
    int expectedLeft;
  } cases[] = {{ES_LEFT, 1}, {ES_CENTER, 1 + (room - width) / 2}, {ES_RIGHT, 1 + room - width - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    HWND edit = MakeEdit(c.style, at);
    // FALSE lets the banner show only without the focus; the TRUE sent further down keeps it while
    // focused as well.
    SendMessage(edit, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>("Hint"));
    Pump();
    const RECT ink = InkBounds(edit, kWindow);
    EXPECT_NEAR(ink.left, c.expectedLeft, 2);
    EXPECT_NEAR(ink.right, c.expectedLeft + width, 2);
    const std::uint32_t grey = ScreenColor(GetSysColor(COLOR_GRAYTEXT));
    bool greyFound = false;
    for (int y = ink.top; y < ink.bottom; ++y)
      for (int x = ink.left; x < ink.right; ++x) greyFound = greyFound || ClientPixel(edit, x, y) == grey;
    EXPECT_TRUE(greyFound);
    DestroyWindow(edit);
  }

  HWND edit = MakeEdit(0, at);
  SendMessage(edit, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>("Hint"));
  char back[16] = {};
  // The buffer travels in wParam and its size in lParam.
  EXPECT_TRUE(SendMessage(edit, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(back), sizeof back));
  EXPECT_STREQ(back, "Hint");
  SetFocus(edit);
  Pump();
  EXPECT_LE(InkBounds(edit, kWindow).right - InkBounds(edit, kWindow).left, 2) << "hidden while focused: the caret only";
  SendMessage(edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>("Hint"));
  Pump();
  EXPECT_NEAR(InkBounds(edit, kWindow).right - InkBounds(edit, kWindow).left, width, 2) << "kept while focused when asked";
  SendMessage(edit, WM_CHAR, 'x', 0);
  Pump();
  EXPECT_NEAR(InkBounds(edit, kWindow).right - InkBounds(edit, kWindow).left, TextWidth("x"), 2)
      << "typed text replaces the hint";
  SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SetFocus(nullptr);
  Pump();
  EXPECT_NEAR(InkBounds(edit, kWindow).right - InkBounds(edit, kWindow).left, width, 2) << "back when empty";
}

TEST_F(EditWindow, PaintDrawsTextButNoBackground) {
  // A subclass that skips the erase sees its own pixels kept where no text is.
  HWND edit = MakeEdit(0, RECT{20, 20, 220, 50}, "W");
  HDC dc = GetDC(edit);
  const RECT client{0, 0, 200, 30};
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  // The fill covers the letter too, so ink found at the end must come from the repaint.
  FillRect(dc, &client, green);
  ReleaseDC(edit, dc);
  DeleteObject(green);
  // FALSE asks for a repaint without an erase, so green that survives beside the text shows that
  // painting leaves the background alone.
  InvalidateRect(edit, nullptr, FALSE);
  Pump();
  EXPECT_EQ(ClientPixel(edit, 150, 15), 0x00FF00u);
  const RECT ink = InkBounds(edit, 0x00FF00);
  EXPECT_LT(ink.left, ink.right);
}

TEST_F(EditWindow, SelectionIsHighlightedWhileFocused) {
  HWND edit = MakeEdit(0, RECT{20, 20, 220, 50}, "WWWW");
  SendMessage(edit, EM_SETSEL, 0, -1);
  Pump();
  const std::uint32_t highlight = ScreenColor(GetSysColor(COLOR_HIGHLIGHT));
  // A column inside the second letter, within the selected text. All 30 client rows are searched,
  // since the glyph itself covers some of them in the text colour.
  const int x = ClientPointOf(edit, 1).x;
  const auto highlighted = [&] {
    for (int y = 0; y < 30; ++y)
      if (ClientPixel(edit, x, y) == highlight) return true;
    return false;
  };
  EXPECT_FALSE(highlighted()) << "hidden without the focus";
  SetFocus(edit);
  Pump();
  EXPECT_TRUE(highlighted());
  // The style is added to the living window, so the edit must heed it when the focus leaves and
  // not just at creation.
  SetWindowLong(edit, GWL_STYLE, GetWindowLong(edit, GWL_STYLE) | ES_NOHIDESEL);
  SetFocus(parent_);
  Pump();
  EXPECT_TRUE(highlighted()) << "ES_NOHIDESEL keeps it";
}

TEST_F(EditWindow, FocusCreatesTheCaretAtTheCaretPosition) {
  HWND edit = MakeEdit(ES_MULTILINE, RECT{20, 20, 220, 80}, "abc\r\ndef");
  // Both break characters count as positions, so 6 lies between "d" and "e" on the second line.
  SendMessage(edit, EM_SETSEL, 6, 6);
  notifications_.clear();
  SetFocus(edit);
  Pump();
  EXPECT_EQ(notifications_, (std::vector<WORD>{EN_SETFOCUS}));
  POINT caret{};
  GetCaretPos(&caret);
  const auto packed = static_cast<std::uintptr_t>(SendMessage(edit, EM_POSFROMCHAR, 6, 0));
  // The point is packed as two signed 16-bit halves; the casts to short keep a negative coordinate
  // negative.
  EXPECT_EQ(caret.x, static_cast<short>(LOWORD(packed)));
  EXPECT_EQ(caret.y, static_cast<short>(HIWORD(packed)));
  EXPECT_EQ(Sel(edit), std::make_pair(DWORD{6}, DWORD{6}));  // focus selects nothing by itself
  notifications_.clear();
  SetFocus(parent_);
  Pump();
  EXPECT_EQ(notifications_, (std::vector<WORD>{EN_KILLFOCUS}));
}

TEST_F(EditWindow, VerticalScrollingKeepsTheScrollBarInStep) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\r\n";
  HWND edit = MakeEdit(ES_MULTILINE | WS_VSCROLL, RECT{0, 0, 200, 1 + LineHeight() * 5}, text.c_str());
  SendMessage(edit, EM_SETSEL, 0, 0);
  SendMessage(edit, EM_SETSEL, 1000, 1000);  // the end: scrolled into view
  const LRESULT first = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_EQ(first, 31 - 5);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(edit, SB_VERT, &si));
  // nMax is the last line's index, not the count, so the furthest position is 30 - 5 + 1 = 26, the
  // same as the first visible line.
  EXPECT_EQ(si.nMax, 30);
  EXPECT_EQ(si.nPage, 5u);
  EXPECT_EQ(si.nPos, first);

  notifications_.clear();
  SendMessage(edit, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(notifications_, (std::vector<WORD>{EN_VSCROLL}));
  SendMessage(edit, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessage(edit, WM_VSCROLL, SB_LINEDOWN, 0);
  // A page moves by the five visible lines and the line step adds one: 0 + 5 + 1 = 6.
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 6);
  // EM_SCROLL reports the lines moved in the low word, here -1 for one line up, and TRUE in the
  // high word.
  EXPECT_EQ(SendMessage(edit, EM_SCROLL, SB_LINEUP, 0), MAKELONG(static_cast<WORD>(-1), TRUE));
  SendMessage(edit, EM_LINESCROLL, 0, 1000);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 26);  // no further than the last page

  SetFocus(edit);
  // The edit has the focus and lies under the pointer. One notch forward scrolls up three lines,
  // from 26 to 23.
  Headless().InjectWheel(ScreenPointOf(edit, POINT{50, 20}).x, ScreenPointOf(edit, POINT{50, 20}).y, WHEEL_DELTA);
  Pump();
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 23);
}

// WS_VSCROLL alone shows no bar while the text fits. Eleven lines in room for three bring it up,
// and the short text must give its width back.
TEST_F(EditWindow, AScrollBarThatAppearsNarrowsTheRectangle) {
  HWND edit = MakeEdit(ES_MULTILINE | WS_VSCROLL, RECT{0, 0, 200, 1 + LineHeight() * 3}, "short");
  RECT client{};
  GetClientRect(edit, &client);
  const LONG wide = client.right;
  std::string text;
  for (int i = 0; i < 10; ++i) text += "line\r\n";
  SetWindowText(edit, text.c_str());
  Pump();
  GetClientRect(edit, &client);
  ASSERT_LT(client.right, wide) << "no scroll bar appeared";
  RECT rect{};
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // The one-pixel right margin is taken from the narrowed client area, so text wraps clear of the
  // bar.
  EXPECT_EQ(rect.right, client.right - 1);
  SetWindowText(edit, "short");
  Pump();
  GetClientRect(edit, &client);
  EXPECT_EQ(client.right, wide);
}

TEST_F(EditWindow, SingleLineScrollsSidewaysToTheCaret) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL, RECT{0, 0, 100, 24}, "a long line of text that does not fit in the edit");
  // Focus comes first because the caret read below exists only while the edit has it.
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 1000, 1000);
  POINT caret{};
  GetCaretPos(&caret);
  RECT rect{};
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_GE(caret.x, rect.left);
  EXPECT_LE(caret.x, rect.right);
  // For a single-line edit this message returns a character index, so a value above 0 means the
  // text has moved left.
  EXPECT_GT(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);  // the first visible character
  SendMessage(edit, EM_SETSEL, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(EditWindow, ResizingResetsTheFormattingRectangle) {
  HWND edit = MakeEdit(ES_MULTILINE, RECT{0, 0, 200, 60});
  const RECT custom{40, 10, 120, 50};
  SendMessage(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&custom));
  MoveWindow(edit, 0, 0, 300, 80, TRUE);
  RECT rect{};
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // The custom rectangle is dropped for the default one: one pixel off the left, top and right of
  // the 300 by 80 client, none off the bottom.
  EXPECT_EQ(rect, (RECT{1, 1, 299, 80}));
  SendMessage(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(5, 7));
  EXPECT_EQ(SendMessage(edit, EM_GETMARGINS, 0, 0), MAKELONG(5, 7));
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // Left is the margin itself, and right is 300 - 7 = 293; top and bottom stay as they were.
  EXPECT_EQ(rect, (RECT{5, 1, 293, 80}));
}

TEST_F(EditWindow, DestroyedFromItsOwnNotification) {
  // The parent destroys the edit on EN_UPDATE; the change must end quietly.
  HWND edit = MakeEdit(0, RECT{0, 0, 200, 30});
  struct Destroyer {
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
      // WM_COMMAND carries the notification code in the high word of wParam and the control's
      // handle in lParam.
      if (msg == WM_COMMAND && HIWORD(wParam) == EN_UPDATE) DestroyWindow(reinterpret_cast<HWND>(lParam));
      return DefWindowProc(hwnd, msg, wParam, lParam);
    }
  };
  // Swapped in after creation, so only the text change below meets it. EN_UPDATE comes before
  // EN_CHANGE, so the window vanishes halfway through SetWindowText.
  SetWindowLongPtr(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Destroyer::Proc));
  SetWindowText(edit, "gone");
  Pump();
  EXPECT_FALSE(IsWindow(edit));
}

}  // namespace
}  // namespace edit::testing
