// Timers on the virtual clock: due times, one WM_TIMER however late, only when nothing else is
// queued, replacement, KillTimer, thread timers with procedures.
#include <gmock/gmock.h>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

class Timers : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND w = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
    // Start-up messages are drained before recording begins, so the logs hold timer and user
    // messages alone.
    Pump();
    rec.Record({WM_TIMER, WM_USER});
  }
};

TEST_F(Timers, FireWhenDueAndRepeat) {
  ASSERT_EQ(SetTimer(w, 1, 100, nullptr), 1u);
  AdvanceAndPump(90);
  EXPECT_TRUE(rec.Log().empty());
  AdvanceAndPump(10);
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_TIMER(1)"));
  // Both ticks that fall due within the 200 ms are delivered. Moving the clock first and pumping
  // afterwards gives one message instead, as the next test shows.
  AdvanceAndPump(200);
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_TIMER(1)", "w: WM_TIMER(1)"));
}

TEST_F(Timers, ALateTimerGivesOneMessageAndCountsOnFromThen) {
  SetTimer(w, 1, 100, nullptr);
  // Ten periods pass in a single jump, yet one message comes out. The next one counts from its
  // delivery at 1000: nothing at 1099, then a tick at 1100.
  Headless().AdvanceClock(1000);
  Pump();
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_TIMER(1)"));
  AdvanceAndPump(99);
  EXPECT_TRUE(rec.Log().empty());
  AdvanceAndPump(1);
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_TIMER(1)"));
}

TEST_F(Timers, ComeOnlyWhenTheQueueIsOtherwiseEmpty) {
  SetTimer(w, 1, 10, nullptr);
  Headless().AdvanceClock(10);
  PostMessage(w, WM_USER, 0, 0);
  Headless().InjectMouseMove(5, 5);
  MSG m;
  std::vector<UINT> order;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) order.push_back(m.message);
  // The timer was due before the other two were queued and still comes last.
  EXPECT_THAT(order, ElementsAre(WM_USER, WM_MOUSEMOVE, WM_TIMER));
}

TEST_F(Timers, PeekWithoutRemovingLeavesItDue) {
  SetTimer(w, 1, 10, nullptr);
  Headless().AdvanceClock(10);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  // One removal uses up the tick, and the next is not due until the clock moves on.
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(Timers, SameIdReplacesAndKillRemovesEvenWhenDue) {
  SetTimer(w, 1, 50, nullptr);
  SetTimer(w, 1, 500, nullptr);
  AdvanceAndPump(100);
  EXPECT_TRUE(rec.Log().empty());
  // This brings the time to 500, when the replacement timer is due. KillTimer runs before any
  // Pump, so the waiting tick is lost with it.
  Headless().AdvanceClock(400);
  EXPECT_TRUE(KillTimer(w, 1));
  EXPECT_FALSE(KillTimer(w, 1));
  AdvanceAndPump(1000);
  EXPECT_TRUE(rec.Log().empty());
  HWND stale = rec.Create("stale", WS_POPUP, RECT{0, 0, 1, 1});
  DestroyWindow(stale);
  EXPECT_EQ(SetTimer(stale, 1, 10, nullptr), 0u);
}

// A timer procedure has no parameter for user data, so it finds its list through this pointer,
// which must be set before a timer fires.
std::vector<UINT_PTR>* fired = nullptr;
void Tick(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
  if (!hwnd && msg == WM_TIMER) fired->push_back(id);
}

TEST_F(Timers, ThreadTimersGetNewIdsAndCallTheirProcedure) {
  std::vector<UINT_PTR> ids;
  fired = &ids;
  // With no window the id passed in is not used, and the returned one is needed to kill the timer.
  const UINT_PTR a = SetTimer(nullptr, 0, 30, Tick);
  const UINT_PTR b = SetTimer(nullptr, 0, 30, Tick);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  AdvanceAndPump(30);
  EXPECT_THAT(ids, ElementsAre(a, b));
  KillTimer(nullptr, a);
  KillTimer(nullptr, b);
  // A forged WM_TIMER with a procedure address is not called.
  ids.clear();
  MSG forged;
  forged.message = WM_TIMER;
  forged.wParam = a;
  forged.lParam = reinterpret_cast<LPARAM>(&Tick);
  // The id belongs to a timer that has been killed, so the address in lParam must not be enough to
  // get Tick called.
  DispatchMessage(&forged);
  EXPECT_TRUE(ids.empty());
}

TEST_F(Timers, GetMessageWaitsForTheNextTimer) {
  SetTimer(w, 3, 250, nullptr);
  const DWORD start = GetTickCount();
  MSG m;
  // With nothing queued, GetMessage moves the virtual clock forward to the due time, so exactly
  // 250 ms go by.
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(GetTickCount() - start, 250u);
}

}  // namespace
