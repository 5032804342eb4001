// WaitEvent on the virtual clock: waiting lets time pass, and a wait nobody answers fails loudly.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_backend.h"

namespace {

using backend::Event;
using backend::HeadlessBackend;

// Deadlines passed to WaitEvent are absolute times on the backend's clock, so the virtual-clock
// tests write them as offsets from the value the clock starts at.
constexpr std::uint64_t kStart = HeadlessBackend::kClockStartMs;

TEST(HeadlessClock, WaitUntilDeadlineMovesTheClock) {
  HeadlessBackend b;
  EXPECT_EQ(b.NowMs(), kStart);
  Event e;
  // With nothing queued, a false result means the deadline was reached, and the virtual clock has
  // jumped there without a real delay.
  EXPECT_FALSE(b.WaitEvent(e, kStart + 250));
  EXPECT_EQ(b.NowMs(), kStart + 250);
  // The clock stands at +250 here, so a deadline of +100 must not set it back.
  EXPECT_FALSE(b.WaitEvent(e, kStart + 100)) << "a past deadline returns at once";
  EXPECT_EQ(b.NowMs(), kStart + 250);
  b.AdvanceClock(50);
  EXPECT_EQ(b.NowMs(), kStart + 300);
}

TEST(HeadlessClock, QueuedEventComesFirstWithItsTime) {
  HeadlessBackend b;
  b.AdvanceClock(7);
  b.InjectMouseMove(1, 2);
  Event e;
  ASSERT_TRUE(b.WaitEvent(e, kStart + 1000));
  EXPECT_EQ(e.kind, Event::Kind::MouseMove);
  EXPECT_EQ(e.timeMs, kStart + 7);
  EXPECT_EQ(b.NowMs(), kStart + 7) << "no time passes when an event is waiting";
}

TEST(HeadlessClock, WaitingForeverWithoutInputThrows) {
  HeadlessBackend b;
  Event e;
  EXPECT_THROW(b.WaitEvent(e, std::nullopt), std::runtime_error);
}

TEST(HeadlessClock, TenMinutesOfIdleWaitingThrows) {
  HeadlessBackend b;
  Event e;
  std::uint64_t deadline = kStart;
  // Timers may keep a loop waiting in steps; input in between restarts the allowance.
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(b.WaitEvent(e, deadline += 60'000));
  // The first nine steps use 540,000 ms of the idle allowance. Without the restart this move
  // gives, the second step of the next loop would already pass 600,000 ms and throw.
  b.InjectMouseMove(0, 0);
  ASSERT_TRUE(b.WaitEvent(e, deadline));
  // Ten steps after the move make exactly 600,000 ms, which is still allowed; one millisecond more
  // throws.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(b.WaitEvent(e, deadline += 60'000));
  EXPECT_THROW(b.WaitEvent(e, deadline + 1), std::runtime_error);
}

TEST(HeadlessClock, IdleHandlerRunsUntilItHasNothingToDo) {
  HeadlessBackend b;
  int calls = 0;
  // The handler's result says whether it wants another call. Call 1 queues nothing and returns
  // true, call 2 queues a key press that ends the wait, and call 3 returns false.
  b.SetIdleHandler([&] {
    ++calls;
    if (calls == 2) b.InjectKeyPress('A');
    return calls < 3;
  });
  Event e;
  ASSERT_TRUE(b.WaitEvent(e, std::nullopt));
  EXPECT_EQ(e.kind, Event::Kind::KeyDown);
  EXPECT_EQ(calls, 2);
  // The key press also queued a KeyUp; it has to go, or the next wait would return it instead of
  // running the handler.
  while (b.PollEvent(e)) {
  }
  EXPECT_FALSE(b.WaitEvent(e, kStart + 5)) << "handler done, so the deadline is waited for";
  EXPECT_EQ(calls, 3);
  EXPECT_THROW(b.WaitEvent(e, std::nullopt), std::runtime_error);
}

TEST(HeadlessClock, WakeEndsTheNextWait) {
  HeadlessBackend b;
  // A wake sent before the wait is remembered. It ends the wait with false and no event, so even a
  // wait without a deadline neither throws nor moves the clock.
  b.Wake();
  Event e;
  EXPECT_FALSE(b.WaitEvent(e, std::nullopt));
  EXPECT_EQ(b.NowMs(), kStart);
}

TEST(HeadlessClock, RealClockSleepsUntilTheDeadline) {
  // The third option, false, selects the real clock. A sleep may overshoot, hence the lower bound
  // only, and moving this clock by hand is refused.
  HeadlessBackend b{{100, 100, false}};
  const std::uint64_t before = b.NowMs();
  Event e;
  EXPECT_FALSE(b.WaitEvent(e, before + 20));
  EXPECT_GE(b.NowMs(), before + 20);
  EXPECT_THROW(b.AdvanceClock(1), std::logic_error);
}

}  // namespace
