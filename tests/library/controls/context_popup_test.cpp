// A right click pops up the control's popup menu at the mouse, with the control as its popup
// component; a class can supply another menu through GetPopupMenu, and a freed menu is forgotten.
#include <gmock/gmock.h>

#include "library/classes/class_definition.h"
#include "library/menus/popup_menu.h"
#include "tests/library/controls/control_fixture.h"

namespace controls_test {
namespace {

// Records where it was asked to pop up instead of tracking itself.
class TRecordingMenu : public TPopupMenu {
  KAVRO_CLASS(TRecordingMenu, TPopupMenu)

 public:
  explicit TRecordingMenu(TComponent* AOwner) : TPopupMenu(AOwner) {}
  void Popup(int X, int Y) override { Calls.push_back({X, Y, PopupComponent()}); }

  struct TCall {
    int X;
    int Y;
    TComponent* For;
  };
  std::vector<TCall> Calls;
};

// Pops up its parent's menu, as a list inside another control does.
class TBorrowingShape : public TTestShape {
  KAVRO_CLASS(TBorrowingShape, TTestShape)

 public:
  explicit TBorrowingShape(TComponent* AOwner) : TTestShape(AOwner) {}
  TPopupMenu* GetPopupMenu() const override { return Parent()->PopupMenu(); }
};

}  // namespace
}  // namespace controls_test

KAVRO_IMPLEMENT_CLASS(controls_test::TRecordingMenu)
KAVRO_IMPLEMENT_CLASS(controls_test::TBorrowingShape)

namespace controls_test {
namespace {

class ContextPopupTest : public ControlsTest {};

TEST_F(ContextPopupTest, ARightClickPopsUpTheMenuAtTheMouse) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  TTestShape* shape = Shape(box, Rect(20, 20, 100, 60), "s");
  auto* menu = new TRecordingMenu(owner.get());
  shape->SetPopupMenu(menu);
  Pump();
  const POINT at = ScreenOf(shape, 5, 6);
  Click(at, backend::MouseButton::Right);
  ASSERT_EQ(menu->Calls.size(), 1u);
  EXPECT_EQ(menu->Calls[0].X, at.x);
  EXPECT_EQ(menu->Calls[0].Y, at.y);
  EXPECT_EQ(menu->Calls[0].For, shape);
  Click(ScreenOf(shape, 5, 6));
  EXPECT_EQ(menu->Calls.size(), 1u) << "a left click pops up nothing";

  delete menu;
  EXPECT_EQ(shape->PopupMenu(), nullptr);
  Click(at, backend::MouseButton::Right);
}

TEST_F(ContextPopupTest, AClassMayPopUpAnotherMenu) {
  TTestBox* box = HostedBox(Rect(0, 0, 200, 100));
  auto* menu = new TRecordingMenu(owner.get());
  box->SetPopupMenu(menu);
  auto* shape = new TBorrowingShape(owner.get());
  shape->SetBounds(20, 20, 80, 40);
  shape->SetParent(box);
  Pump();
  Click(ScreenOf(shape, 5, 6), backend::MouseButton::Right);
  ASSERT_EQ(menu->Calls.size(), 1u);
  EXPECT_EQ(menu->Calls[0].For, shape);
}

}  // namespace
}  // namespace controls_test
