/*
 * Builds a form with three controls and turns the drag events and clicks they get into lines of
 * text that a test can compare. SetUp connects the controls to one shared log, so the lines keep
 * the order of events across controls. The input helpers inject one mouse action at a screen point
 * and pump the messages before they return. Whether a control accepts a drag is looked up by its
 * name at each drag-over event, so a test lists the name before it moves there.
 */
#include "tests/library/dragdrop/drag_fixture.h"

#include <algorithm>

namespace dragdrop_test {

void TBox::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(ClientRect());
}

std::string NameOf(const TObject* object) {
  // Must come first: a null pointer also fails the cast below, and ClassName would then be called
  // on it.
  if (!object) return "nil";
  if (const auto* component = dynamic_cast<const TComponent*>(object)) return component->Name();
  return object->ClassName();
}

// The drag object parameter is left as the caller passed it.
void TDragLog::StartDrag(TObject* Sender, TDragObject*&) {
  Lines.push_back(NameOf(Sender) + ": start");
}

void TDragLog::DragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  // Indexed by State, so the order has to match the values of TDragState.
  static const char* const kStates[] = {"enter", "leave", "move"};
  Lines.push_back(NameOf(Sender) + ": " + kStates[State] + " " + std::to_string(X) + "," + std::to_string(Y) +
                  " from " + NameOf(Source));
  // Written on every call, leave included; a sender that is not listed gets false, whatever the
  // caller had put there.
  Accept = std::find(Accepting.begin(), Accepting.end(), NameOf(Sender)) != Accepting.end();
}

void TDragLog::DragDrop(TObject* Sender, TObject* Source, int X, int Y) {
  Lines.push_back(NameOf(Sender) + ": drop " + std::to_string(X) + "," + std::to_string(Y) + " from " + NameOf(Source));
}

void TDragLog::EndDrag(TObject* Sender, TObject* Target, int X, int Y) {
  Lines.push_back(NameOf(Sender) + ": end on " + NameOf(Target) + " " + std::to_string(X) + "," + std::to_string(Y));
}

void TDragLog::Click(TObject* Sender) {
  Lines.push_back(NameOf(Sender) + ": click");
}

void DragTest::SetUp() {
  AppTest::SetUp();
  form = new TForm(Application);
  form->SetName("form");
  form->SetBounds(100, 100, 400, 300);
  source = new TBox(form);
  source->SetName("source");
  source->SetBounds(20, 20, 100, 60);
  source->SetParent(form);
  target = new TBox(form);
  target->SetName("target");
  target->SetBounds(200, 20, 150, 100);
  target->SetParent(form);
  mark = new TMark(form);
  mark->SetName("mark");
  mark->SetBounds(40, 180, 80, 40);
  mark->SetParent(form);
  // The pointers are of different types, so they are cast to one type that the list can be deduced
  // from.
  for (TControl* control :
       {static_cast<TControl*>(source), static_cast<TControl*>(target), static_cast<TControl*>(mark)}) {
    Watch(control);
  }
  form->Show();
  AppPump();
}

void DragTest::Watch(TControl* control) {
  control->SetOnStartDrag(TStartDragEvent(&log, &TDragLog::StartDrag));
  control->SetOnDragOver(TDragOverEvent(&log, &TDragLog::DragOver));
  control->SetOnDragDrop(TDragDropEvent(&log, &TDragLog::DragDrop));
  control->SetOnEndDrag(TEndDragEvent(&log, &TDragLog::EndDrag));
  control->SetOnClick(TNotifyEvent(&log, &TDragLog::Click));
}

void DragTest::Press(TPoint screen, backend::MouseButton button) {
  // The button stays down until Release, so a MoveTo in between is a move with the button held.
  Headless().InjectMouseDown(screen.X, screen.Y, button);
  AppPump();
}

void DragTest::MoveTo(TPoint screen) {
  Headless().InjectMouseMove(screen.X, screen.Y);
  AppPump();
}

void DragTest::Release(TPoint screen, backend::MouseButton button) {
  Headless().InjectMouseUp(screen.X, screen.Y, button);
  AppPump();
}

}  // namespace dragdrop_test
