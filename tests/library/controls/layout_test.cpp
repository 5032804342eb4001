// Alignment of children in their parent's client area, and fonts and colours that follow the
// parent while the children's ParentFont / ParentColor say so.
#include <gmock/gmock.h>

#include <limits>

#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

class LayoutTest : public ControlsTest {};

TEST_F(LayoutTest, AlignedChildrenShareTheClientAreaAndFollowItsSize) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* client = new TTestBox(owner.get());
  client->SetAlign(alClient);
  client->SetParent(box);
  auto* top = new TTestBox(owner.get());
  top->SetBounds(5, 50, 10, 20);
  top->SetAlign(alTop);
  top->SetParent(box);
  TTestShape* bottom = Shape(box, Rect(0, 0, 10, 30), "bottom");
  bottom->SetAlign(alBottom);
  auto* left = new TTestBox(owner.get());
  left->SetBounds(0, 0, 40, 10);
  left->SetParent(box);
  left->SetAlign(alLeft);
  auto* top2 = new TTestBox(owner.get());
  top2->SetBounds(0, 100, 10, 15);  // below the first: comes after it
  top2->SetParent(box);
  top2->SetAlign(alTop);

  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 20));
  EXPECT_EQ(top2->BoundsRect(), Rect(0, 20, 300, 35));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 170, 300, 200));
  EXPECT_EQ(left->BoundsRect(), Rect(0, 35, 40, 170));
  EXPECT_EQ(client->BoundsRect(), Rect(40, 35, 300, 170));
  EXPECT_EQ(client->ClientWidth(), 260);

  box->SetBounds(0, 0, 200, 150);
  Pump();
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 120, 200, 150));
  EXPECT_EQ(client->BoundsRect(), Rect(40, 35, 200, 120));

  // A hidden control gives its room back; a control that stops aligning keeps its last bounds.
  top2->SetVisible(false);
  EXPECT_EQ(left->BoundsRect(), Rect(0, 20, 40, 120));
  top->SetAlign(alNone);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
  EXPECT_EQ(client->BoundsRect(), Rect(40, 0, 200, 120));
}

TEST_F(LayoutTest, AlignmentWorksBeforeThereIsAnyWindow) {
  TTestBox box(nullptr);
  box.SetBounds(0, 0, 120, 80);
  auto* child = new TTestShape(nullptr);
  child->SetAlign(alRight);
  child->SetWidth(30);
  child->SetParent(&box);  // the parent frees it
  EXPECT_FALSE(box.HandleAllocated());
  EXPECT_EQ(child->BoundsRect(), Rect(90, 0, 120, 80));
  box.SetWidth(100);
  EXPECT_EQ(child->BoundsRect(), Rect(70, 0, 100, 80));
}

// Numbers from a description or a script may be anything; the sums made of them must still fit.
TEST_F(LayoutTest, HugeBoundsStayWithinTheCoordinateRange) {
  constexpr int kMax = MaxControlCoordinate;
  constexpr int kHuge = std::numeric_limits<int>::max();
  constexpr int kTiny = std::numeric_limits<int>::min();
  TTestBox outer(nullptr);
  outer.SetBounds(kHuge, kTiny, kHuge, kTiny);
  EXPECT_EQ(outer.BoundsRect(), Rect(kMax, -kMax, 2 * kMax, -kMax));
  outer.SetClientWidth(kHuge);
  outer.SetClientHeight(kHuge);
  EXPECT_EQ(outer.BoundsRect(), Rect(kMax, -kMax, 2 * kMax, 0));
  auto* inner = new TTestBox(nullptr);
  inner->SetParent(&outer);  // the parent frees it
  inner->SetLeft(kHuge);
  inner->SetTop(kTiny);
  auto* shape = new TTestShape(nullptr);
  shape->SetParent(inner);
  shape->SetBounds(kHuge, kHuge, kHuge, kHuge);
  EXPECT_EQ(shape->BoundsRect(), Rect(kMax, kMax, 2 * kMax, 2 * kMax));
  EXPECT_EQ(shape->ClientToScreen(TPoint(kMax, kMax)), TPoint(4 * kMax, 0));

  TTestBox* hosted = HostedBox(Rect(0, 0, 50, 40));
  hosted->SetBounds(kTiny, kTiny, kHuge, kHuge);
  EXPECT_EQ(hosted->BoundsRect(), Rect(-kMax, -kMax, 0, 0));
  Pump();
}

TEST_F(LayoutTest, FontAndColourFollowTheParentWhileTheChildLetsThem) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* inner = new TTestBox(owner.get());
  inner->SetParent(box);
  TTestShape* deep = Shape(inner, Rect(0, 0, 10, 10), "deep");
  TTestShape* own = Shape(inner, Rect(0, 0, 10, 10), "own");
  own->Font()->SetName("Courier New");
  EXPECT_FALSE(own->ParentFont());

  box->Font()->SetHeight(-20);
  box->Font()->SetStyle({fsBold});
  box->SetColor(clAqua);
  EXPECT_EQ(inner->Font()->Height(), -20);
  EXPECT_EQ(deep->Font()->Height(), -20);
  EXPECT_EQ(deep->Font()->Style(), TFontStyles{fsBold});
  EXPECT_TRUE(deep->ParentFont());
  EXPECT_EQ(own->Font()->Height(), -11);
  EXPECT_EQ(own->Font()->Name(), "Courier New");
  EXPECT_EQ(deep->Color(), clAqua);
  EXPECT_EQ(inner->Brush()->Color(), clAqua);

  // Asking to follow again takes the parent's font at once.
  own->SetParentFont(true);
  EXPECT_EQ(own->Font()->Height(), -20);
  EXPECT_EQ(own->Font()->Name(), box->Font()->Name());
  // A child's own colour stops the following.
  inner->SetColor(clLime);
  box->SetColor(clNavy);
  EXPECT_EQ(inner->Color(), clLime);
  EXPECT_EQ(deep->Color(), clLime);

  // A child inserted later takes the font it finds.
  auto* late = new TTestShape(owner.get());
  late->SetParent(inner);
  EXPECT_EQ(late->Font()->Height(), -20);
}

}  // namespace
}  // namespace controls_test
