// The edit wrapper, driven by real keys and clicks on the headless screen.
#include "library/stdctrls/custom_edit.h"

#include <gtest/gtest.h>

#include "library/classes/class_registry.h"
#include "library/streaming/form_loader.h"
#include "platform/controls/edit/edit.h"
#include "tests/library/stdctrls/stdctrls_fixture.h"

namespace stdctrls_test {
namespace {

class CustomEditTest : public StdCtrlsTest {
 protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    edit = NewEdit(Bounds(10, 10, 150, 21));
  }
  // Both style readers ask for Handle() on each call, because a recreated window has a new handle
  // and a stored one would go stale.
  DWORD Style() { return static_cast<DWORD>(GetWindowLong(edit->Handle(), GWL_STYLE)); }
  DWORD ExStyle() { return static_cast<DWORD>(GetWindowLong(edit->Handle(), GWL_EXSTYLE)); }

  TTestEdit* edit = nullptr;
};

TEST_F(CustomEditTest, Defaults) {
  TTestEdit fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 121);
  EXPECT_EQ(fresh.Height(), 21);
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_EQ(fresh.Color(), clWindow);
  EXPECT_FALSE(fresh.ParentColor());
  EXPECT_TRUE(fresh.ControlStyle().Contains(csFixedHeight));
  EXPECT_TRUE(fresh.ControlStyle().Contains(csClickEvents));
  // Every published property of a new edit holds its stored default.
  for (const TPropInfo& prop : TTestEdit::StaticClass()->Properties()) {
    if (prop.Kind == TPropKind::Object || prop.Name == "Left" || prop.Name == "Top" || prop.Name == "Width" ||
        prop.Name == "Height" || prop.Name == "Ctl3D") {
      continue;
    }
    EXPECT_TRUE(prop.IsDefaultValue(&fresh)) << prop.Name;
  }
}

TEST_F(CustomEditTest, TypingFiresOnChangeForEveryChange) {
  edit->SetFocus();
  Type("abc");
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(events->Changes, 3);
  PressKey(VK_BACK);
  EXPECT_EQ(events->Changes, 4);
  edit->SetText("set");
  EXPECT_EQ(events->Changes, 5);
  edit->SetText("set");  // no change, no event
  EXPECT_EQ(events->Changes, 5);
}

TEST_F(CustomEditTest, NoOnChangeWhileLoading) {
  // The reader finds the class by the name in the text, so it has to be registered before the form
  // is read.
  RegisterClass(TTestEdit::StaticClass());
  TStandInForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  form.SetParentWindow(host);
  ReadComponentFromText(&form,
                        "object Host: TStandInForm\n"
                        "  object Edit1: TTestEdit\n"
                        "    Text = 'loaded'\n"
                        "    MaxLength = 4\n"
                        "    OnChange = EditChange\n"
                        "  end\n"
                        "end\n");
  Pump();
  auto* loaded = static_cast<TTestEdit*>(form.FindComponent("Edit1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Text(), "loaded");
  EXPECT_EQ(form.Changes, 0);
  loaded->SetFocus();
  // The caret goes to the end of the six loaded characters. MaxLength 4 does not cut text that was
  // loaded, it only stops typing, so the 'x' is refused and raises no event.
  loaded->SetSelStart(6);
  Type("x");  // past MaxLength: refused
  EXPECT_EQ(form.Changes, 0);
  // Replacing an empty selection with nothing is no change, so the one event comes from SetText.
  loaded->SetSelText("");
  loaded->SetText("ok");
  EXPECT_EQ(form.Changes, 1);
}

TEST_F(CustomEditTest, SelectionCountsCodePoints) {
  // Nine code points in twelve bytes, as ü, ß and λ take two bytes each in UTF-8. Three bytes from
  // offset 2 would cut the ß in half; three code points are exactly "üße".
  edit->SetText("Grüße, λ!");
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), "üße");
  // Backwards from 5: the same three.
  edit->SetSelStart(5);
  edit->SetSelLength(-3);
  EXPECT_EQ(edit->SelStart(), 2);
  EXPECT_EQ(edit->SelLength(), 3);
  EXPECT_EQ(edit->SelText(), "üße");
  // Two characters replace three: the length drops from 9 to 8 and the caret lands behind the
  // insertion, at 2 + 2 = 4.
  edit->SetSelText("ue");
  EXPECT_EQ(edit->Text(), "Grue, λ!");
  EXPECT_EQ(edit->SelStart(), 4);
  edit->SelectAll();
  EXPECT_EQ(edit->SelLength(), 8);
  edit->SetSelStart(3);
  edit->SetSelLength(-10);  // clamped at the start
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 3);
  edit->ClearSelection();
  EXPECT_EQ(edit->Text(), "e, λ!");
}

TEST_F(CustomEditTest, ClipboardAndUndo) {
  edit->SetText("one two");
  edit->SetSelStart(4);
  edit->SetSelLength(3);
  edit->CutToClipboard();
  EXPECT_EQ(edit->Text(), "one ");
  EXPECT_TRUE(edit->CanUndo());
  edit->Undo();
  EXPECT_EQ(edit->Text(), "one two");
  edit->SetSelStart(0);
  edit->SetSelLength(3);
  // Copying "one" replaces the "two" that the cut left on the clipboard, so the paste at the end
  // gives "twoone" and not "twotwo".
  edit->CopyToClipboard();
  edit->SetSelStart(7);
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "one twoone");
  edit->ClearUndo();
  EXPECT_FALSE(edit->CanUndo());
  edit->Clear();
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(CustomEditTest, AutoSizeHeightFollowsTheFont) {
  struct Case {
    const char* what;
    bool ctl3D;
    TBorderStyle border;
    int fontHeight;
    int height;
  };
  // The expected height of the 20-pixel font is taken from its metrics on a screen DC, not written
  // as a number. The old font is selected back before the release, since a GDI object must not be
  // deleted while a DC holds it.
  HDC dc = GetDC(nullptr);
  TFont big;
  big.SetHeight(-20);
  HGDIOBJ old = SelectObject(dc, big.Handle());
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const Case cases[] = {
      {"11-pixel font, sunken edge", true, bsSingle, -11, 21},
      {"11-pixel font, flat border", false, bsSingle, -11, 19},
      {"20-pixel font, sunken edge", true, bsSingle, -20, static_cast<int>(tm.tmHeight) + 8},
      {"no border: the height stays", true, bsNone, -20, 40},
  };
  for (const Case& c : cases) {
    edit->SetCtl3D(c.ctl3D);
    edit->SetBorderStyle(c.border);
    edit->SetHeight(40);
    // The detour over -30 makes each row a real font change: the second row asks for -11 again,
    // which alone could be no change and leave the 40 set above.
    edit->Font()->SetHeight(-30);
    edit->Font()->SetHeight(c.fontHeight);
    EXPECT_EQ(edit->Height(), c.height) << c.what;
    RECT r;
    GetWindowRect(edit->Handle(), &r);
    EXPECT_EQ(r.bottom - r.top, c.height) << c.what;
  }
  // A new window measures again; without AutoSize nothing follows.
  edit->SetBorderStyle(bsSingle);
  edit->SetHeight(40);
  edit->RecreateWnd();
  EXPECT_EQ(edit->Height(), static_cast<int>(tm.tmHeight) + 8);
  // With AutoSize off the smaller font no longer changes the height, which keeps the value
  // measured for the larger one.
  edit->SetAutoSize(false);
  edit->Font()->SetHeight(-11);
  EXPECT_EQ(edit->Height(), static_cast<int>(tm.tmHeight) + 8);
  EXPECT_FALSE(edit->ControlStyle().Contains(csFixedHeight));
}

TEST_F(CustomEditTest, SettingsMapToWindowStyles) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    DWORD style;
    DWORD noStyle;
    DWORD exStyle;
    DWORD noExStyle;
  };
  // The rows build on each other, since all act on the same edit and nothing is reset: from "none"
  // on the edit has no border, and "lower case" also checks that the upper-case bit of the row
  // before is gone. A zero column asks for nothing.
  const Case cases[] = {
      {"sunken", [&] {}, 0, WS_BORDER, WS_EX_CLIENTEDGE, 0},
      {"flat", [&] { edit->SetCtl3D(false); }, WS_BORDER, 0, 0, WS_EX_CLIENTEDGE},
      {"none", [&] { edit->SetBorderStyle(bsNone); }, 0, WS_BORDER, 0, WS_EX_CLIENTEDGE},
      {"upper case", [&] { edit->SetCharCase(ecUpperCase); }, ES_UPPERCASE, ES_LOWERCASE, 0, 0},
      {"lower case", [&] { edit->SetCharCase(ecLowerCase); }, ES_LOWERCASE, ES_UPPERCASE, 0, 0},
      {"selection kept", [&] { edit->SetHideSelection(false); }, ES_NOHIDESEL, 0, 0, 0},
      {"read-only", [&] { edit->SetReadOnly(true); }, ES_READONLY, 0, 0, 0},
      {"password", [&] { edit->SetPasswordChar(U'*'); }, ES_PASSWORD, 0, 0, 0},
      {"OEM", [&] { edit->SetOEMConvert(true); }, ES_OEMCONVERT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    c.apply();
    edit->RecreateWnd();  // what a new window gets, not only what the messages set
    EXPECT_EQ(Style() & c.style, c.style) << c.what;
    EXPECT_EQ(Style() & c.noStyle, 0u) << c.what;
    EXPECT_EQ(ExStyle() & c.exStyle, c.exStyle) << c.what;
    EXPECT_EQ(ExStyle() & c.noExStyle, 0u) << c.what;
    EXPECT_EQ(Style() & (ES_AUTOHSCROLL | ES_MULTILINE), static_cast<DWORD>(ES_AUTOHSCROLL)) << c.what;
  }
}

TEST_F(CustomEditTest, CharCaseAndPasswordShowInTheText) {
  edit->SetFocus();
  edit->SetCharCase(ecUpperCase);
  // Changing the case makes the window again, so the focus is requested once more before typing.
  edit->SetFocus();
  Type("abc");
  EXPECT_EQ(edit->Text(), "ABC");
  edit->SetPasswordChar(U'*');
  EXPECT_EQ(SendMessage(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), '*');
  edit->SetPasswordChar(0);
  EXPECT_EQ(Style() & ES_PASSWORD, 0u);
}

TEST_F(CustomEditTest, ReadOnlyRefusesTyping) {
  edit->SetText("fixed");
  // SetText has raised an event of its own, so the count starts afresh for the refused keys.
  events->Changes = 0;
  edit->SetReadOnly(true);
  edit->SetFocus();
  Type("x");
  PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "fixed");
  EXPECT_EQ(events->Changes, 0);
  edit->SetReadOnly(false);
  edit->SetSelStart(5);
  Type("!");
  EXPECT_EQ(edit->Text(), "fixed!");
}

TEST_F(CustomEditTest, ReCreationKeepsTextSelectionAndSettings) {
  edit->SetFocus();
  Type("hello world");
  // The text has 11 characters, so a limit of 12 leaves room for one more; after the window is
  // remade, "xyz" adds just the 'x'.
  edit->SetMaxLength(12);
  edit->SetSelStart(6);
  edit->SetSelLength(5);
  ASSERT_TRUE(edit->Modified());
  HWND before = edit->Handle();
  edit->SetCharCase(ecLowerCase);  // makes the window again
  EXPECT_NE(edit->Handle(), before);
  EXPECT_EQ(edit->Text(), "hello world");
  EXPECT_EQ(edit->SelStart(), 6);
  EXPECT_EQ(edit->SelLength(), 5);
  EXPECT_TRUE(edit->Modified());
  EXPECT_TRUE(edit->Focused());
  edit->SetSelStart(11);
  Type("xyz");  // the limit came along
  EXPECT_EQ(edit->Text(), "hello worldx");
  edit->SetModified(false);
  // The flag must survive in both states: putting the text into the new window must not mark it as
  // modified.
  edit->RecreateWnd();
  EXPECT_FALSE(edit->Modified());
}

TEST_F(CustomEditTest, AutoSelectOnKeyboardEntryOnly) {
  TTestEdit* other = NewEdit(Bounds(10, 50, 150, 21));
  edit->SetText("first");
  other->SetText("second");
  other->SetFocus();
  EXPECT_EQ(other->SelLength(), 6);
  // Entered by a click: the caret goes where the click was.
  Click(ScreenOf(edit, 2, 5));
  ASSERT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelLength(), 0);
  other->SetAutoSelect(false);
  // This drops the selection left from the first entry, and the click has moved the focus away, so
  // a selection after the next SetFocus could only come from that entry.
  other->SetSelStart(1);
  other->SetFocus();
  EXPECT_EQ(other->SelLength(), 0);
}

}  // namespace
}  // namespace stdctrls_test
