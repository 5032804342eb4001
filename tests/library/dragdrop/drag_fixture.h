// What the drag tests share: the application fixture of tests/support, a form with controls that
// log the drag events they get, and mouse input with the button held.
#pragma once

#include <string>
#include <vector>

#include "library/controls/custom_control.h"
#include "library/controls/graphic_control.h"
#include "library/forms/form.h"
#include "tests/support/app_test.h"

namespace dragdrop_test {

class TBox : public TCustomControl {
 public:
  explicit TBox(TComponent* AOwner) : TCustomControl(AOwner) {}

 protected:
  void Paint() override;
};

class TMark : public TGraphicControl {
 public:
  explicit TMark(TComponent* AOwner) : TGraphicControl(AOwner) {}
};

// Handlers that write "name: what" lines; what a target answers is set per control name.
struct TDragLog : TObject {
  std::vector<std::string> Lines;
  std::vector<std::string> Accepting;  // names of the targets that accept
  void StartDrag(TObject* Sender, TDragObject*& DragObject);
  void DragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void DragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void EndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void Click(TObject* Sender);
};

std::string NameOf(const TObject* object);

class DragTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;

  void Press(TPoint screen, backend::MouseButton button = backend::MouseButton::Left);
  void MoveTo(TPoint screen);
  void Release(TPoint screen, backend::MouseButton button = backend::MouseButton::Left);
  // Logs its drag events and clicks; the log's Accepting list says whether it accepts.
  void Watch(TControl* control);

  TDragLog log;
  TForm* form = nullptr;
  TBox* source = nullptr;  // at (20, 20), 100 x 60
  TBox* target = nullptr;  // at (200, 20), 150 x 100
  TMark* mark = nullptr;   // windowless, at (40, 180), 80 x 40
};

}  // namespace dragdrop_test
