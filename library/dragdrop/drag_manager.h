// The drag machinery behind TControl::BeginDrag.
//
// A drag that waits for its threshold lets the source keep the mouse, so a release stays a click;
// a message hook watches for the pointer getting far enough. Once started, a hidden window of the
// machinery holds the capture and gets every mouse message, and the hook sends it the keys too, so
// Escape cancels wherever the focus is. Every control the drag talks to may be freed by the
// handlers it calls: a freed source ends the drag quietly, a freed target is forgotten.
#pragma once

#include <functional>
#include <memory>

#include "library/controls/control_guard.h"
#include "library/controls/drag_link.h"
#include "library/dragdrop/drag_object.h"
#include "platform/platform.h"

class TComponent;
class TDragWatcher;

class TDragManager : public TDragLink {
 public:
  TDragManager();
  ~TDragManager() override;

  void BeginDrag(TControl* Control, bool Immediate, int Threshold) override;
  bool Dragging(const TControl* Control) const override;
  void EndDrag(bool Drop) override;
  // Ends the drag as Escape does: the target hears it leave with Cancelling set, nothing is dropped.
  void CancelDrag();
  // The object of the drag running, null when none (or while one waits for its threshold).
  TDragObject* DragObject() const { return FPhase == TPhase::Active ? FObject : nullptr; }

 private:
  friend class TDragWatcher;
  enum class TPhase { None, Pending, Active };

  static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT HookProc(int code, WPARAM wParam, LPARAM lParam);
  void Filter(MSG& msg);
  // Runs a step of the drag; when it throws, the drag is cancelled before the error goes on.
  void RunGuarded(const std::function<void()>& step);
  void HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  void Start();
  void DragTo(TPoint pos);
  void Finish(bool Drop, bool Cancel);
  void SetTarget(TControl* target);
  // Drops the drag without calling anyone: capture, hook, window and cursor as they were.
  void TearDown();
  void ControlFreed(TComponent* control);
  TObject* SourceArgument() const;

  TPhase FPhase = TPhase::None;
  unsigned FSerial = 0;  // changes when a drag ends, so code after a handler sees it went
  TControl* FSource = nullptr;
  TControl* FTarget = nullptr;
  TDragObject* FObject = nullptr;
  std::unique_ptr<TDragObject> FOwnedObject;
  bool FAccepted = false;
  TPoint FStartPos;
  int FThreshold = 0;
  bool FPendingCapture = false;  // the source's capture is the machinery's doing
  HWND FWindow = nullptr;
  HHOOK FHook = nullptr;
  HCURSOR FSavedCursor = nullptr;
  std::unique_ptr<TDragWatcher> FWatcher;
};

// Makes the machinery the one controls drag through; linking the library does it already.
void InstallDragDrop();
TDragManager* DragManager();
