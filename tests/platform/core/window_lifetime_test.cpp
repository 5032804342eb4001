// Creating and destroying windows: message order, aborted creation, handles that go stale,
// destruction from inside the window's own procedure, classes, subclassing, styles, props, text.
#include <gmock/gmock.h>

#include <cstring>

#include "platform/core/system/platform_extensions.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_names.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

class WindowLifetime : public HeadlessTest {
 protected:
  MessageRecorder rec;
};

TEST_F(WindowLifetime, CreationSendsTheClassicSequence) {
  rec.Record({WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
  HWND top = rec.Create("top", WS_POPUP, RECT{10, 20, 110, 70});
  HWND child = rec.Create("child", WS_CHILD | WS_VISIBLE, RECT{5, 6, 25, 16}, top);
  ASSERT_TRUE(child);
  // WM_SIZE carries the client size, 100 by 50 for {10, 20, 110, 70}, and the child's WM_MOVE is
  // relative to its parent. The child gets no WM_GETMINMAXINFO, and the popup gets no
  // WM_SHOWWINDOW because it is created hidden.
  EXPECT_THAT(rec.Take(), ElementsAre("top: WM_GETMINMAXINFO", "top: WM_NCCREATE", "top: WM_NCCALCSIZE",
                                      "top: WM_CREATE", "top: WM_SIZE(0, 100, 50)", "top: WM_MOVE(10, 20)",
                                      "child: WM_NCCREATE", "child: WM_NCCALCSIZE", "child: WM_CREATE",
                                      "child: WM_SIZE(0, 20, 10)", "child: WM_MOVE(5, 6)", "child: WM_SHOWWINDOW(1)"));
  EXPECT_FALSE(IsWindowVisible(child));  // its parent is still hidden
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowLifetime, CreateParamsReachWmCreate) {
  WNDCLASS wc;
  wc.lpszClassName = "CreateParamsProbe";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // The last argument of CreateWindowEx arrives in lpCreateParams. Here it is the address of
    // slot, and the procedure stores its own handle there before creation returns.
    if (m == WM_CREATE) *static_cast<HWND*>(reinterpret_cast<CREATESTRUCT*>(l)->lpCreateParams) = h;
    return DefWindowProc(h, m, w, l);
  };
  RegisterClass(&wc);
  HWND slot = nullptr;
  HWND h = CreateWindowEx(0, "CREATEPARAMSPROBE", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &slot);
  ASSERT_TRUE(h);
  EXPECT_EQ(slot, h);
  EXPECT_EQ(GetWindowTextString(h), "x");
}

TEST_F(WindowLifetime, NcCreateFalseAndCreateMinusOneAbort) {
  struct Case {
    UINT msg;
    LRESULT answer;
  };
  for (const Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
    HWND made = nullptr;
    // The answer is installed for whatever window the class makes next.
    WNDCLASS wc;
    // The window procedure is a lambda without captures, since it must convert to a plain function
    // pointer. The case's values therefore reach it through statics.
    static UINT refuse;
    static LRESULT answer;
    static HWND* out;
    refuse = c.msg;
    answer = c.answer;
    out = &made;
    wc.lpszClassName = "Refusing";
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      // WM_NCCREATE comes first in both cases, so the handle is noted even when this very message
      // is refused.
      if (m == WM_NCCREATE) *out = h;
      if (m == refuse) return answer;
      return DefWindowProc(h, m, w, l);
    };
    // In the second round the class name is already taken. The procedure from the first round
    // stays in use and reads the updated statics.
    RegisterClass(&wc);
    EXPECT_EQ(
        CreateWindowEx(0, "Refusing", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr),
        nullptr)
        << kavro_test::MessageName(c.msg);
    // A window did exist for a while, and its handle must be dead once creation has been refused.
    EXPECT_TRUE(made);
    EXPECT_FALSE(IsWindow(made));
  }
}

TEST_F(WindowLifetime, BadCreationArgumentsFail) {
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  const std::string cls = MessageRecorder::ClassName(0);
  // A child window needs a living parent: null is refused here, and a destroyed parent further
  // down.
  EXPECT_EQ(CreateWindowEx(0, cls.c_str(), "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  HWND stale = rec.Create("stale", WS_POPUP, RECT{0, 0, 1, 1});
  DestroyWindow(stale);
  EXPECT_EQ(CreateWindowEx(0, cls.c_str(), "", WS_CHILD, 0, 0, 1, 1, stale, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowLifetime, HugeSizesAreClampedNotAllocated) {
  HWND h = rec.Create("h", WS_POPUP | WS_VISIBLE, RECT{0, 0, 1000000, 1000000});
  ASSERT_TRUE(h);
  Pump();
  RECT r;
  GetClientRect(h, &r);
  // Each side is cut from 1000000 to 32767.
  EXPECT_EQ(r, (RECT{0, 0, 32767, 32767}));
  EXPECT_TRUE(SetWindowPos(h, nullptr, -5000000, 0, -10, 20, SWP_NOZORDER));
  GetWindowRect(h, &r);
  // The position is clamped to -32767 and the width of -10 becomes 0, so left and right coincide.
  // The top of 0 and height of 20 are in range and stay.
  EXPECT_EQ(r, (RECT{-32767, 0, -32767, 20}));
}

TEST_F(WindowLifetime, DestroyOrderAndStaleHandles) {
  HWND owner = rec.Create("owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  HWND child = rec.Create("child", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, owner);
  HWND grandchild = rec.Create("grandchild", WS_CHILD | WS_VISIBLE, RECT{0, 0, 20, 20}, child);
  HWND owned = rec.Create("owned", WS_POPUP | WS_VISIBLE, RECT{50, 50, 100, 100}, owner);
  Pump();
  rec.Record({WM_DESTROY, WM_NCDESTROY});
  EXPECT_TRUE(DestroyWindow(owner));
  // The owned popup is destroyed completely before its owner hears WM_DESTROY. Within the tree
  // WM_DESTROY goes downward and WM_NCDESTROY back up, so a parent's last message comes after its
  // children are gone.
  EXPECT_THAT(rec.Take(), ElementsAre("owned: WM_DESTROY", "owned: WM_NCDESTROY", "owner: WM_DESTROY",
                                      "child: WM_DESTROY", "grandchild: WM_DESTROY", "grandchild: WM_NCDESTROY",
                                      "child: WM_NCDESTROY", "owner: WM_NCDESTROY"));
  for (HWND h : {owner, child, grandchild, owned}) {
    EXPECT_FALSE(IsWindow(h));
    // Calls on a dead handle fail quietly with 0, FALSE or null, which code holding an old handle
    // can rely on.
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(GetParent(h), nullptr);
  }
  // A new window never gets an old handle.
  HWND fresh = rec.Create("fresh", WS_POPUP, RECT{0, 0, 1, 1});
  for (HWND h : {owner, child, grandchild, owned}) EXPECT_NE(fresh, h);
}

TEST_F(WindowLifetime, DestroyFromOwnProcedureAndTimersPropsCaretGo) {
  HWND w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  SetTimer(w, 7, 50, nullptr);
  SetProp(w, "Tag", &rec);
  CreateCaret(w, nullptr, 2, 10);
  PostMessage(w, WM_USER + 1, 0, 0);  // left in the queue: goes with the window
  int after = 0;
  // The window is destroyed while its own procedure is on the stack. The handle is dead as soon as
  // DestroyWindow returns, which sets after to 2, and the answer 5 must still reach the sender. A
  // value of 0 would mean the handler never ran.
  rec.OnMessage(w, WM_USER, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(h);
    after = IsWindow(h) ? 1 : 2;
    return 5;
  });
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 5);
  EXPECT_EQ(after, 2);
  // The timer and the caret went with the window, so there is nothing left to kill or to locate.
  EXPECT_FALSE(KillTimer(w, 7));
  POINT caret;
  EXPECT_FALSE(GetCaretPos(&caret));
  // The log is cleared after the destruction, so what is counted below could only have been
  // delivered to a dead window. Advancing by 100 ms covers the 50 ms timer.
  rec.Clear();
  AdvanceAndPump(100);
  EXPECT_EQ(rec.Count(w, WM_USER + 1), 0);
  EXPECT_EQ(rec.Count(w, WM_TIMER), 0);
}

TEST_F(WindowLifetime, ClassesAreCaseInsensitiveAndKeepTheirSettings) {
  WNDCLASS wc;
  wc.style = CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = DefWindowProc;
  wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_IBEAM));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = "MixedCase";
  ASSERT_NE(RegisterClass(&wc), 0);
  EXPECT_EQ(RegisterClass(&wc), 0);  // twice
  WNDCLASS got;
  // The lookup ignores case, while the window reports the spelling used at registration,
  // MixedCase.
  ASSERT_TRUE(GetClassInfo(nullptr, "MIXEDCASE", &got));
  EXPECT_EQ(got.style, CS_DBLCLKS | CS_SAVEBITS);
  EXPECT_EQ(got.hCursor, wc.hCursor);
  EXPECT_EQ(got.hbrBackground, wc.hbrBackground);
  HWND h = CreateWindowEx(0, "mixedcase", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(h);
  EXPECT_EQ(GetClassNameOf(h), "MixedCase");
  EXPECT_EQ(GetClassLong(h, GCL_STYLE), CS_DBLCLKS | CS_SAVEBITS);
  EXPECT_FALSE(UnregisterClass("mixedcase", nullptr));  // a window still uses it
  DestroyWindow(h);
  // Unregistering succeeds once the last window of the class is gone, and the name is then
  // unknown.
  EXPECT_TRUE(UnregisterClass("mixedcase", nullptr));
  EXPECT_FALSE(GetClassInfo(nullptr, "MixedCase", &got));
}

// Finds the previous procedure in a window property and passes every message on to it. For WM_USER
// it adds 42 to the answer, so a result of 43 proves that both procedures ran.
LRESULT Subclass(HWND h, UINT m, WPARAM w, LPARAM l) {
  auto old = reinterpret_cast<WNDPROC>(GetProp(h, "OldProc"));
  if (m == WM_USER) return 42 + CallWindowProc(old, h, m, w, l);
  return CallWindowProc(old, h, m, w, l);
}

TEST_F(WindowLifetime, SubclassingChainsToTheOldProcedure) {
  HWND h = rec.Create("h", WS_POPUP, RECT{0, 0, 10, 10});
  rec.OnMessage(h, WM_USER, [](HWND, WPARAM, LPARAM) -> LRESULT { return 1; });
  const LONG_PTR old = SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass));
  ASSERT_NE(old, 0);
  // This has to come before the next message to the window, because Subclass looks up the old
  // procedure on each call.
  SetProp(h, "OldProc", reinterpret_cast<void*>(old));
  EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 43);
  EXPECT_EQ(GetWindowLongPtr(h, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Subclass));
  // Property names ignore case, and RemoveProp hands back the value it removes.
  EXPECT_EQ(GetProp(h, "oldproc"), reinterpret_cast<void*>(old));
  EXPECT_EQ(RemoveProp(h, "OLDPROC"), reinterpret_cast<void*>(old));
  EXPECT_EQ(GetProp(h, "OldProc"), nullptr);
}

TEST_F(WindowLifetime, StyleChangesAreAnnouncedAndMayBeAltered) {
  HWND h = rec.Create("h", WS_POPUP, RECT{0, 0, 10, 10});
  rec.OnMessage(h, WM_STYLECHANGING, [](HWND, WPARAM which, LPARAM l) -> LRESULT {
    // Extended style changes send the same message, so the index is checked first. Changing
    // styleNew here alters what is stored, since the message comes before the style is applied.
    if (static_cast<int>(which) == GWL_STYLE) reinterpret_cast<STYLESTRUCT*>(l)->styleNew |= WS_TABSTOP;
    return 0;
  });
  rec.Record({WM_STYLECHANGING, WM_STYLECHANGED});
  // The return value is the style before the change, while the stored one also contains the
  // WS_TABSTOP added by the handler.
  EXPECT_EQ(static_cast<DWORD>(SetWindowLong(h, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_BORDER))), WS_POPUP);
  EXPECT_THAT(rec.Take(), ElementsAre("h: WM_STYLECHANGING", "h: WM_STYLECHANGED"));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)), WS_POPUP | WS_BORDER | WS_TABSTOP);
  SetWindowLong(h, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, GWL_EXSTYLE)), WS_EX_CLIENTEDGE);
  SetWindowLongPtr(h, GWLP_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongPtr(h, GWLP_USERDATA), 1234);
}

TEST_F(WindowLifetime, TextIsUtf8AndNeverCutInsideACharacter) {
  HWND h = rec.Create("h", WS_POPUP, RECT{0, 0, 10, 10});
  const std::string text = "a\xC3\xA9z";  // a, e-acute (2 bytes), z
  ASSERT_TRUE(SetWindowText(h, text.c_str()));
  // The length is counted in bytes: a and z take one each and the accented letter two.
  EXPECT_EQ(GetWindowTextLength(h), 4);
  EXPECT_EQ(GetWindowTextString(h), text);
  struct Case {
    int size;
    const char* expected;
  };
  // The size includes the terminating zero. Size 3 has room for two bytes, but the second would be
  // half of the accented letter, so the result is just "a". Size 4 fits the whole letter.
  for (const Case c : {Case{1, ""}, Case{2, "a"}, Case{3, "a"}, Case{4, "a\xC3\xA9"}, Case{5, "a\xC3\xA9z"}}) {
    // The filler makes a missing terminator visible, because the string would then run on into the
    // # characters.
    char buffer[8] = "#######";
    const int n = GetWindowText(h, buffer, c.size);
    EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.expected)));
  }
}

TEST_F(WindowLifetime, TreeQueries) {
  HWND top = rec.Create("top", WS_POPUP, RECT{0, 0, 100, 100});
  HWND a = rec.Create("a", WS_CHILD, RECT{0, 0, 10, 10}, top, 0, 0, 11);
  HWND b = rec.Create("b", WS_CHILD, RECT{0, 0, 10, 10}, top, 0, 0, 12);
  HWND inner = rec.Create("inner", WS_CHILD, RECT{0, 0, 5, 5}, b, 0, 0, 13);
  // The parent given here is itself a child window, and a popup cannot be owned by one, so its
  // top-level window top becomes the owner.
  HWND owned = rec.Create("owned", WS_POPUP, RECT{0, 0, 5, 5}, inner);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);  // children stack in creation order, the first on top
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), b);
  EXPECT_EQ(GetDlgItem(top, 11), a);
  EXPECT_EQ(GetDlgCtrlID(inner), 13);
  EXPECT_EQ(GetDlgItem(top, 13), nullptr);  // not a direct child
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(inner, top));
  EXPECT_EQ(GetParent(inner), b);
  EXPECT_EQ(GetParent(owned), top);  // owned by the top-level window of the given parent
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
  // GetParent reports the owner of a popup, whereas GA_PARENT gives its real parent, the desktop.
  // GA_ROOTOWNER follows the owner link up to top.
  EXPECT_EQ(GetAncestor(owned, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetAncestor(owned, GA_ROOTOWNER), top);
  std::vector<HWND> seen;
  EnumChildWindows(
      top,
      [](HWND h, LPARAM l) -> BOOL {
        // The callback cannot capture, so the list travels through the LPARAM.
        reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen));
  // Descendants at every depth are listed, but the owned popup is not, since owning is not
  // parenthood.
  EXPECT_THAT(seen, ElementsAre(a, b, inner));
  // SetParent returns the previous parent. With a now inside b, moving b into a would close a loop
  // and is refused.
  EXPECT_EQ(SetParent(a, b), top);
  EXPECT_EQ(GetParent(a), b);
  EXPECT_EQ(SetParent(b, a), nullptr);  // a window cannot go inside its own child
}

TEST_F(WindowLifetime, ReparentedWindowsRepaintWhereTheyGo) {
  HWND left = rec.Create("left", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  HWND right = rec.Create("right", WS_POPUP | WS_VISIBLE, RECT{200, 0, 300, 100});
  HWND box = rec.Create("box", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, 10, 50, 50}, left);
  Pump();
  // This is the box's left border at x 10. After the move to a window that starts at x 200, the
  // same border is expected at x 210, and the old spot must be white again.
  EXPECT_EQ(ScreenPixel(10, 30), 0x000000u);
  SetParent(box, right);
  Pump();
  EXPECT_EQ(ScreenPixel(10, 30), 0xFFFFFFu);
  EXPECT_EQ(ScreenPixel(210, 30), 0x000000u);
  EXPECT_TRUE(IsChild(right, box));
  // The count is taken while the box is still a child, drawn on its parent's surface, so becoming
  // top-level must add exactly one.
  const std::size_t surfaces = Headless().SurfacesBottomToTop().size();
  // The style is switched from child to popup before the parent is removed, so that the box is no
  // longer marked as a child when it reaches the desktop.
  SetWindowLong(box, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_BORDER));
  SetParent(box, nullptr);  // now a top-level window of its own
  Pump();
  EXPECT_EQ(GetAncestor(box, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(Headless().SurfacesBottomToTop().size(), surfaces + 1);
  // The box keeps its position of (10, 10), now as screen coordinates. The point (20, 20) also
  // lies in the left window, so the box must be above it.
  EXPECT_EQ(WindowFromPoint(POINT{20, 20}), box);
}

}  // namespace

namespace {

TEST_F(WindowLifetime, ControlStateSlotAnswersOnlyItsOwnerAndGoesWithTheWindow) {
  static const int listOwner = 0;
  static const int buttonOwner = 0;
  int state = 42;
  HWND w = rec.Create("w", WS_POPUP, RECT{0, 0, 10, 10});
  EXPECT_EQ(platform::FindControlState(w, &listOwner), nullptr);
  platform::SetControlState(w, &listOwner, &state);
  EXPECT_EQ(platform::FindControlState(w, &listOwner), &state);
  EXPECT_EQ(platform::FindControlState(w, &buttonOwner), nullptr) << "another class's look-up";
  EXPECT_EQ(GetProp(w, "state"), nullptr) << "not a property";
  platform::SetControlState(w, &listOwner, nullptr);
  EXPECT_EQ(platform::FindControlState(w, &listOwner), nullptr);
  platform::SetControlState(w, &listOwner, &state);
  DestroyWindow(w);
  EXPECT_EQ(platform::FindControlState(w, &listOwner), nullptr) << "a stale handle";
}

}  // namespace
