// Keyboard, mouse and clipboard on the edit window, through injected input.
#include <gtest/gtest.h>

#include "edit_window_fixture.h"

namespace edit::testing {
namespace {

using backend::kModCtrl;
using backend::kModShift;
using EditInput = EditWindowTest;
using Range = std::pair<DWORD, DWORD>;

TEST_F(EditInput, TypingInsertsReplacesTheSelectionAndNotifies) {
  HWND edit = MakeEdit(0);
  Click(edit);
  // Drops whatever creation and the click sent, so that only the typing is counted.
  notifications_.clear();
  Type("h\xC3\xA9llo");
  EXPECT_EQ(Text(edit), "h\xC3\xA9llo");
  EXPECT_EQ(Sel(edit), Range(5, 5));
  // Each of the five characters sends EN_UPDATE and then EN_CHANGE, which makes 10. The accented
  // letter is two bytes in UTF-8 but one character and one position.
  ASSERT_EQ(notifications_.size(), 10u);
  EXPECT_EQ(notifications_[0], EN_UPDATE);
  EXPECT_EQ(notifications_[1], EN_CHANGE);
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
  // Positions 1 to 4 hold the accented letter and "ll"; typing replaces all three, which leaves
  // "h" + "a" + "o".
  SendMessage(edit, EM_SETSEL, 1, 4);
  Type("a");
  EXPECT_EQ(Text(edit), "hao");
}

// The same keys go to both edits. The single-line one drops Tab and Return, while the multi-line
// one keeps the tab and stores Return as "\r\n", hence two lines.
TEST_F(EditInput, ReturnAndTabOnlyInMultiLineEdits) {
  HWND single = MakeEdit(0);
  Click(single);
  Type("a\tb\nc");
  EXPECT_EQ(Text(single), "abc");
  HWND multi = MakeEdit(ES_MULTILINE, RECT{20, 80, 220, 160});
  Click(multi);
  Type("a\tb\nc");
  EXPECT_EQ(Text(multi), "a\tb\r\nc");
  EXPECT_EQ(SendMessage(multi, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(EditInput, StyleFilters) {
  HWND number = MakeEdit(ES_NUMBER);
  Click(number);
  // Beeps are cleared first so that the one counted belongs to the refused "a"; the digits around
  // it are accepted silently.
  Headless().ClearBeeps();
  Type("1a2");
  EXPECT_EQ(Text(number), "12");
  EXPECT_EQ(Headless().Beeps().size(), 1u);

  HWND upper = MakeEdit(ES_UPPERCASE, RECT{20, 80, 220, 110});
  Click(upper);
  Type("abc");
  // The conversion also covers text inserted by message, not just typed keys: "d" arrives at the
  // caret after "ABC" as "D".
  SendMessage(upper, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("d"));
  EXPECT_EQ(Text(upper), "ABCD");
}

TEST_F(EditInput, KeysMoveAndSelect) {
  // Positions used below: the first line is 0 to 13, its "\r\n" 13 and 14, the second line starts
  // at 15, the accented e takes 23 and 24, and the text ends at 30.
  HWND edit = MakeEdit(ES_MULTILINE, RECT{20, 20, 320, 120}, "one two three\r\none two e\xCC\x81 five");
  Click(edit);
  struct Case {
    DWORD caret;
    unsigned vk;
    unsigned mods;
    Range sel;
  };
  // Each row gives a caret, a key and the selection expected after it. The pair is ordered low to
  // high even when the caret moved left: Shift+Left from 25 gives {23, 25}. Down from column 2
  // lands on 15 + 2 = 17.
  const Case cases[] = {
      {0, VK_RIGHT, kModShift, {0, 1}},
      {0, VK_RIGHT, kModShift | kModCtrl, {0, 4}},
      {4, VK_LEFT, kModCtrl, {0, 0}},
      {5, VK_END, 0, {13, 13}},
      {5, VK_HOME, kModShift, {0, 5}},
      {13, VK_RIGHT, 0, {15, 15}},  // "\r\n" is one step
      {15, VK_LEFT, 0, {13, 13}},
      {23, VK_RIGHT, 0, {25, 25}},  // e + combining accent is one step
      {25, VK_LEFT, kModShift, {23, 25}},
      {2, VK_DOWN, 0, {17, 17}},  // the column is kept
      {17, VK_UP, kModShift, {2, 17}},
      {3, VK_END, kModCtrl, {30, 30}},
      {20, VK_HOME, kModCtrl | kModShift, {0, 20}},
  };
  for (const Case& c : cases) {
    // Setting both ends to the same position drops the selection left by the previous row, so the
    // rows do not depend on each other.
    SendMessage(edit, EM_SETSEL, c.caret, c.caret);
    PressKey(c.vk, c.mods);
    EXPECT_EQ(Sel(edit), c.sel) << "vk " << c.vk << " mods " << c.mods << " from " << c.caret;
  }
  PressKey('A', kModCtrl);
  EXPECT_EQ(Sel(edit), Range(0, 30));
  PressKey(VK_LEFT);  // collapses to the start
  EXPECT_EQ(Sel(edit), Range(0, 0));
}

TEST_F(EditInput, DeletingByCharacterAndWord) {
  HWND edit = MakeEdit(0, RECT{20, 20, 320, 50}, "alpha beta gamma");
  Click(edit);
  SendMessage(edit, EM_SETSEL, 16, 16);
  PressKey(VK_BACK);
  EXPECT_EQ(Text(edit), "alpha beta gamm");
  // From 15 the word step runs back to the start of "gamm" at 11 and leaves the space before it.
  PressKey(VK_BACK, kModCtrl);
  EXPECT_EQ(Text(edit), "alpha beta ");
  SendMessage(edit, EM_SETSEL, 0, 0);
  PressKey(VK_DELETE);
  EXPECT_EQ(Text(edit), "lpha beta ");
  // Forward, the word goes together with the space after it: "lpha " is removed and "beta " stays.
  PressKey(VK_DELETE, kModCtrl);
  EXPECT_EQ(Text(edit), "beta ");
}

// The five typed characters form one undo step. Undoing again brings them back, so Ctrl+Z
// alternates between "start" and "start more"; Alt+Backspace does the same as Ctrl+Z.
TEST_F(EditInput, UndoAndRedo) {
  HWND edit = MakeEdit(0, RECT{20, 20, 320, 50}, "start");
  Click(edit);
  SendMessage(edit, EM_SETSEL, 5, 5);
  Type(" more");
  PressKey('Z', kModCtrl);
  EXPECT_EQ(Text(edit), "start");
  PressKey('Z', kModCtrl);
  EXPECT_EQ(Text(edit), "start more");
  PressKey(VK_BACK, backend::kModAlt);
  EXPECT_EQ(Text(edit), "start");
  // Once the buffer is emptied there is nothing to take back, and EM_UNDO reports that by
  // returning FALSE.
  SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
  EXPECT_EQ(SendMessage(edit, EM_UNDO, 0, 0), FALSE);
}

TEST_F(EditInput, ClipboardRoundTrip) {
  HWND source = MakeEdit(0, RECT{20, 20, 220, 50}, "hello world");
  HWND target = MakeEdit(0, RECT{20, 80, 220, 110}, "say ");
  Click(source);
  SendMessage(source, EM_SETSEL, 6, 11);
  PressKey('C', kModCtrl);
  EXPECT_EQ(GetClipboardText(), "world");
  Click(target);
  // End puts the caret behind "say " wherever the click left it; the paste would otherwise land at
  // the clicked position.
  PressKey(VK_END);
  PressKey('V', kModCtrl);
  EXPECT_EQ(Text(target), "say world");
  // Shift+Insert pastes like Ctrl+V, and Shift+Delete further down cuts like Ctrl+X.
  PressKey(VK_INSERT, kModShift);
  EXPECT_EQ(Text(target), "say worldworld");

  Click(source);
  SendMessage(source, EM_SETSEL, 0, 6);
  PressKey('X', kModCtrl);
  EXPECT_EQ(Text(source), "world");
  EXPECT_EQ(GetClipboardText(), "hello ");
  SendMessage(source, EM_SETSEL, 0, 1);
  PressKey(VK_DELETE, kModShift);
  EXPECT_EQ(Text(source), "orld");
  EXPECT_EQ(GetClipboardText(), "w");
}

TEST_F(EditInput, PastedLineBreaksStayInASingleLineEdit) {
  HWND edit = MakeEdit(0);
  // Unlike a typed Return, which a single-line edit drops, a pasted break is kept in the text, yet
  // the edit still counts one line.
  SetClipboardText("a\r\nb");
  Click(edit);
  PressKey('V', kModCtrl);
  EXPECT_EQ(Text(edit), "a\r\nb");
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditInput, HugePasteIsKeptWhole) {
  std::string big;
  // One piece is six characters but seven bytes, so 20000 of them end at caret position 120000.
  // Positions count characters, and this one is too large for 16 bits.
  for (int i = 0; i < 20000; ++i) big += "word\xC3\xA9 ";
  HWND edit = MakeEdit(ES_MULTILINE);
  SetClipboardText(big);
  Click(edit);
  PressKey('V', kModCtrl);
  EXPECT_EQ(Text(edit), big);
  EXPECT_EQ(Sel(edit), Range(120000, 120000));
}

TEST_F(EditInput, LimitRefusesAndNotifies) {
  HWND edit = MakeEdit(0);
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
  Click(edit);
  notifications_.clear();
  Type("abcd");
  EXPECT_EQ(Text(edit), "abc");
  // The first three characters fit; the fourth is refused, so EN_MAXTEXT is the last notification.
  EXPECT_EQ(notifications_.back(), EN_MAXTEXT);
  // A limit of 0 does not forbid text: it sets the largest limit, 0x7FFFFFFE.
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

TEST_F(EditInput, ReadOnlyRefusesChangesButSelectsAndCopies) {
  HWND edit = MakeEdit(ES_READONLY, RECT{20, 20, 220, 50}, "fixed text");
  Click(edit);
  notifications_.clear();
  Type("x");
  PressKey(VK_BACK);
  PressKey(VK_DELETE);
  SetClipboardText("pasted");
  PressKey('V', kModCtrl);
  EXPECT_EQ(Text(edit), "fixed text");
  PressKey(VK_HOME);
  PressKey(VK_RIGHT, kModShift | kModCtrl);
  EXPECT_EQ(Sel(edit), Range(0, 6));
  PressKey('C', kModCtrl);
  EXPECT_EQ(GetClipboardText(), "fixed ");
  PressKey('X', kModCtrl);
  EXPECT_EQ(Text(edit), "fixed text");
  // This check must come before read-only is switched off, because the "!" typed afterwards is a
  // real change.
  for (WORD code : notifications_) EXPECT_NE(code, EN_CHANGE);
  SendMessage(edit, EM_SETREADONLY, FALSE, 0);
  PressKey(VK_END);
  Type("!");
  EXPECT_EQ(Text(edit), "fixed text!");
}

// The mask hides word boundaries as well as characters. From the end at 7, Ctrl+Left goes straight
// to 0, and from 1 Ctrl+Delete removes everything after the "s", the space included.
TEST_F(EditInput, PasswordIsMaskedAndNeverCopied) {
  HWND edit = MakeEdit(ES_PASSWORD, RECT{20, 20, 220, 50});
  EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), '*');
  Click(edit);
  Type("sec ret");
  PressKey(VK_LEFT, kModCtrl);  // no words to step over in a password
  EXPECT_EQ(Sel(edit), Range(0, 0));
  PressKey(VK_RIGHT);
  PressKey(VK_DELETE, kModCtrl);  // nor words to delete: the rest goes
  EXPECT_EQ(Text(edit), "s");
  Type("ecret");
  EXPECT_EQ(Text(edit), "secret");
  // A known clipboard text shows that neither Ctrl+C nor Ctrl+X replaced it; the cut must also
  // leave the text in place.
  SetClipboardText("before");
  PressKey('A', kModCtrl);
  PressKey('C', kModCtrl);
  PressKey('X', kModCtrl);
  EXPECT_EQ(GetClipboardText(), "before");
  EXPECT_EQ(Text(edit), "secret");
  // A mask character of 0 removes ES_PASSWORD too. The selection from Ctrl+A is still there, so
  // the same Ctrl+C now copies the whole text.
  SendMessage(edit, EM_SETPASSWORDCHAR, 0, 0);
  EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & ES_PASSWORD);
  PressKey('C', kModCtrl);
  EXPECT_EQ(GetClipboardText(), "secret");
}

TEST_F(EditInput, MouseSelects) {
  HWND edit = MakeEdit(0, RECT{20, 20, 320, 50}, "alpha beta gamma");
  // Drag from inside "alpha" to inside "gamma".
  const POINT from = ScreenPointOf(edit, ClientPointOf(edit, 2));
  const POINT to = ScreenPointOf(edit, ClientPointOf(edit, 13));
  Headless().InjectMouseDown(from.x, from.y, backend::MouseButton::Left);
  Headless().InjectMouseMove(to.x, to.y);
  Headless().InjectMouseUp(to.x, to.y, backend::MouseButton::Left);
  Pump();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Sel(edit), Range(2, 13));
  // The button going up must release the capture, or later mouse input would keep going to this
  // edit.
  EXPECT_EQ(GetCapture(), nullptr);

  // Shift+click extends from the anchor.
  const POINT shiftAt = ScreenPointOf(edit, ClientPointOf(edit, 8));
  // The drag left its anchor at 2, so Shift+click at 8 moves just the other end: the selection
  // shrinks from 2-13 to 2-8.
  Headless().InjectKeyDown(VK_SHIFT, 0);
  Headless().InjectClick(shiftAt.x, shiftAt.y);
  Headless().InjectKeyUp(VK_SHIFT, 0);
  Pump();
  EXPECT_EQ(Sel(edit), Range(2, 8));

  // A double click selects the word.
  const POINT word = ScreenPointOf(edit, ClientPointOf(edit, 7));
  // Time passes so that the Shift+click is not taken as the first half of the double click.
  // Position 7 lies in "beta", which is 6 to 10 without its trailing space.
  Headless().AdvanceClock(1000);
  Click(word);
  Click(word);
  EXPECT_EQ(Sel(edit), Range(6, 10));
}

TEST_F(EditInput, DraggingBelowTheTextScrollsByTimer) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "row " + std::to_string(i) + "\r\n";
  HWND edit = MakeEdit(ES_MULTILINE, RECT{20, 20, 220, 80}, text.c_str());
  const POINT from = ScreenPointOf(edit, ClientPointOf(edit, 0));
  Headless().InjectMouseDown(from.x, from.y, backend::MouseButton::Left);
  Headless().InjectMouseMove(from.x, from.y + 200);
  Pump();
  // Taken after the move was handled, so any scrolling seen later comes from the clock alone: the
  // mouse stays still, 200 pixels below where it went down, with the button held.
  const LRESULT before = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  AdvanceAndPump(1000);
  const LRESULT after = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(after, before);
  EXPECT_GT(Sel(edit).second, 10u);
  EXPECT_EQ(Sel(edit).first, 0u);
  Headless().InjectMouseUp(from.x, from.y + 200, backend::MouseButton::Left);
  Pump();
  AdvanceAndPump(500);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), after);  // the timer stopped
}

}  // namespace
}  // namespace edit::testing
