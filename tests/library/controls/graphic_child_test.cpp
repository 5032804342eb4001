// Windowless children: painted by their parent after its own painting, in their bounds and only
// where the parent's update region lets them, in a parent that paints itself as well as in a
// platform control; and fed with the mouse messages over them, with the capture while a button is
// held, but not while disabled.
#include <gmock/gmock.h>

#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;

class GraphicChildTest : public ControlsTest {
 protected:
  std::uint32_t PixelOf(const TControl* control, int x, int y) {
    const POINT p = ScreenOf(control, x, y);
    return ScreenPixel(p.x, p.y);
  }
};

TEST_F(GraphicChildTest, PaintsInItsBoundsOverTheParentAndOnlyWhereInvalidated) {
  // The box paints itself in one pass; the edit is painted by the platform and the shape after it.
  for (int kind = 0; kind < 2; ++kind) {
    TWinControl* parent = nullptr;
    if (kind == 0) {
      parent = HostedBox(Rect(0, 0, 200, 100));
    } else {
      // Its colours come from its parent, which reflects the question back to it.
      TTestBox* holder = HostedBox(Rect(0, 120, 200, 220), "holder");
      parent = new TTestEdit(owner.get());
      parent->SetBoundsRect(Rect(0, 0, 200, 100));
      parent->SetParent(holder);
    }
    const char* what = kind == 0 ? "self-painting parent" : "platform parent";
    parent->SetColor(clYellow);
    TTestShape* shape = Shape(parent, Rect(20, 20, 100, 60), kind == 0 ? "s0" : "s1");
    shape->Overdraw = 10;  // clipped away
    Pump();
    EXPECT_EQ(PixelOf(shape, 1, 1), kRed) << what;
    EXPECT_EQ(PixelOf(shape, 79, 39), kRed) << what;
    EXPECT_EQ(PixelOf(shape, -2, 5), kYellow) << what;
    EXPECT_EQ(PixelOf(shape, 5, 41), kYellow) << what;

    shape->Fill = clBlue;
    const RECT leftHalf{20, 20, 60, 60};
    InvalidateRect(parent->Handle(), &leftHalf, FALSE);
    Pump();
    EXPECT_EQ(PixelOf(shape, 5, 5), kBlue) << what;
    EXPECT_EQ(PixelOf(shape, 39, 39), kBlue) << what;
    EXPECT_EQ(PixelOf(shape, 40, 5), kRed) << what << ": outside the update region";
    EXPECT_EQ(PixelOf(shape, 79, 39), kRed) << what;
  }
}

TEST_F(GraphicChildTest, LaterChildrenPaintOverEarlierOnesAndInvalidateTheirOwnRectangle) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  box->SetColor(clWhite);
  TTestShape* below = Shape(box, Rect(10, 10, 60, 60), "below");
  TTestShape* above = Shape(box, Rect(40, 10, 90, 60), "above");
  above->Fill = clBlue;
  Pump();
  EXPECT_EQ(PixelOf(box, 50, 20), kBlue);
  below->BringToFront();
  Pump();
  EXPECT_EQ(PixelOf(box, 50, 20), kRed);

  const int boxPaints = box->Paints;
  const int abovePaints = above->Paints;
  below->Fill = clWhite;
  below->Invalidate();
  Pump();
  EXPECT_EQ(PixelOf(box, 20, 20), kWhite);
  EXPECT_EQ(box->Paints, boxPaints + 1);
  EXPECT_EQ(above->Paints, abovePaints + 1) << "it overlaps the invalidated rectangle";
  below->SetVisible(false);
  Pump();
  EXPECT_EQ(PixelOf(box, 50, 20), kBlue);
}

TEST_F(GraphicChildTest, ClicksOverAChildReachItInItsCoordinates) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  TTestShape* shape = Shape(box, Rect(20, 20, 100, 60), "s");
  Pump();
  Click(ScreenOf(shape, 5, 6));
  Click(ScreenOf(box, 150, 80));
  EXPECT_THAT(log, ElementsAre("s: move 5,6", "s: down 5,6", "s: up 5,6", "box: down 150,80"));
}

TEST_F(GraphicChildTest, TheCaptureKeepsMovesAndTheReleaseWithTheChildOutsideItsBounds) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  TTestShape* shape = Shape(box, Rect(20, 20, 100, 60), "s");
  Pump();
  const POINT inside = ScreenOf(shape, 5, 5);
  Headless().InjectMouseDown(inside.x, inside.y, backend::MouseButton::Left);
  Pump();
  EXPECT_TRUE(shape->MouseCapture());
  EXPECT_EQ(GetCapture(), box->Handle());
  log.clear();
  const POINT outside = ScreenOf(shape, 150, -30);  // beyond the box, over the host
  Headless().InjectMouseMove(outside.x, outside.y);
  Headless().InjectMouseUp(outside.x, outside.y, backend::MouseButton::Left);
  Pump();
  EXPECT_THAT(log, ElementsAre("s: move 150,-30", "s: up 150,-30"));
  EXPECT_FALSE(shape->MouseCapture());
  EXPECT_EQ(GetCapture(), nullptr);

  // Without csCaptureMouse the release outside goes where the mouse is.
  shape->SetControlStyle(shape->ControlStyle() - TControlStyle{csCaptureMouse});
  log.clear();
  Headless().InjectMouseDown(inside.x, inside.y, backend::MouseButton::Left);
  const POINT overBox = ScreenOf(box, 150, 80);
  Headless().InjectMouseUp(overBox.x, overBox.y, backend::MouseButton::Left);
  Pump();
  EXPECT_THAT(log, ElementsAre("s: down 5,5"));
}

TEST_F(GraphicChildTest, ADisabledChildGetsNothingAndItsParentGetsTheClick) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  TTestShape* shape = Shape(box, Rect(20, 20, 100, 60), "s");
  TTestShape* under = Shape(box, Rect(10, 10, 110, 70), "under");
  under->SendToBack();
  shape->SetEnabled(false);
  Pump();
  Click(ScreenOf(shape, 5, 6));
  EXPECT_THAT(log, ElementsAre("under: move 15,16", "under: down 15,16", "under: up 15,16"));
  under->SetEnabled(false);
  log.clear();
  Click(ScreenOf(shape, 5, 6));
  EXPECT_THAT(log, ElementsAre("box: down 25,26"));
}

}  // namespace
}  // namespace controls_test
