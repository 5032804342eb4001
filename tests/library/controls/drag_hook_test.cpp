// A press on a control with DragMode dmAutomatic starts a drag through the drag machinery that is
// plugged in, instead of reaching the control as a press; with dmManual it is an ordinary press.
#include <gmock/gmock.h>

#include "library/controls/drag_link.h"
#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

class TRecordingDragLink : public TDragLink {
 public:
  void BeginDrag(TControl* Control, bool Immediate, int Threshold) override {
    Calls.push_back(Control->Name() + (Immediate ? " immediate " : " after ") + std::to_string(Threshold));
  }
  bool Dragging(const TControl*) const override { return false; }
  void EndDrag(bool) override {}
  std::vector<std::string> Calls;
};

class DragHookTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    previous = SetDragLink(&drag);
  }
  void TearDown() override {
    SetDragLink(previous);
    ControlsTest::TearDown();
  }
  TRecordingDragLink drag;
  TDragLink* previous = nullptr;
};

TEST_F(DragHookTest, AnAutomaticControlStartsADragOnAPress) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  TTestShape* shape = Shape(box, Rect(20, 20, 100, 60), "s");
  shape->SetDragMode(dmAutomatic);
  Pump();
  Click(ScreenOf(shape, 5, 6));
  // -1: the machinery uses the system's drag distance.
  EXPECT_THAT(drag.Calls, ::testing::ElementsAre("s after -1"));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("s: down 5,6")));
  shape->SetDragMode(dmManual);
  shape->BeginDrag(true);
  EXPECT_THAT(drag.Calls, ::testing::ElementsAre("s after -1", "s immediate -1"));
}

}  // namespace
}  // namespace controls_test
