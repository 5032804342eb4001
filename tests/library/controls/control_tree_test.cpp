// The tree of controls: a parent holds its children in z-order and frees them with itself (whoever
// owns them), refuses to become its own child, and reports bad indexes.
#include <gmock/gmock.h>

#include "library/controls/control_errors.h"
#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

class ControlTreeTest : public ControlsTest {};

TEST_F(ControlTreeTest, AParentFreesItsChildrenAndTheirOwnerForgetsThem) {
  auto* outer = new TTestBox(owner.get());
  auto* inner = new TTestBox(owner.get());
  inner->SetParent(outer);
  TTestShape* shape = Shape(inner, Rect(0, 0, 5, 5), "shape");
  // Ownership is flat although the parents are nested: all three controls belong to owner.
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(inner->Controls(0), shape);
  EXPECT_TRUE(outer->ContainsControl(shape));
  EXPECT_THROW(inner->Controls(1), EListError);
  // Frees inner and, through it, shape. Each must also leave the owner's list, or TearDown would
  // free it a second time.
  delete outer;
  EXPECT_EQ(owner->ComponentCount(), 0);
}

TEST_F(ControlTreeTest, AControlCannotHoldItselfOrItsOwnParent) {
  auto* outer = new TTestBox(owner.get());
  auto* inner = new TTestBox(owner.get());
  inner->SetParent(outer);
  EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
  // Accepting this would close a loop, with each box inside the other. The checks below show that
  // a refused call leaves both parents as they were.
  EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
  EXPECT_EQ(outer->Parent(), nullptr);
  EXPECT_EQ(inner->Parent(), outer);
  TTestShape* shape = Shape(inner, Rect(0, 0, 5, 5), "shape");
  // SetParentComponent accepts the shape at compile time, so the refusal has to come at run time.
  EXPECT_THROW(inner->SetParentComponent(shape), EComponentError) << "a windowless control holds no controls";
}

TEST_F(ControlTreeTest, ChildWindowsStackInListOrder) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* a = new TTestBox(owner.get());
  auto* b = new TTestBox(owner.get());
  a->SetParent(box);
  b->SetParent(box);
  // GW_CHILD gives the topmost child window, while the control list runs from bottom to top, so
  // index 1 of two is the front one.
  EXPECT_EQ(GetWindow(box->Handle(), GW_CHILD), b->Handle()) << "the later one on top";
  a->BringToFront();
  EXPECT_EQ(GetWindow(box->Handle(), GW_CHILD), a->Handle());
  EXPECT_EQ(box->Controls(1), a);
  a->SendToBack();
  EXPECT_EQ(GetWindow(box->Handle(), GW_CHILD), b->Handle());
  EXPECT_TRUE(GetWindowLong(a->Handle(), GWL_STYLE) & WS_CLIPSIBLINGS);
  EXPECT_TRUE(GetWindowLong(box->Handle(), GWL_STYLE) & WS_CLIPCHILDREN);
}

}  // namespace
}  // namespace controls_test
