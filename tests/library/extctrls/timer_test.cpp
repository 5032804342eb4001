/*
 * Steps the test clock by exact numbers of milliseconds and counts how often a timer calls its
 * handler. Start sets the interval and then connects a counter component, whose optional Action
 * lets a test change the clock, or stop or free the timer, from inside a tick.
 */
#include "library/extctrls/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "library/classes/class_definition.h"
#include "tests/support/headless_test.h"

namespace {

// Counts ticks and runs an optional action inside the handler.
class TTickCounter : public TComponent {
  KAVRO_CLASS(TTickCounter, TComponent)

 public:
  using TComponent::TComponent;
  void Tick(TObject*) {
    // Counted before the action runs, so an action can recognise the first tick by Ticks == 1.
    ++Ticks;
    if (Action) Action();
  }
  int Ticks = 0;
  std::function<void()> Action;
};

KAVRO_IMPLEMENT_CLASS(TTickCounter)

class TimerTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Owned by the owner component, which frees it unless a test deletes it first.
    timer = new TTimer(&owner);
  }
  void Start(unsigned interval) {
    timer->SetInterval(interval);
    timer->SetOnTimer(TNotifyEvent(&counter, &TTickCounter::Tick));
  }

  TComponent owner{nullptr};
  TTickCounter counter{nullptr};
  TTimer* timer = nullptr;
};

TEST_F(TimerTest, DefaultsAndPublishedProperties) {
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  EXPECT_FALSE(timer->Running());  // no handler yet
  const TMetaClass* meta = TTimer::StaticClass();
  for (const char* name : {"Enabled", "Interval", "OnTimer"}) EXPECT_NE(meta->FindProperty(name), nullptr) << name;
}

TEST_F(TimerTest, FiresAtTheInterval) {
  Start(100);
  AdvanceAndPump(99);
  EXPECT_EQ(counter.Ticks, 0);
  AdvanceAndPump(1);
  EXPECT_EQ(counter.Ticks, 1);
  AdvanceAndPump(300);
  // One long step still delivers each tick that falls due in it: three more in 300 ms.
  EXPECT_EQ(counter.Ticks, 4);
}

TEST_F(TimerTest, RunsOnlyWithEnabledIntervalAndHandler) {
  Start(50);
  timer->SetEnabled(false);
  AdvanceAndPump(200);
  EXPECT_EQ(counter.Ticks, 0);
  timer->SetEnabled(true);
  timer->SetInterval(0);
  AdvanceAndPump(200);
  EXPECT_EQ(counter.Ticks, 0);
  timer->SetInterval(50);
  timer->SetOnTimer(nullptr);
  AdvanceAndPump(200);
  EXPECT_EQ(counter.Ticks, 0);
  EXPECT_FALSE(timer->Running());
}

TEST_F(TimerTest, ChangingTheIntervalRestartsIt) {
  Start(100);
  AdvanceAndPump(80);
  timer->SetInterval(100);  // the same value: keeps counting
  AdvanceAndPump(20);
  EXPECT_EQ(counter.Ticks, 1);
  AdvanceAndPump(80);
  timer->SetInterval(60);  // restarts from now
  // A count kept from before would have run out by now, as 80 + 50 is past both 60 and 100.
  AdvanceAndPump(50);
  EXPECT_EQ(counter.Ticks, 1);
  AdvanceAndPump(10);
  EXPECT_EQ(counter.Ticks, 2);
}

TEST_F(TimerTest, ReenablingRestartsTheCount) {
  Start(100);
  AdvanceAndPump(90);
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  AdvanceAndPump(90);
  // Only 90 ms have passed since the timer was enabled again; the 90 before that no longer count.
  EXPECT_EQ(counter.Ticks, 0);
  AdvanceAndPump(10);
  EXPECT_EQ(counter.Ticks, 1);
}

TEST_F(TimerTest, ASlowHandlerDoesNotPileUpTicks) {
  Start(100);
  counter.Action = [this] {
    // Only the first tick moves the clock, otherwise each late tick would cause another.
    if (counter.Ticks == 1) Headless().AdvanceClock(1000);
  };
  AdvanceAndPump(100);
  // Ten intervals went by inside the handler: they come as one late tick, not ten.
  EXPECT_EQ(counter.Ticks, 2);
  AdvanceAndPump(100);
  EXPECT_EQ(counter.Ticks, 3);
}

TEST_F(TimerTest, HandlerMayStopOrFreeTheTimer) {
  Start(50);
  counter.Action = [this] { timer->SetEnabled(false); };
  AdvanceAndPump(300);
  // Six intervals fit into 300 ms, but the first tick stopped the timer.
  EXPECT_EQ(counter.Ticks, 1);

  timer->SetEnabled(true);
  counter.Action = [this] {
    // The timer goes away while its own event is still running, so nothing may use it once the
    // handler returns.
    delete timer;
    timer = nullptr;
  };
  AdvanceAndPump(300);
  EXPECT_EQ(counter.Ticks, 2);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(TimerTest, DoesNotRunWhileDesigning) {
  owner.SetDesigning(true);
  Start(50);
  // Interval and handler are set and Enabled is on by default, so only the design state holds the
  // timer back.
  EXPECT_FALSE(timer->Running());
  AdvanceAndPump(200);
  EXPECT_EQ(counter.Ticks, 0);
}

TEST_F(TimerTest, TwoTimersTickIndependently) {
  TTickCounter other(nullptr);
  auto second = std::make_unique<TTimer>(nullptr);
  second->SetInterval(30);
  second->SetOnTimer(TNotifyEvent(&other, &TTickCounter::Tick));
  Start(100);
  AdvanceAndPump(100);
  EXPECT_EQ(counter.Ticks, 1);
  // Ticks at 30, 60 and 90 ms.
  EXPECT_EQ(other.Ticks, 3);
}

}  // namespace
