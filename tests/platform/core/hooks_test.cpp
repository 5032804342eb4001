// WH_GETMESSAGE hooks: they see every retrieved message before the caller, may change it, run
// newest first, and may unhook themselves or others in the middle of a walk.
#include <gmock/gmock.h>

#include "tests/support/headless_test.h"
#include "tests/support/message_names.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;
using ::testing::ElementsAre;

// Hook procedures note each message they are shown, and the tests compare those notes with the
// order and changes they expect. The procedures are plain functions with no context argument, so
// they reach the running test through globals: `journal`, which SetUp points at the fixture's log,
// and the hook handles. SetUp must therefore come before any hook runs, and TearDown removes hooks
// still installed so that they do not outlive that log.
std::vector<std::string>* journal = nullptr;
// HookA and HookB pass their own handle to CallNextHookEx to say where the walk goes on from. Null
// means not installed, which TearDown relies on.
HHOOK hookA = nullptr;
HHOOK hookB = nullptr;
HHOOK hookC = nullptr;

// Formats the message as it stands at the time of the call, so a change made by an earlier hook
// shows up. Any flag other than PM_REMOVE reads as "peek".
std::string Entry(const char* who, WPARAM removeFlag, LPARAM lParam) {
  const auto* m = reinterpret_cast<const MSG*>(lParam);
  return std::string(who) + (removeFlag == PM_REMOVE ? " remove " : " peek ") + kavro_test::MessageName(m->message);
}

LRESULT HookA(int code, WPARAM w, LPARAM l) {
  journal->push_back(Entry("A", w, l));
  return CallNextHookEx(hookA, code, w, l);
}

LRESULT HookB(int code, WPARAM w, LPARAM l) {
  // Logged before the change below, so B notes WM_USER+5 where A, called after it, notes WM_NULL.
  journal->push_back(Entry("B", w, l));
  auto* m = reinterpret_cast<MSG*>(l);
  if (m->message == WM_USER + 5) m->message = WM_NULL;  // swallowed before dispatch
  return CallNextHookEx(hookB, code, w, l);
}

// Unhooks itself on its first call, and installs a new hook, which must not run for this message.
LRESULT HookC(int code, WPARAM w, LPARAM l) {
  journal->push_back(Entry("C", w, l));
  UnhookWindowsHookEx(hookC);
  hookC = nullptr;
  // The new hook is the newest, so from the next message on it runs ahead of B.
  hookA = SetWindowsHookEx(WH_GETMESSAGE, HookA, nullptr, GetCurrentThreadId());
  return CallNextHookEx(nullptr, code, w, l);
}

class Hooks : public HeadlessTest {
 protected:
  MessageRecorder rec;
  std::vector<std::string> log;
  HWND w = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    journal = &log;
    w = rec.Create("w", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
    // Drains what creating the window queued, before a test installs hooks that would log it.
    Pump();
    rec.Record({WM_USER + 1, WM_USER + 2, WM_USER + 5});
  }
  void TearDown() override {
    for (HHOOK* h : {&hookA, &hookB, &hookC}) {
      if (*h) UnhookWindowsHookEx(*h);
      *h = nullptr;
    }
    HeadlessTest::TearDown();
  }
};

TEST_F(Hooks, SeeEveryRetrievedMessageBeforeDispatchNewestFirst) {
  hookA = SetWindowsHookEx(WH_GETMESSAGE, HookA, nullptr, 0);
  // Thread 0 and the current thread's id both put the hook into the same chain.
  hookB = SetWindowsHookEx(WH_GETMESSAGE, HookB, nullptr, GetCurrentThreadId());
  ASSERT_TRUE(hookA && hookB);
  EXPECT_EQ(SetWindowsHookEx(WH_GETMESSAGE, HookA, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookEx(WH_GETMESSAGE + 1, HookA, nullptr, 0), nullptr);
  PostMessage(w, WM_USER + 1, 0, 0);
  PostMessage(w, WM_USER + 5, 0, 0);
  MSG m;
  // A peek runs the hooks but leaves the message queued, so the Pump below shows WM_USER+1 to them
  // a second time, now as removed.
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_THAT(log, ElementsAre("B peek WM_USER+1", "A peek WM_USER+1"));
  log.clear();
  Pump();
  EXPECT_THAT(log, ElementsAre("B remove WM_USER+1", "A remove WM_USER+1", "B remove WM_USER+5", "A remove WM_NULL"));
  EXPECT_THAT(rec.Take(), ElementsAre("w: WM_USER+1(0x0, 0x0)"));  // WM_USER+5 became WM_NULL
}

TEST_F(Hooks, UnhookingInsideTheWalkKeepsTheChainAndNewHooksWaitForTheNextMessage) {
  hookB = SetWindowsHookEx(WH_GETMESSAGE, HookB, nullptr, 0);
  hookC = SetWindowsHookEx(WH_GETMESSAGE, HookC, nullptr, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  PostMessage(w, WM_USER + 2, 0, 0);
  Pump();
  // For the first message C removes itself and B still gets its turn, without A. For the second
  // the chain is A, then B.
  EXPECT_THAT(log, ElementsAre("C remove WM_USER+1", "B remove WM_USER+1", "A remove WM_USER+2", "B remove WM_USER+2"));
  EXPECT_FALSE(UnhookWindowsHookEx(reinterpret_cast<HHOOK>(99999)));
}

TEST_F(Hooks, UnhookingAnotherHookInsideTheWalkSkipsIt) {
  // Static because a lambda must capture nothing to be passed as a hook procedure.
  static HHOOK victim;
  // Installed first, so it is the older hook and would run after the killer.
  victim = SetWindowsHookEx(WH_GETMESSAGE, HookA, nullptr, 0);
  hookB = SetWindowsHookEx(
      WH_GETMESSAGE,
      [](int code, WPARAM w, LPARAM l) -> LRESULT {
        journal->push_back(Entry("killer", w, l));
        if (victim) UnhookWindowsHookEx(victim);
        victim = nullptr;
        return CallNextHookEx(hookB, code, w, l);
      },
      nullptr, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  Pump();
  EXPECT_THAT(log, ElementsAre("killer remove WM_USER+1"));
}

}  // namespace
