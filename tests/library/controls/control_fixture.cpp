/*
 * Paints plain colours and records mouse input for the controls under test, and builds those
 * controls. The helpers create them with the fixture's owner and point their Log at the fixture's
 * one list, so input to different controls is recorded in the order it arrived. Without a Log the
 * mouse handlers do nothing.
 */
#include "tests/library/controls/control_fixture.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(controls_test::TTestBox)
KAVRO_IMPLEMENT_CLASS(controls_test::TTestShape)
KAVRO_IMPLEMENT_CLASS(controls_test::TTestEdit)

namespace controls_test {

TTestBox::TTestBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TTestBox::Paint() {
  ++Paints;
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(ClientRect());
}

void TTestBox::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (Log) Log->push_back(Name() + ": down " + std::to_string(X) + "," + std::to_string(Y));
}

void TTestEdit::CreateParams(TCreateParams& Params) {
  // The base class fills Params first; naming the platform's "Edit" class then builds on those
  // values.
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "Edit");
}

void TTestShape::Paint() {
  ++Paints;
  Canvas()->Brush()->SetColor(Fill);
  // An Overdraw of 3 on an 80 by 40 shape fills from (-3, -3) to (83, 43).
  Canvas()->FillRect(Rect(-Overdraw, -Overdraw, Width() + Overdraw, Height() + Overdraw));
}

void TTestShape::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (Log) Log->push_back(Name() + ": down " + std::to_string(X) + "," + std::to_string(Y));
}

void TTestShape::MouseMove(TShiftState, int X, int Y) {
  if (Log) Log->push_back(Name() + ": move " + std::to_string(X) + "," + std::to_string(Y));
}

void TTestShape::MouseUp(TMouseButton, TShiftState, int X, int Y) {
  if (Log) Log->push_back(Name() + ": up " + std::to_string(X) + "," + std::to_string(Y));
}

void ControlsTest::SetUp() {
  HostWindowTest::SetUp();
  Pump();
}

TTestBox* ControlsTest::HostedBox(const TRect& bounds, const std::string& name) {
  auto* box = new TTestBox(owner.get());
  box->SetName(name);
  box->SetBoundsRect(bounds);
  box->Log = &log;
  // The host is a bare window, not a control, so the box has no parent control.
  box->SetParentWindow(host);
  return box;
}

TTestShape* ControlsTest::Shape(TWinControl* parent, const TRect& bounds, const std::string& name) {
  auto* shape = new TTestShape(owner.get());
  shape->SetName(name);
  shape->SetBoundsRect(bounds);
  shape->Log = &log;
  shape->SetParent(parent);
  return shape;
}

}  // namespace controls_test
