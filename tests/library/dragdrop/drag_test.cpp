// Dragging through real mouse and key input: the threshold that keeps a press a click, the events a
// source and its targets get and their order and coordinates, refusing, cancelling, the cursor on
// the way, and the mouse and cursor given back afterwards, also when a handler throws or frees a
// control.
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "library/controls/drag_link.h"
#include "library/controls/mouse_capture.h"
#include "library/dragdrop/drag_manager.h"
#include "library/forms/screen.h"
#include "tests/library/dragdrop/drag_fixture.h"

namespace dragdrop_test {
namespace {

using ::testing::ElementsAre;

struct TManualStart : TObject {
  void MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    // Passing false asks for a drag that waits until the mouse has moved far enough.
    static_cast<TControl*>(Sender)->BeginDrag(false);
  }
};

TEST_F(DragTest, LinkingTheLibraryInstallsTheMachinery) {
  EXPECT_EQ(DragLink(), DragManager());
}

TEST_F(DragTest, AManualDragWaitsForTheThresholdAndOtherwiseStaysAClick) {
  struct Case {
    int distance;
    bool dragged;
  };
  TManualStart starter;
  source->SetOnMouseDown(TMouseEvent(&starter, &TManualStart::MouseDown));
  // The two distances lie on either side of the threshold: 3 pixels leave a click, 8 make a drag.
  for (const Case c : {Case{3, false}, Case{8, true}}) {
    log.Lines.clear();
    const TPoint from = source->ClientToScreen(TPoint(30, 30));
    const TPoint to(from.X + c.distance, from.Y);
    Press(from);
    // The source counts as dragging from the press on, even in the case that turns out to be a
    // click.
    EXPECT_TRUE(source->Dragging()) << c.distance;
    MoveTo(to);
    Release(to);
    if (c.dragged) {
      // The pointer is still over the source, which is therefore its own first target, at 30 + 8 =
      // 38. Nothing is in the Accepting list, so the drag ends on nil at 0,0.
      EXPECT_THAT(log.Lines, ElementsAre("source: start", "source: enter 38,30 from source",
                                         "source: leave 38,30 from source", "source: end on nil 0,0"));
    } else {
      EXPECT_THAT(log.Lines, ElementsAre("source: click")) << c.distance;
    }
    EXPECT_FALSE(source->Dragging()) << c.distance;
    EXPECT_EQ(GetCapture(), nullptr) << c.distance;
  }
}

TEST_F(DragTest, AnAutomaticDragDropsOnATargetThatAccepts) {
  source->SetDragMode(dmAutomatic);
  source->SetDragCursor(crHandPoint);
  log.Accepting = {"target"};
  const TPoint start = source->ClientToScreen(TPoint(50, 30));
  Press(start);
  EXPECT_TRUE(log.Lines.empty()) << "a press alone starts nothing";
  // Ten pixels down are enough to start, so the source is entered at 50,40. It is not in the
  // Accepting list, hence the cursor for a refusal.
  MoveTo(TPoint(start.X, start.Y + 10));
  EXPECT_TRUE(source->Dragging());
  EXPECT_EQ(GetCursor(), CursorHandle(crNoDrop)) << "the source itself refuses";
  MoveTo(target->ClientToScreen(TPoint(10, 20)));
  EXPECT_EQ(GetCursor(), CursorHandle(crHandPoint));
  MoveTo(target->ClientToScreen(TPoint(30, 40)));
  Release(target->ClientToScreen(TPoint(30, 40)));
  // A leave is given in the coordinates of the control being left: 10,20 in the target is 210,40
  // in the form, and with the source at 20,20 that makes 190,20. On release the target hears the
  // leave first, then the drop, and the source hears the end last.
  EXPECT_THAT(log.Lines, ElementsAre("source: start", "source: enter 50,40 from source",
                                     "source: leave 190,20 from source", "target: enter 10,20 from source",
                                     "target: move 30,40 from source", "target: leave 30,40 from source",
                                     "target: drop 30,40 from source", "source: end on target 30,40"));
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_NE(GetCursor(), CursorHandle(crHandPoint)) << "the cursor is given back";
}

TEST_F(DragTest, AWindowlessTargetThatRefusesGetsNothingDropped) {
  source->SetDragMode(dmAutomatic);
  log.Accepting = {"target"};
  Press(source->ClientToScreen(TPoint(50, 30)));
  // The first move goes straight to the mark, so the drag starts there and the source never gets
  // an enter of its own.
  MoveTo(mark->ClientToScreen(TPoint(5, 6)));
  EXPECT_EQ(GetCursor(), CursorHandle(crNoDrop));
  Release(mark->ClientToScreen(TPoint(5, 6)));
  EXPECT_THAT(log.Lines, ElementsAre("source: start", "mark: enter 5,6 from source", "mark: leave 5,6 from source",
                                     "source: end on nil 0,0"));
  EXPECT_EQ(GetCapture(), nullptr);
}

// Starts at once from OnMouseDown and hands in a drag object of its own, which stays its to free.
struct TOwnObject : TObject {
  // The object lives on after the drag, which lets the test ask it whether it was dropped.
  std::unique_ptr<TDragObject> Object;
  TObject* SeenSource = nullptr;
  void MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    // Passing true starts the drag within the press, without any movement.
    static_cast<TControl*>(Sender)->BeginDrag(true);
  }
  void StartDrag(TObject*, TDragObject*& DragObject) {
    Object = std::make_unique<TDragObject>();
    DragObject = Object.get();
  }
  void DragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
    SeenSource = Source;
    Accept = true;
  }
};

TEST_F(DragTest, AnImmediateDragCarriesTheObjectItsStartHandlerGives) {
  TOwnObject own;
  source->SetOnMouseDown(TMouseEvent(&own, &TOwnObject::MouseDown));
  // This replaces the logging handler, so no "source: start" line appears in this test.
  source->SetOnStartDrag(TStartDragEvent(&own, &TOwnObject::StartDrag));
  target->SetOnDragOver(TDragOverEvent(&own, &TOwnObject::DragOver));
  Press(source->ClientToScreen(TPoint(50, 30)));
  ASSERT_TRUE(source->Dragging()) << "no threshold to wait for";
  EXPECT_EQ(DragManager()->DragObject(), own.Object.get());
  // The enter comes with the press itself, at the point pressed. The handlers are given the drag
  // object instead of the source control, and as it is no component it is logged by its class
  // name.
  EXPECT_EQ(log.Lines, std::vector<std::string>{"source: enter 50,30 from TDragObject"});
  MoveTo(target->ClientToScreen(TPoint(7, 8)));
  EXPECT_EQ(own.SeenSource, own.Object.get());
  EXPECT_EQ(own.Object->DragTarget(), target);
  EXPECT_EQ(own.Object->DragTargetPos(), TPoint(7, 8));
  EXPECT_EQ(GetCursor(), CursorHandle(crDrag));
  Release(target->ClientToScreen(TPoint(7, 8)));
  EXPECT_TRUE(own.Object->Dropped());
  EXPECT_EQ(log.Lines.back(), "source: end on target 7,8");
  EXPECT_EQ(GetCapture(), nullptr);
}

// Records whether the drag was cancelling when the target heard it leave.
struct TCancelWatch : TObject {
  std::vector<bool> Cancelling;
  void DragOver(TObject*, TObject*, int, int, TDragState State, bool& Accept) {
    // The flag is read during the leave, while the drag object can still be reached through the
    // manager.
    if (State == dsDragLeave) Cancelling.push_back(DragManager()->DragObject()->Cancelling());
    Accept = true;
  }
};

TEST_F(DragTest, EscapeOrARightPressCancels) {
  source->SetDragMode(dmAutomatic);
  TCancelWatch watch;
  target->SetOnDragOver(TDragOverEvent(&watch, &TCancelWatch::DragOver));
  // Both ways run on the same controls, so the second pass also shows that a cancelled drag does
  // not keep the source from being dragged again.
  for (const bool escape : {true, false}) {
    log.Lines.clear();
    watch.Cancelling.clear();
    Press(source->ClientToScreen(TPoint(50, 30)));
    MoveTo(target->ClientToScreen(TPoint(10, 10)));
    if (escape) {
      Headless().InjectKeyPress(VK_ESCAPE);
      AppPump();
    } else {
      Press(target->ClientToScreen(TPoint(10, 10)), backend::MouseButton::Right);
      Release(target->ClientToScreen(TPoint(10, 10)), backend::MouseButton::Right);
    }
    EXPECT_FALSE(source->Dragging()) << escape;
    // The left button is still down after the cancelling. Letting it go over a target that would
    // accept must not bring a drop, so the last line remains the end on nil.
    Release(target->ClientToScreen(TPoint(10, 10)));
    EXPECT_THAT(watch.Cancelling, ElementsAre(true)) << escape;
    EXPECT_EQ(log.Lines.back(), "source: end on nil 0,0") << escape;
    EXPECT_EQ(GetCapture(), nullptr) << escape;
  }
}

struct TMisbehaving : TObject {
  TControl* Victim = nullptr;
  std::vector<std::string> Errors;
  void Throw(TObject*, TObject*, int, int, TDragState State, bool&) {
    // Only the enter throws, so a leave sent while the drag is being ended does not raise a second
    // error.
    if (State == dsDragEnter) throw std::runtime_error("refused loudly");
  }
  void FreeVictim(TObject*, TObject*, int, int, TDragState, bool& Accept) {
    delete Victim;
    // The handler can be called again for later events of the same drag; with the pointer cleared,
    // the delete then does nothing.
    Victim = nullptr;
    Accept = true;
  }
  void Exception(TObject*, const std::exception& E) { Errors.push_back(E.what()); }
  // This ends the drag from inside the very event that announces it, before any target has been
  // asked.
  void EndAtOnce(TObject* Sender, TDragObject*&) { static_cast<TControl*>(Sender)->EndDrag(true); }
};

TEST_F(DragTest, ADragEndedByItsStartHandlerNeverStarts) {
  source->SetDragMode(dmAutomatic);
  TMisbehaving handlers;
  source->SetOnStartDrag(TStartDragEvent(&handlers, &TMisbehaving::EndAtOnce));
  Press(source->ClientToScreen(TPoint(50, 30)));
  MoveTo(target->ClientToScreen(TPoint(10, 10)));
  Release(target->ClientToScreen(TPoint(10, 10)));
  // The target and the mark still log, so an empty list means that no enter, leave, drop or end
  // was sent.
  EXPECT_THAT(log.Lines, ElementsAre());
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, AThrowingHandlerEndsTheDragAndGivesTheMouseBack) {
  source->SetDragMode(dmAutomatic);
  TMisbehaving handlers;
  // The exception is handed to the application's handler and does not come out of MoveTo, so the
  // test can go on and look at the state left behind.
  Application->SetOnException(TExceptionEvent(&handlers, &TMisbehaving::Exception));
  target->SetOnDragOver(TDragOverEvent(&handlers, &TMisbehaving::Throw));
  Press(source->ClientToScreen(TPoint(50, 30)));
  MoveTo(target->ClientToScreen(TPoint(10, 10)));
  EXPECT_THAT(handlers.Errors, ElementsAre("refused loudly"));
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(log.Lines.back(), "source: end on nil 0,0");
  // The drag is over but the injected button is still down, so it is let go here.
  Release(target->ClientToScreen(TPoint(10, 10)));
}

TEST_F(DragTest, AFreedTargetIsForgottenAndAFreedSourceEndsTheDrag) {
  source->SetDragMode(dmAutomatic);
  TMisbehaving handlers;
  // The target frees itself when the drag enters it.
  handlers.Victim = target;
  target->SetOnDragOver(TDragOverEvent(&handlers, &TMisbehaving::FreeVictim));
  Press(source->ClientToScreen(TPoint(50, 30)));
  // The point is worked out from the form because the target will be gone by the time of the
  // release. With the target at 200,20, the form's 220,40 is 20,20 inside it.
  const TPoint where = form->ClientToScreen(TPoint(220, 40));
  MoveTo(where);
  // Losing a target does not end the drag. The handler did accept, but the control is gone, so the
  // release ends on nil.
  EXPECT_TRUE(source->Dragging());
  Release(where);
  EXPECT_EQ(log.Lines.back(), "source: end on nil 0,0");
  EXPECT_EQ(GetCapture(), nullptr);

  // The mark frees the source when the drag enters it.
  log.Lines.clear();
  // The first half left this pointer null, so it has to be set again.
  handlers.Victim = source;
  mark->SetOnDragOver(TDragOverEvent(&handlers, &TMisbehaving::FreeVictim));
  Press(source->ClientToScreen(TPoint(50, 30)));
  MoveTo(mark->ClientToScreen(TPoint(5, 5)));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(DragManager()->Dragging(handlers.Victim));
  Release(mark->ClientToScreen(TPoint(5, 5)));
  // The start was logged while the source still existed. After that there is no source left to be
  // told of the end, and the mark's own handler writes no lines.
  EXPECT_THAT(log.Lines, ElementsAre("source: start"));
}

}  // namespace
}  // namespace dragdrop_test
