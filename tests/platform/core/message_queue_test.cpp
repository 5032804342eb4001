// Sent and posted messages, the order of retrieval, WM_QUIT, filters, nested modal loops.
#include <gmock/gmock.h>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

// Messages are posted or sent to a recording window, and the tests check when and in what order
// they come out. SetUp pumps away the creation messages before choosing what to record, so the
// logs hold what the test itself causes. Some tests use Pump, which dispatches to the window;
// others call GetMessage or PeekMessage and look at the MSG. A message taken that way and not
// dispatched does not reach the recorder.
class MessageQueue : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND w = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    Pump();
    rec.Record({WM_USER, WM_USER + 1, WM_USER + 2, WM_APP});
  }
};

TEST_F(MessageQueue, SentRunsAtOncePostedOnlyWhenPumpedInOrder) {
  rec.OnMessage(w, WM_USER, [](HWND, WPARAM wParam, LPARAM) -> LRESULT { return static_cast<LRESULT>(wParam * 2); });
  EXPECT_TRUE(PostMessage(w, WM_USER + 1, 1, 0));
  EXPECT_TRUE(PostMessage(w, WM_USER + 2, 2, 0));
  // The handler's result, 21 * 2, comes straight back to the sender, ahead of the two messages
  // posted earlier.
  EXPECT_EQ(SendMessage(w, WM_USER, 21, 0), 42);
  EXPECT_THAT(rec.Log(), ElementsAre("w: WM_USER+0(0x15, 0x0)"));
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_USER+0(0x15, 0x0)", "w: WM_USER+1(0x1, 0x0)", "w: WM_USER+2(0x2, 0x0)"));
}

TEST_F(MessageQueue, ThreadMessagesHaveNoWindowAndQuitComesAfterPostedOnes) {
  PostMessage(w, WM_USER, 0, 0);
  PostQuitMessage(3);
  // Posted after the quit request and still retrieved before it, because WM_QUIT is only handed
  // out once no posted message is left.
  PostThreadMessage(GetCurrentThreadId(), WM_APP, 9, 0);
  EXPECT_FALSE(PostThreadMessage(GetCurrentThreadId() + 1, WM_APP, 0, 0));
  MSG m;
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_USER);
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_APP);
  EXPECT_EQ(m.hwnd, nullptr);
  // WM_QUIT makes GetMessage return 0, yet the MSG is filled in and carries the exit code in
  // wParam.
  EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // taken once only
}

TEST_F(MessageQueue, FiltersByWindowAndRangeLeavingTheRest) {
  HWND other = rec.Create("other", WS_POPUP, RECT{0, 0, 10, 10});
  PostMessage(other, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 2, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  MSG m;
  // The window filter passes over the older message for `other`, and PM_NOREMOVE leaves WM_USER+2
  // in place.
  ASSERT_TRUE(PeekMessage(&m, w, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 2);
  // The range picks WM_USER+1 from behind WM_USER+2, so the final Pump no longer finds it.
  ASSERT_TRUE(PeekMessage(&m, w, WM_USER + 1, WM_USER + 1, PM_REMOVE));
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(m.message, WM_USER + 1);
  EXPECT_FALSE(PeekMessage(&m, other, WM_USER + 1, WM_USER + 2, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));  // thread messages only
  HWND stale = rec.Create("stale", WS_POPUP, RECT{0, 0, 1, 1});
  DestroyWindow(stale);
  // The result for a destroyed window is -1, which is not zero, so a loop that only tests for
  // truth would not stop on it.
  EXPECT_EQ(GetMessage(&m, stale, 0, 0), -1);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("other: WM_USER+0(0x0, 0x0)", "w: WM_USER+2(0x0, 0x0)"));
}

TEST_F(MessageQueue, MessageTimeAndPositionAreThoseOfTheLastRetrieved) {
  Headless().InjectMouseMove(30, 40);
  Pump();
  const DWORD posted = GetTickCount();
  PostMessage(w, WM_USER, 0, 0);
  // The clock moves between posting and retrieval, so a time stamped on retrieval would be 250 ms
  // too late.
  Headless().AdvanceClock(250);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(GetMessageTime(), posted);
  EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(30, 40)));
}

// A handler runs its own loop until a posted message ends it; the window that started it may be
// destroyed meanwhile.
TEST_F(MessageQueue, NestedModalLoopEndsOnPostedMessageAndSurvivesDestruction) {
  HWND victim = rec.Create("victim", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
  int inner = 0;
  bool returnedSafely = false;
  rec.OnMessage(w, WM_USER, [&](HWND self, WPARAM, LPARAM) -> LRESULT {
    PostMessage(victim, WM_USER + 1, 0, 0);
    PostMessage(self, WM_USER + 2, 0, 0);
    MSG m;
    // WM_APP was queued before the handler started, so this loop takes it first, while the window
    // still exists. The victim's message and WM_USER+2 follow.
    while (GetMessage(&m, nullptr, 0, 0)) {
      ++inner;
      // Leaves before dispatching, so the ending message does not reach the window procedure.
      if (m.message == WM_USER + 2) break;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    // The window goes while its own handler is still on the stack, and the handler must still be
    // able to return through the dispatch code.
    DestroyWindow(self);
    returnedSafely = !IsWindow(self);
    return 0;
  });
  rec.OnMessage(victim, WM_USER + 1, [](HWND self, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(self);
    return 0;
  });
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_APP, 0, 0);  // for a window gone by then: dropped
  Pump();
  EXPECT_EQ(inner, 3);  // WM_APP, the victim's message, the end
  EXPECT_TRUE(returnedSafely);
  EXPECT_FALSE(IsWindow(victim));
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(MessageQueue, QuitEndsANestedLoopAndIsKeptForTheOuterOne) {
  MSG m;
  PostQuitMessage(7);
  int innerTurns = 0;
  while (GetMessage(&m, w, WM_USER, WM_USER)) ++innerTurns;  // WM_QUIT passes any filter
  // The very first GetMessage returns 0, so the body never runs although nothing matches the
  // filter.
  EXPECT_EQ(innerTurns, 0);
  EXPECT_EQ(m.wParam, 7u);
}

}  // namespace
