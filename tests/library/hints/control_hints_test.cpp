// Hints of controls: the application's link feeds the controller with the mouse messages the
// controls get; the hint is the one of the nearest control up the chain that shows hints.
#include "library/hints/control_hints.h"

#include <gtest/gtest.h>

#include <memory>

#include "library/classes/class_definition.h"
#include "library/controls/application_link.h"
#include "library/controls/custom_control.h"
#include "library/hints/hint_window.h"
#include "tests/support/headless_test.h"

namespace {

class THintBox : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
};

// Stands in for the application: hands every mouse message to the hint machinery.
class THintLink : public TApplicationLink {
 public:
  explicit THintLink(THintController& hints) : FHints(hints) {}
  TCursor ScreenCursor() override { return crDefault; }
  // The leading :: picks the free function; the plain name would find this member instead.
  void HintMouseMessage(TControl* Control, TMessage& Message) override { ::HintMouseMessage(FHints, Control, Message); }
  // Rethrowing lets an error from a handler travel on instead of being swallowed here.
  void HandleException(TObject*, std::exception_ptr error) override { std::rethrow_exception(error); }

 private:
  THintController& FHints;
};

// A borderless host at (100, 100) holds a panel that fills it, with two boxes inside. Point (20,
// 20) of box a is thus (130, 130) on the screen. The owner frees the boxes; panel, a and b are
// plain pointers to what it owns.
class ControlHintsTest : public kavro_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "KavroHintsTestHost";
    WNDCLASS existing;
    // The class outlives a single test, so later tests in the process find it and skip the
    // registration.
    if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) RegisterClass(&wc);
    host = CreateWindowEx(0, wc.lpszClassName, "host", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr,
                          nullptr, nullptr);
    previousLink = SetApplicationLink(&link);
    owner = std::make_unique<TComponent>(nullptr);
    panel = Box(nullptr, Bounds(0, 0, 400, 300), "Panel|The whole panel");
    panel->SetShowHint(true);
    panel->SetParentWindow(host);
    a = Box(panel, Bounds(10, 10, 100, 40), "Alpha|The first box");
    // b neither shows hints nor has a text, which sends the search up to the panel.
    b = Box(panel, Bounds(150, 10, 100, 40), "");
    b->SetShowHint(false);
    Pump();
  }
  void TearDown() override {
    // The controls go first, while the link is still installed and the headless platform is still
    // up.
    owner.reset();
    SetApplicationLink(previousLink);
    HeadlessTest::TearDown();
  }
  THintBox* Box(TWinControl* parent, const TRect& bounds, const std::string& hint) {
    auto* box = new THintBox(owner.get());
    box->SetBoundsRect(bounds);
    box->SetHint(hint);
    if (parent != nullptr) box->SetParent(parent);
    return box;
  }
  void MoveOver(TControl* control, int x, int y) { MoveMouse(control->ClientToScreen(TPoint{x, y})); }
  std::string Shown() {
    const THintWindow* window = hints.HintWindow();
    return window != nullptr ? window->Caption() : "";
  }

  // Declared before link, which keeps a reference to it.
  THintController hints;
  THintLink link{hints};
  TApplicationLink* previousLink = nullptr;
  HWND host = nullptr;
  std::unique_ptr<TComponent> owner;
  THintBox* panel = nullptr;
  THintBox* a = nullptr;
  THintBox* b = nullptr;
};

TEST_F(ControlHintsTest, TheShortHintOfTheControlUnderThePointer) {
  MoveOver(a, 20, 20);
  // 490 and 10 add up to the hint pause of 500, which pins the moment from both sides.
  AdvanceAndPump(490);
  EXPECT_EQ(Shown(), "");
  AdvanceAndPump(10);
  EXPECT_EQ(Shown(), "Alpha");
  const TRect r = hints.HintWindow()->BoundsRect();
  EXPECT_EQ(r.TopLeft(), (TPoint{130, 150}));  // below the pointer at (130, 130)
}

TEST_F(ControlHintsTest, AControlThatShowsNoHintsLendsItsParents) {
  EXPECT_EQ(HintTargetOf(b).Id, panel);
  EXPECT_EQ(HintTargetOf(b).Hint, "Panel");
  // The hint of a has to be up first; only then does the panel's follow after 50 instead of 500.
  MoveOver(a, 20, 20);
  AdvanceAndPump(500);
  MoveOver(b, 20, 20);
  AdvanceAndPump(50);  // the short pause: hints were being looked at
  EXPECT_EQ(Shown(), "Panel");
  // No time passes here: b and the bare panel resolve to the same Id, so nothing restarts.
  MoveOver(panel, 300, 200);  // the same hint control: the hint stays
  EXPECT_EQ(Shown(), "Panel");
}

TEST_F(ControlHintsTest, ParentShowHintFollowsTheParent) {
  panel->SetShowHint(false);
  EXPECT_FALSE(a->ShowHint());
  EXPECT_EQ(HintTargetOf(a).Id, nullptr);
  MoveOver(a, 20, 20);
  AdvanceAndPump(1000);
  EXPECT_EQ(Shown(), "");
  a->SetShowHint(true);  // its own from now on
  // Going to the panel and back makes the pointer enter a anew, now that a has a hint to show.
  MoveOver(panel, 300, 200);
  MoveOver(a, 20, 20);
  AdvanceAndPump(500);
  EXPECT_EQ(Shown(), "Alpha");
}

TEST_F(ControlHintsTest, APressOrAKeyHidesTheHint) {
  for (const bool key : {false, true}) {
    MoveOver(a, 20, 20);
    AdvanceAndPump(500);
    ASSERT_EQ(Shown(), "Alpha");
    if (key) {
      Headless().InjectKeyPress(VK_SHIFT);
    } else {
      // The click lands where the pointer already is, so it is the press and not a movement that
      // hides the hint.
      Headless().InjectClick(130, 130);
    }
    // The application's loop: every message it takes passes the hints first.
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      HintInputMessage(hints, msg);
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    EXPECT_EQ(Shown(), "") << (key ? "key" : "press");
    // Leaves a between the two passes, so that the second one enters it afresh.
    MoveOver(panel, 300, 200);
    AdvanceAndPump(1000);
  }
}

TEST_F(ControlHintsTest, NoHintsWhileDesigning) {
  // Set on the owner alone, the design state reaches the box it owns.
  owner->SetDesigning(true);
  EXPECT_EQ(HintTargetOf(a).Id, nullptr);
}

}  // namespace
