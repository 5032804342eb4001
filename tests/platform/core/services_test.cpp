// The smaller services: system metrics, cursors, clipboard, clock and sleep, beeps, dialog
// navigation, device contexts, and tearing the platform down.
#include <gmock/gmock.h>

#include <optional>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

// Exercises the small platform calls against the headless backend, whose clock, clipboard, cursor
// and beeps can be read back directly. The fixture only adds a recorder, and each test creates the
// windows it needs. The last two tests shut the platform down themselves and install a new backend
// afterwards, since the platform needs one for the calls that follow. They also fix the order of
// the destroy messages and the moment at which a shutdown check may still count live objects.
class Services : public HeadlessTest {
 protected:
  MessageRecorder rec;
};

TEST_F(Services, SystemMetrics) {
  struct Case {
    int index;
    int value;
  };
  // The values are fixed, so layouts computed from them do not depend on the machine running the
  // test. An unknown index such as 9999 yields 0.
  for (const Case c : {Case{SM_CXSCREEN, 1024}, Case{SM_CYSCREEN, 768}, Case{SM_CXVSCROLL, 16}, Case{SM_CYCAPTION, 18},
                       Case{SM_CXBORDER, 1}, Case{SM_CXEDGE, 2}, Case{SM_CXDOUBLECLK, 4}, Case{SM_CYMENU, 19},
                       Case{SM_CXMIN, 112}, Case{SM_MOUSEWHEELPRESENT, 1}, Case{SM_SWAPBUTTON, 0}, Case{9999, 0}}) {
    EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "index " << c.index;
  }
  EXPECT_EQ(GetDoubleClickTime(), 500u);
  EXPECT_EQ(GetCaretBlinkTime(), 530u);
}

TEST_F(Services, CursorsAreSharedShapesThatReachTheBackend) {
  HCURSOR ibeam = LoadCursor(nullptr, MAKEINTCURSOR(IDC_IBEAM));
  ASSERT_TRUE(ibeam);
  // Loading the same shape again returns the same handle, so handles can be compared. An unknown
  // id gives null and no substitute shape.
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTCURSOR(IDC_IBEAM)), ibeam);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTCURSOR(12345)), nullptr);
  for (int id : {IDC_ARROW, IDC_WAIT, IDC_CROSS, IDC_HAND, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL}) {
    EXPECT_TRUE(LoadCursor(nullptr, MAKEINTCURSOR(id))) << id;
  }
  SetCursor(ibeam);
  EXPECT_EQ(GetCursor(), ibeam);
  EXPECT_EQ(Headless().CurrentCursor(), backend::CursorShape::IBeam);
  // ShowCursor keeps a counter and returns its new value: hiding takes it from 0 to -1, and
  // showing brings it back.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  SetCursorPos(300, 200);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p, (POINT{300, 200}));
}

TEST_F(Services, ClipboardTextGoesThroughTheBackend) {
  EXPECT_FALSE(EmptyClipboard());  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The clipboard is already open, so a second open fails, even with the same null owner. Each
  // successful open needs its CloseClipboard before the next.
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_TRUE(SetClipboardText("Cabernet"));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(Headless().GetClipboardText(), "Cabernet");
  EXPECT_TRUE(IsClipboardTextAvailable());
  // Emptying works only between open and close, as the refused call at the start shows.
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardTextAvailable());
  EXPECT_EQ(GetClipboardText(), "");
}

TEST_F(Services, SleepAdvancesTheVirtualClockKeepingInput) {
  const DWORD start = GetTickCount();
  // The key arrives before there is a window to take it. It has to wait through the sleep and go
  // to whichever window has the focus when it is fetched.
  Headless().InjectKeyDown('A', 0);
  Sleep(120);
  // The clock is virtual and moves by exactly the requested time, so equality can be expected
  // here.
  EXPECT_EQ(GetTickCount() - start, 120u);
  MSG m;
  HWND w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
  SetFocus(w);
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>('A'));
  MessageBeep(MB_ICONHAND);
  EXPECT_THAT(Headless().Beeps(), ElementsAre(MB_ICONHAND));
}

TEST_F(Services, IsDialogMessageMovesFocusAndSendsCommands) {
  HWND dialog = rec.Create("dialog", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200});
  HWND one = rec.Create("one", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 50, 30}, dialog);
  rec.Create("skipped", WS_CHILD | WS_VISIBLE, RECT{10, 40, 50, 60}, dialog);
  HWND two = rec.Create("two", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 70, 50, 90}, dialog);
  SetFocus(two);
  Pump();
  // Works like a dialog's message loop: inject a key, then empty the queue. A message that
  // IsDialogMessage has handled must not be dispatched as well, or the control would see the key a
  // second time.
  const auto run = [&](unsigned vk, unsigned mods) {
    Headless().InjectKeyPress(vk, mods);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessage(dialog, &m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
    }
  };
  // Tab stops go in z-order: the newest child ("two") first.
  run(VK_TAB, 0);
  EXPECT_EQ(GetFocus(), one);
  run(VK_TAB, backend::kModShift);
  EXPECT_EQ(GetFocus(), two);
  rec.Record({WM_COMMAND});
  run(VK_RETURN, 0);
  run(VK_ESCAPE, 0);
  // Enter becomes command 1 (IDOK) and Escape command 2 (IDCANCEL), both sent to the dialog with
  // no control handle.
  EXPECT_THAT(rec.Take(), ElementsAre("dialog: WM_COMMAND(0x1, 0x0)", "dialog: WM_COMMAND(0x2, 0x0)"));
  // A control that wants Tab keeps it.
  rec.OnMessage(two, WM_GETDLGCODE, [](HWND, WPARAM, LPARAM) -> LRESULT { return DLGC_WANTTAB; });
  run(VK_TAB, 0);
  EXPECT_EQ(GetFocus(), two);
}

TEST_F(Services, ContextsClipToWhatTheyAreFor) {
  HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  HWND framed = rec.Create("framed", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, 10, 110, 110}, top);
  Pump();
  const HBRUSH black = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOWTEXT + 1));
  // Far larger than the child on every side, so any pixel that changes outside it would reveal
  // missing clipping.
  RECT huge{-100, -100, 1000, 1000};
  HDC client = GetDC(framed);
  EXPECT_EQ(WindowFromDC(client), framed);
  FillRect(client, &huge, black);
  ReleaseDC(framed, client);
  EXPECT_EQ(ScreenPixel(50, 50), 0x000000u);
  EXPECT_EQ(ScreenPixel(120, 50), 0xFFFFFFu);  // outside the child
  // A window context starts at the window's corner and not at the client area, so 0, 0 is the
  // border pixel at screen 10, 10, which the client context above cannot reach.
  HDC whole = GetDCEx(framed, nullptr, DCX_WINDOW);
  RECT cornerRect{0, 0, 1, 1};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(whole, &cornerRect, red);  // window coordinates: the border's corner
  ReleaseDC(framed, whole);
  DeleteObject(red);
  EXPECT_EQ(ScreenPixel(10, 10), 0xFF0000u);
  // The screen's own context belongs to no window and can still be used to measure text.
  HDC screen = GetDC(nullptr);
  SIZE size;
  EXPECT_TRUE(GetTextExtentPoint32(screen, "WWW", 3, &size));
  EXPECT_GT(size.cx, 0);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);  // once only
}

TEST_F(Services, ShutdownDestroysEveryWindowWithTheUsualMessages) {
  HWND w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
  rec.Create("child", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, w);
  // Leaves a timer running, so the shutdown also has to cope with one that belongs to a window
  // being destroyed.
  SetTimer(w, 1, 10, nullptr);
  rec.Record({WM_DESTROY, WM_NCDESTROY});
  platform::Shutdown();
  // WM_DESTROY goes from the parent down, while WM_NCDESTROY comes from the child up, so the
  // parent's window outlives its children.
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_DESTROY", "child: WM_DESTROY", "child: WM_NCDESTROY", "w: WM_NCDESTROY"));
  EXPECT_FALSE(IsWindow(w));
  // A new backend starts from nothing.
  platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
  EXPECT_EQ(GetTopWindow(nullptr), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

// A run that checks its program let go of everything sees, at shutdown, what is still there.
TEST_F(Services, ShutdownCheckSeesWhatIsStillAlive) {
  HWND w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
  rec.Create("child", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, w);
  SetTimer(w, 1, 10, nullptr);
  HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr, 0);
  HHOOK gone = SetWindowsHookEx(WH_GETMESSAGE, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr, 0);
  // One of the two hooks is removed again, so the expected count of 1 shows that only installed
  // hooks are counted.
  UnhookWindowsHookEx(gone);
  ASSERT_NE(hook, nullptr);
  std::optional<platform::LiveObjects> seen;
  // Read while the window exists; after the shutdown its handle can no longer be asked.
  const std::string cls = GetClassNameOf(w);
  // The check runs inside Shutdown while windows, hooks and timers are still there, so it can
  // count them. It captures a local by reference, so that variable must outlive the call.
  platform::SetShutdownCheck([&seen] { seen = platform::CountLiveObjects(); });
  platform::Shutdown();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->windows, 2);
  EXPECT_EQ(seen->hooks, 1);
  EXPECT_EQ(seen->timers, 1);
  // One name is listed per window, repeats included: two windows of the same class give the name
  // twice.
  EXPECT_EQ(seen->windowClasses, cls + ", " + cls);
  // Once only: the next shutdown runs no check.
  seen.reset();
  platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
  platform::Shutdown();
  EXPECT_FALSE(seen.has_value());
  platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
  // After the shutdown nothing is carried over: the hook and timer left behind above are gone, so
  // a fresh backend starts with all counts at zero.
  const platform::LiveObjects none = platform::CountLiveObjects();
  EXPECT_EQ(none.windows + none.hooks + none.timers, 0);
}

}  // namespace
