// Big texts: lines far longer than a block of widths, many lines after a change. Whatever shortcut
// the layout takes, lines, x and hit tests must be those of laying the whole text out afresh, and the
// window's text, selection and undo those of a plain string edited the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "edit_window_fixture.h"
#include "fixed_measurer.h"
#include "platform/controls/edit/edit_layout.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace edit {
namespace {

using testing::FixedMeasurer;

EditText Make(std::u32string_view chars) {
  EditText text;
  text.Assign(chars);
  return text;
}

// Words and marks, a few tabs (so that some blocks of widths hold one and most none); with
// `breaks`, now and then one of them.
std::u32string RandomWords(std::mt19937& rng, std::size_t length, std::vector<std::u32string> breaks) {
  const std::u32string pieces[] = {U"word ", U"ab ", U"longerword", U" ", U"x", U"e\u0301 ", U"(q) "};
  std::u32string text;
  while (text.size() < length) {
    text += pieces[rng() % std::size(pieces)];
    if (rng() % 500 == 0) text += U"\t";
    if (!breaks.empty() && rng() % 40 == 0) text += breaks[rng() % breaks.size()];
  }
  return text;
}

// Where two texts part, with a little of each around it.
std::string FirstDifference(const std::u32string& a, const std::u32string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "same";
  const std::size_t from = i < 20 ? 0 : i - 20;
  return "differ at " + std::to_string(i) + " of " + std::to_string(a.size()) + " / " + std::to_string(b.size()) +
         ": \"" + text::EncodeUtf8(a.substr(from, 40)) + "\" against \"" + text::EncodeUtf8(b.substr(from, 40)) + "\"";
}

// x and hit tests the plain way: adding up the advances from the line's start.
int PlainXOf(const EditLayout& layout, std::size_t line, std::size_t pos) {
  int x = 0;
  for (std::size_t i = layout.Line(line).start; i < pos; ++i) x += layout.AdvanceAt(i, x);
  return x;
}

std::size_t PlainPositionAtX(const EditLayout& layout, std::size_t line, int x) {
  const VisualLine l = layout.Line(line);
  int left = 0;
  for (std::size_t i = l.start; i < l.End(); ++i) {
    const int w = layout.AdvanceAt(i, left);
    if (x < left + (w + 1) / 2) return i;
    left += w;
  }
  return l.End();
}

// Lines, widths, wraps and x positions of two layouts of the same text, and x the plain way.
void ExpectSameLayout(const EditLayout& live, const EditLayout& fresh, std::mt19937& rng, const std::string& where) {
  ASSERT_EQ(live.LineCount(), fresh.LineCount()) << where;
  for (std::size_t i = 0; i < live.LineCount(); ++i) {
    const VisualLine a = live.Line(i);
    const VisualLine b = fresh.Line(i);
    ASSERT_TRUE(a.start == b.start && a.length == b.length && a.breakLength == b.breakLength && a.width == b.width)
        << where << " line " << i << ": " << a.start << "+" << a.length << " w" << a.width << " against " << b.start
        << "+" << b.length << " w" << b.width;
  }
  EXPECT_EQ(live.WrapCount(), fresh.WrapCount()) << where;
  EXPECT_EQ(live.WidestLine(), fresh.WidestLine()) << where;
  for (int probe = 0; probe < 20; ++probe) {
    const std::size_t line = rng() % live.LineCount();
    const VisualLine l = live.Line(line);
    const std::size_t pos = l.start + rng() % (l.length + 1);
    ASSERT_EQ(live.XOf(line, pos), fresh.XOf(line, pos)) << where << " x of " << pos;
    ASSERT_EQ(live.XOf(line, pos), PlainXOf(fresh, line, pos)) << where << " x of " << pos;
    if (!fresh.Options().wrap) {
      ASSERT_EQ(l.width, PlainXOf(fresh, line, l.End())) << where << " width of " << line;
    }
    const int x = static_cast<int>(rng() % static_cast<unsigned>(l.width + 20)) - 10;
    ASSERT_EQ(live.PositionAtX(line, x), fresh.PositionAtX(line, x)) << where << " position at " << x;
    ASSERT_EQ(live.PositionAtX(line, x), PlainPositionAtX(fresh, line, x)) << where << " position at " << x;
    ASSERT_EQ(live.LineFromChar(pos), fresh.LineFromChar(pos)) << where << " line of " << pos;
  }
}

TEST(EditBigLayout, UpdatesOfLongLinesMatchAFreshLayout) {
  struct Case {
    const char* name;
    LayoutOptions options;
    std::vector<std::u32string> breaks;
  };
  LayoutOptions single;
  LayoutOptions multi;
  multi.multiline = true;
  LayoutOptions wrapped = multi;
  wrapped.wrap = true;
  wrapped.wrapWidth = 300;
  const std::vector<std::u32string> breaks{U"\r\n", U"\n"};
  const Case cases[] = {{"single line", single, {}},
                        {"long hard lines", multi, breaks},
                        {"wrapped paragraphs", wrapped, breaks},
                        {"one wrapped paragraph", wrapped, {}}};
  const std::u32string inserts[] = {U"a", U" ", U"\t", U"\r\n", U"", U"some more words ", U"\u00e9"};
  std::mt19937 rng(11);  // the same sequence every run
  for (const Case& c : cases) {
    FixedMeasurer m(6, {{U'i', 2}, {U'w', 9}});
    std::u32string text = RandomWords(rng, 30000, c.breaks);
    EditText liveText = Make(text);
    EditLayout live;
    live.Rebuild(liveText, c.options, m);
    for (int step = 0; step < 120; ++step) {
      // Changes mostly near one place, as typing makes them, now and then anywhere.
      static std::size_t near = 0;
      near = rng() % 4 == 0 ? rng() % (text.size() + 1) : std::min(text.size(), near + rng() % 3);
      // Now and then a big piece goes and another comes, so that the text stays long.
      const bool big = rng() % 10 == 0;
      const std::size_t removed = std::min<std::size_t>(big ? rng() % 6000 : rng() % 3, text.size() - near);
      const std::u32string ins = big ? RandomWords(rng, rng() % 6000, c.breaks) : inserts[rng() % std::size(inserts)];
      text.replace(near, removed, ins);
      liveText.Replace(near, near + removed, ins);
      live.Update(near, removed, ins.size(), m);
      if (step % 10 != 9) continue;
      const EditText freshText = Make(text);
      EditLayout fresh;
      fresh.Rebuild(freshText, c.options, m);
      ExpectSameLayout(live, fresh, rng, std::string(c.name) + " step " + std::to_string(step));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A text laid out only so far is laid out whole by Complete, as if at once.
TEST(EditBigLayout, APartialLayoutCompletesToTheWholeLayout) {
  std::mt19937 rng(5);
  LayoutOptions wrapped;
  wrapped.multiline = true;
  wrapped.wrap = true;
  wrapped.wrapWidth = 200;
  FixedMeasurer m;
  for (const std::u32string& text :
       {RandomWords(rng, 20000, {U"\r\n", U"\n"}), std::u32string(U"ab\r\n"), std::u32string()}) {
    const EditText chars = Make(text);
    EditLayout partial;
    partial.Rebuild(chars, wrapped, m, 3);
    EXPECT_LE(partial.LineCount(), 3u);
    partial.Complete();
    EXPECT_FALSE(partial.Partial());
    EditLayout whole;
    whole.Rebuild(chars, wrapped, m);
    ExpectSameLayout(partial, whole, rng, "partial of " + std::to_string(text.size()));
  }
}

// The window, driven by messages, against a plain string edited the same way.
class EditBigText : public testing::EditWindowTest {
 protected:
  struct Model {
    std::u32string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    std::size_t Start() const { return std::min(anchor, caret); }
    std::size_t End() const { return std::max(anchor, caret); }
  };

  static std::u32string WindowText(HWND edit) {
    const auto length = static_cast<std::size_t>(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0));
    std::string buffer(length + 1, '\0');
    const auto copied = static_cast<std::size_t>(
        SendMessage(edit, WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data())));
    EXPECT_EQ(copied, length) << "the length WM_GETTEXTLENGTH gives";
    buffer.resize(copied);
    return text::DecodeUtf8(buffer);
  }

  // One random step, through the message it stands for, and the same step on the model.
  void Step(HWND edit, Model& model, bool multiline) {
    const std::size_t length = model.text.size();
    const auto replace = [&](std::size_t start, std::size_t end, std::u32string_view with) {
      model.text.replace(start, end - start, with);
      model.anchor = model.caret = start + with.size();
    };
    // Backspace and Delete take a whole grapheme (CR LF is one too).
    const auto graphemeBefore = [&](std::size_t pos) {
      const auto b = text::GraphemeBoundaries(text::EncodeUtf8(model.text));
      return pos - *std::prev(std::lower_bound(b.begin(), b.end(), pos));
    };
    const auto graphemeAfter = [&](std::size_t pos) {
      const auto b = text::GraphemeBoundaries(text::EncodeUtf8(model.text));
      return *std::upper_bound(b.begin(), b.end(), pos) - pos;
    };
    switch (rng_() % 10) {
      case 0: {  // a new selection, mostly short and near the caret
        const std::size_t a = rng_() % 3 == 0 ? rng_() % (length + 1) : std::min(length, model.caret + rng_() % 5);
        const std::size_t c = std::min(length, a + (rng_() % 3 == 0 ? rng_() % 50 : 0));
        // Never inside a CR LF, where the window and a plain string need not agree on graphemes.
        if ((a > 0 && a < length && model.text[a - 1] == U'\r') || (c > 0 && c < length && model.text[c - 1] == U'\r'))
          return;
        SendMessage(edit, EM_SETSEL, a, static_cast<LPARAM>(c));
        model.anchor = a;
        model.caret = c;
        return;
      }
      case 1:
        SendMessage(edit, WM_CHAR, 0x08, 0);
        if (model.anchor != model.caret)
          replace(model.Start(), model.End(), U"");
        else if (model.caret > 0)
          replace(model.caret - graphemeBefore(model.caret), model.caret, U"");
        return;
      case 2:
        SendMessage(edit, WM_KEYDOWN, VK_DELETE, 0);
        if (model.anchor != model.caret)
          replace(model.Start(), model.End(), U"");
        else if (model.caret < length)
          replace(model.caret, model.caret + graphemeAfter(model.caret), U"");
        return;
      case 3:
        if (!multiline) break;
        SendMessage(edit, WM_CHAR, '\r', 0);
        replace(model.Start(), model.End(), U"\r\n");
        return;
      default:
        break;
    }
    const char32_t typed[] = {U'a', U'z', U' ', U' ', U'\u00e9', U'\U0001F600', U'.'};
    const char32_t ch = typed[rng_() % std::size(typed)];
    SendMessage(edit, WM_CHAR, ch, 0);
    replace(model.Start(), model.End(), std::u32string(1, ch));
  }

  void ExpectSameAsModel(HWND edit, const Model& model, const std::string& where) {
    const std::u32string shown = WindowText(edit);
    ASSERT_TRUE(shown == model.text) << where << ": " << FirstDifference(shown, model.text);
    const auto [start, end] = Sel(edit);
    ASSERT_EQ(start, model.Start()) << where;
    ASSERT_EQ(end, model.End()) << where;
  }

  // Line starts and line x of the edited window against a new window given the same text.
  void ExpectLinesOfAFreshWindow(HWND edit, DWORD style, RECT at, const Model& model, const std::string& where) {
    const std::string utf8 = text::EncodeUtf8(model.text);
    HWND fresh = MakeEdit(style, at, "");
    SendMessage(fresh, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
    const auto lines = SendMessage(edit, EM_GETLINECOUNT, 0, 0);
    ASSERT_EQ(lines, SendMessage(fresh, EM_GETLINECOUNT, 0, 0)) << where;
    for (LRESULT i = 0; i < lines; ++i)
      ASSERT_EQ(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(i), 0),
                SendMessage(fresh, EM_LINEINDEX, static_cast<WPARAM>(i), 0))
          << where << " line " << i;
    // x within a line, from the line's own left end (the two windows may be scrolled apart).
    const auto xOf = [](HWND w, std::size_t pos) {
      const auto line = SendMessage(w, EM_LINEFROMCHAR, pos, 0);
      const auto lineStart = static_cast<WPARAM>(SendMessage(w, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
      const auto at = static_cast<std::uintptr_t>(SendMessage(w, EM_POSFROMCHAR, pos, 0));
      const auto left = static_cast<std::uintptr_t>(SendMessage(w, EM_POSFROMCHAR, lineStart, 0));
      return static_cast<WORD>(LOWORD(at) - LOWORD(left));  // packed as 16 bits: compared as such
    };
    for (int probe = 0; probe < 20; ++probe) {
      const std::size_t pos = rng_() % (model.text.size() + 1);
      ASSERT_EQ(xOf(edit, pos), xOf(fresh, pos)) << where << " x of " << pos;
    }
    const std::string formatted = [&] {
      SendMessage(edit, EM_FMTLINES, TRUE, 0);
      const auto length = static_cast<std::size_t>(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0));
      std::string buffer(length + 16, '\0');
      buffer.resize(static_cast<std::size_t>(
          SendMessage(edit, WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data()))));
      SendMessage(edit, EM_FMTLINES, FALSE, 0);
      EXPECT_EQ(buffer.size(), length) << where << ": the formatted length";
      return buffer;
    }();
    DestroyWindow(fresh);
  }

  void Run(DWORD style, RECT at, bool multiline, std::size_t length) {
    Model model;
    model.text =
        RandomWords(rng_, length, multiline ? std::vector<std::u32string>{U"\r\n"} : std::vector<std::u32string>{});
    const std::string utf8 = text::EncodeUtf8(model.text);
    HWND edit = MakeEdit(style, at, "");
    SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
    SetFocus(edit);
    for (int step = 0; step < 400; ++step) {
      Step(edit, model, multiline);
      const std::string where = "step " + std::to_string(step);
      ExpectSameAsModel(edit, model, where);
      if (HasFatalFailure()) return;
      if (step % 50 == 49) ExpectLinesOfAFreshWindow(edit, style, at, model, where);
      if (HasFatalFailure()) return;
    }
    // Undo takes back the last run and puts it back again.
    const std::u32string before = WindowText(edit);
    SendMessage(edit, EM_SETSEL, 0, 0);
    SendMessage(edit, WM_CHAR, 'q', 0);
    SendMessage(edit, WM_CHAR, 'r', 0);
    ASSERT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_TRUE(WindowText(edit) == before);
    ASSERT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_TRUE(WindowText(edit) == U"qr" + before);
    EXPECT_EQ(Sel(edit), (std::pair<DWORD, DWORD>{0, 2}));
  }

  std::mt19937 rng_{3};  // the same sequence every run
};

// Edits that the text's gap makes special: typing where the gap is, then far before and after
// it, a selection across it replaced, and undo of each, which puts the text back across the gap.
TEST_F(EditBigText, EditsAroundTheGapAndTheirUndoMatchAPlainString) {
  const DWORD style = ES_MULTILINE | WS_VSCROLL;
  const RECT at{10, 10, 310, 200};
  Model model;
  model.text = RandomWords(rng_, 20000, {U"\r\n"});
  const std::string utf8 = text::EncodeUtf8(model.text);
  HWND edit = MakeEdit(style, at, "");
  SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
  SetFocus(edit);
  struct Edit {
    const char* where;
    long from, to;  // from the middle of the text
    const char* typed;
  };
  const Edit edits[] = {
      {"typed in the middle", 0, 0, "ab"},
      {"typed far before", -9000, -9000, "cd"},
      {"typed far after", 9000, 9000, "ef\r"},
      {"a selection across the gap replaced", -60, 60, "g"},
      {"a selection across the gap deleted", -500, 500, "\b"},
  };
  for (const Edit& e : edits) {
    const std::u32string before = model.text;
    const std::size_t middle = model.text.size() / 2;
    const auto a = static_cast<std::size_t>(static_cast<long>(middle) + e.from);
    const auto c = static_cast<std::size_t>(static_cast<long>(middle) + e.to);
    SendMessage(edit, EM_SETSEL, a, static_cast<LPARAM>(c));
    model.text.erase(a, c - a);
    std::u32string typed;
    for (const char* p = e.typed; *p; ++p) {
      SendMessage(edit, WM_CHAR, static_cast<WPARAM>(*p), 0);
      if (*p != '\b') typed += *p == '\r' ? std::u32string(U"\r\n") : std::u32string(1, static_cast<char32_t>(*p));
    }
    model.text.insert(a, typed);
    model.anchor = model.caret = a + typed.size();
    ExpectSameAsModel(edit, model, e.where);
    ExpectLinesOfAFreshWindow(edit, style, at, model, e.where);
    if (HasFatalFailure()) return;
    // Undo puts back what was there, selected; undoing again redoes the edit.
    ASSERT_TRUE(SendMessage(edit, EM_UNDO, 0, 0)) << e.where;
    EXPECT_TRUE(WindowText(edit) == before) << e.where;
    EXPECT_EQ(Sel(edit), (std::pair<DWORD, DWORD>{static_cast<DWORD>(a), static_cast<DWORD>(c)})) << e.where;
    ASSERT_TRUE(SendMessage(edit, EM_UNDO, 0, 0)) << e.where;
    ExpectLinesOfAFreshWindow(edit, style, at, model, std::string(e.where) + ", undone twice");
    EXPECT_TRUE(WindowText(edit) == model.text) << e.where;
    if (HasFatalFailure()) return;
  }
}

TEST_F(EditBigText, SingleLineEditsMatchAPlainString) {
  Run(ES_AUTOHSCROLL, RECT{10, 10, 310, 40}, false, 20000);
}

TEST_F(EditBigText, WrappedEditsMatchAPlainStringAndAFreshLayout) {
  Run(ES_MULTILINE | WS_VSCROLL, RECT{10, 10, 310, 200}, true, 20000);
}

TEST_F(EditBigText, UnwrappedEditsMatchAPlainStringAndAFreshLayout) {
  Run(ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL, RECT{10, 10, 310, 200}, true, 20000);
}

}  // namespace
}  // namespace edit
