/*
 * Runs one drag at a time, from the press in a source control to the drop or the cancel. BeginDrag
 * makes an unseen window and a message hook, then waits: Filter either ends a mere click or sends
 * the first long enough move to that window, where Start gets the drag object and takes the
 * capture. DragTo then tells the controls under the pointer, and Finish tells target and source
 * how it ended. Handlers can end the drag at almost any point, so the code notes FSerial before
 * calling them and stops if TearDown has changed it.
 */
#include "library/dragdrop/drag_manager.h"

#include <cstdlib>
#include <exception>
#include <functional>

#include "library/classes/component.h"
#include "library/controls/application_link.h"
#include "library/controls/control.h"
#include "library/controls/mouse_capture.h"
#include "library/controls/win_control.h"
#include "library/dragdrop/drag_target.h"

namespace {

constexpr const char* kWindowClass = "TDragCapture";

TPoint CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return TPoint(p);
}

}  // namespace

// Hears of the source or the target being freed while the drag runs.
class TDragWatcher : public TComponent {
 public:
  explicit TDragWatcher(TDragManager* manager) : TComponent(nullptr), FManager(manager) {}

  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // ControlFreed must drop its pointers before the component is gone.
    if (Operation == opRemove) FManager->ControlFreed(AComponent);
  }

 private:
  TDragManager* FManager;
};

TDragManager::TDragManager() : FWatcher(std::make_unique<TDragWatcher>(this)) {}

TDragManager::~TDragManager() {
  TearDown();
}

// --- The link the controls call --------------------------------------------------------------

void TDragManager::BeginDrag(TControl* Control, bool Immediate, int Threshold) {
  // A drag that is pending or running is not replaced; the second request is ignored.
  if (!Control || FPhase != TPhase::None) return;
  WNDCLASS existing;
  // The platform may have been shut down and started again since (tests do that).
  if (!GetClassInfo(nullptr, kWindowClass, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = &TDragManager::WindowProc;
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
  }
  FWindow = CreateWindowEx(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (!FWindow) return;
  // Until this is set, WindowProc finds no manager and leaves the creation messages to
  // DefWindowProc.
  SetWindowLongPtr(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Watches only the messages this thread takes from its queue.
  FHook = SetWindowsHookEx(WH_GETMESSAGE, &TDragManager::HookProc, nullptr, GetCurrentThreadId());
  FSource = Control;
  FWatcher->FreeNotification(Control);
  FStartPos = CursorPos();
  FSavedCursor = GetCursor();
  // A negative threshold asks for the system's own drag distance.
  FThreshold = Threshold < 0 ? GetSystemMetrics(SM_CXDRAG) : Threshold;
  FPhase = TPhase::Pending;
  if (Immediate) {
    RunGuarded([this] { Start(); });
    return;
  }
  // The source keeps the mouse until the drag starts, so that a release is its click.
  if (!GetCapture()) {
    SetCaptureControl(Control);
    // Remembers that the capture was taken here, so TearDown gives back only what this code took.
    FPendingCapture = true;
  }
}

bool TDragManager::Dragging(const TControl* Control) const {
  return FPhase != TPhase::None && Control && Control == FSource;
}

void TDragManager::EndDrag(bool Drop) {
  // Ended before it got its object (from OnStartDrag): nothing started, nothing to tell.
  if (FPhase != TPhase::None && !FObject) TearDown();
  // A drag without an object was torn down just above and its phase is None, so it does not get
  // here.
  if (FPhase == TPhase::Active) Finish(Drop, false);
}

void TDragManager::CancelDrag() {
  if (FPhase != TPhase::None && !FObject) TearDown();
  if (FPhase == TPhase::Active) Finish(false, true);
}

// --- Messages --------------------------------------------------------------------------------

LRESULT TDragManager::HookProc(int code, WPARAM wParam, LPARAM lParam) {
  // A message that is only peeked at stays in the queue and comes again; acting on removal handles
  // it once.
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    if (TDragManager* manager = DragManager()) manager->Filter(*reinterpret_cast<MSG*>(lParam));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void TDragManager::Filter(MSG& msg) {
  if (FPhase == TPhase::Pending) {
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        // The button was released without its message passing here, so there is no press left to
        // drag with.
        if (!(msg.wParam & MK_LBUTTON)) {
          TearDown();
          return;
        }
        // One axis is enough. With a threshold of 4 and a start at (100, 100), (103, 97) still
        // waits while (104, 100) starts the drag.
        const TPoint at(msg.pt);
        if (std::abs(at.X - FStartPos.X) < FThreshold && std::abs(at.Y - FStartPos.Y) < FThreshold) return;
        // The machinery's window starts the drag when this move is dispatched.
        POINT client = msg.pt;
        // A mouse message carries coordinates relative to its window, so they must change together
        // with the window.
        ScreenToClient(FWindow, &client);
        msg.hwnd = FWindow;
        msg.lParam = MAKELPARAM(client.x, client.y);
        return;
      }
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
        // Not far enough: the message goes on as it came, a click.
        TearDown();
        return;
      default:
        return;
    }
  }
  // The keys belong to the drag while it runs, wherever the focus is.
  if (FPhase == TPhase::Active && msg.message >= WM_KEYDOWN && msg.message <= WM_CHAR) msg.hwnd = FWindow;
}

LRESULT TDragManager::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* manager = reinterpret_cast<TDragManager*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  // TearDown clears FWindow before destroying the window, so the messages of its destruction end
  // here and do not reach a drag that is over.
  if (!manager || manager->FWindow != hwnd) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      break;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  try {
    manager->RunGuarded([&] { manager->HandleMessage(msg, wParam, lParam); });
  } catch (...) {
    // RunGuarded throws the handler's exception on; it is reported here so that it does not leave
    // the window procedure.
    ReportHandlerException(nullptr, std::current_exception());
  }
  return 0;
}

void TDragManager::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (msg) {
    case WM_MOUSEMOVE:
      ClientToScreen(FWindow, &p);
      if (FPhase == TPhase::Pending) {
        Start();
      } else if (FObject) {
        DragTo(TPoint(p));
      }
      return;
    case WM_LBUTTONUP: {
      if (!FObject) return;
      ClientToScreen(FWindow, &p);
      // The release may lie where no move was seen, so the target there must be asked first. Its
      // handler can end the drag, and then there is nothing left to finish.
      const unsigned serial = FSerial;
      if (TPoint(p) != FObject->FDragPos) DragTo(TPoint(p));
      if (serial == FSerial) Finish(true, false);
      return;
    }
    case WM_RBUTTONDOWN:
      CancelDrag();
      return;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) CancelDrag();
      return;
    case WM_CAPTURECHANGED:
      // Someone else took the mouse.
      if (reinterpret_cast<HWND>(lParam) != FWindow) CancelDrag();
      return;
    case WM_CANCELMODE:
      CancelDrag();
      return;
    default:
      return;
  }
}

void TDragManager::RunGuarded(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    // The first error is the one the caller gets; one raised while cancelling is only reported.
    const std::exception_ptr error = std::current_exception();
    // A drag whose handler failed is over; the source still hears of its end.
    try {
      CancelDrag();
    } catch (...) {
      ReportHandlerException(nullptr, std::current_exception());
    }
    std::rethrow_exception(error);
  }
}

// --- The drag --------------------------------------------------------------------------------

void TDragManager::Start() {
  // Set before the handler runs, so a BeginDrag from it is ignored. FObject is still null, so an
  // EndDrag from it just tears the drag down.
  FPhase = TPhase::Active;
  const unsigned serial = FSerial;
  FPendingCapture = false;
  // A press that became a drag is no click.
  TControlState state = FSource->ControlState();
  state.Exclude(csLButtonDown);
  state.Exclude(csClicked);
  FSource->SetControlState(state);
  TDragObject* object = nullptr;
  try {
    FSource->DoStartDrag(object);
  } catch (...) {
    // Not started: nobody hears of an end.
    if (serial == FSerial) TearDown();
    throw;
  }
  if (serial != FSerial) return;
  if (!object) {
    // Only the object made here is owned. One supplied by the handler is held as a plain pointer
    // and is not deleted by the manager.
    FOwnedObject = std::make_unique<TDragControlObject>(FSource);
    object = FOwnedObject.get();
  }
  FObject = object;
  // Giving up the source's capture can run handlers too, hence the second check of the serial.
  SetCaptureControl(nullptr);
  if (serial != FSerial) return;
  SetCapture(FWindow);
  // Uses the pointer's present place, so a target already under it is entered without waiting for
  // a move.
  DragTo(CursorPos());
}

TObject* TDragManager::SourceArgument() const {
  // The object the machinery made stands for the source control itself.
  if (FOwnedObject) return FSource;
  return FObject;
}

void TDragManager::SetTarget(TControl* target) {
  // The source is watched from BeginDrag on. Dropping its notification when it stops being the
  // target would leave FSource pointing at a freed control.
  if (FTarget && FTarget != FSource) FWatcher->RemoveFreeNotification(FTarget);
  FTarget = target;
  if (FTarget) FWatcher->FreeNotification(FTarget);
}

void TDragManager::DragTo(TPoint pos) {
  const unsigned serial = FSerial;
  FObject->FDragPos = pos;
  TControl* target = FindDragTarget(pos, false);
  // Going from A to B, A gets dsDragLeave and B gets dsDragEnter; the next move over B gives
  // dsDragMove. The answer to a leave is not used.
  if (target != FTarget) {
    if (TControl* old = FTarget) {
      const TPoint at = old->ScreenToClient(pos);
      bool ignored = false;
      old->DragOver(SourceArgument(), at.X, at.Y, dsDragLeave, ignored);
      if (serial != FSerial) return;
    }
    SetTarget(target);
    // The old target's answer must not count for the new one, even if the enter handler ends the
    // drag.
    FAccepted = false;
    if (FTarget) {
      const TPoint at = FTarget->ScreenToClient(pos);
      bool accept = false;
      FTarget->DragOver(SourceArgument(), at.X, at.Y, dsDragEnter, accept);
      if (serial != FSerial) return;
      FAccepted = accept;
    }
  } else if (FTarget) {
    const TPoint at = FTarget->ScreenToClient(pos);
    // Passed as false on each call, so an earlier yes is not carried over.
    bool accept = false;
    FTarget->DragOver(SourceArgument(), at.X, at.Y, dsDragMove, accept);
    if (serial != FSerial) return;
    FAccepted = accept;
  }
  // A handler may have freed the target meanwhile.
  FAccepted = FAccepted && FTarget;
  FObject->FDragTarget = FTarget;
  FObject->FDragTargetPos = FTarget ? FTarget->ScreenToClient(pos) : TPoint();
  const TPoint at = FObject->FDragTargetPos;
  ::SetCursor(CursorHandle(FObject->GetDragCursor(FAccepted, at.X, at.Y)));
}

void TDragManager::Finish(bool Drop, bool Cancel) {
  const unsigned serial = FSerial;
  if (Cancel) FObject->FCancelling = true;
  const TPoint pos = FObject->FDragPos;
  std::exception_ptr error;
  if (FTarget) {
    const TPoint at = FTarget->ScreenToClient(pos);
    bool ignored = false;
    try {
      FTarget->DragOver(SourceArgument(), at.X, at.Y, dsDragLeave, ignored);
    } catch (...) {
      // Held back so that the source still hears of the end; the first error is thrown once
      // everyone was told.
      error = std::current_exception();
    }
    // The leave handler ended the drag itself, so TearDown has already cleared the members used
    // below.
    if (serial != FSerial) {
      if (error) std::rethrow_exception(error);
      return;
    }
    // A target that failed to let go gets nothing dropped on it.
    if (error) FAccepted = false;
  }
  const bool accepted = Drop && !Cancel && FTarget && FAccepted;
  TControl* source = FSource;
  TControl* target = accepted ? FTarget : nullptr;
  const TPoint at = target ? target->ScreenToClient(pos) : TPoint();
  TObject* sourceArgument = SourceArgument();
  // TearDown would delete the object the manager made; moved here, it lives until the last handler
  // has returned.
  std::unique_ptr<TDragObject> owned = std::move(FOwnedObject);
  FObject->FDropped = accepted;
  TControlGuard sourceGuard(source);
  TControlGuard targetGuard(target);
  // Done before the handlers of the drop, so they see no drag running and may begin a new one.
  // From here on only the local copies are used.
  TearDown();

  if (target) {
    try {
      target->DragDrop(sourceArgument, at.X, at.Y);
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (sourceGuard.Alive()) {
    // A null target tells the source that nothing took the drop. That is also the answer when the
    // target was freed in its own DragDrop.
    TObject* endTarget = target && targetGuard.Alive() ? target : nullptr;
    try {
      source->DoEndDrag(endTarget, endTarget ? at.X : 0, endTarget ? at.Y : 0);
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
}

void TDragManager::TearDown() {
  const TPhase phase = FPhase;
  // Phase and serial change first, so code called from below already sees the drag as over and
  // waiting callers know to stop.
  FPhase = TPhase::None;
  ++FSerial;
  if (phase == TPhase::None && !FWindow && !FHook) return;
  if (FSource) FWatcher->RemoveFreeNotification(FSource);
  if (FTarget && FTarget != FSource) FWatcher->RemoveFreeNotification(FTarget);
  // The members are cleared before the window is destroyed, because that sends messages which can
  // lead back here.
  const HWND window = FWindow;
  const HHOOK hook = FHook;
  FWindow = nullptr;
  FHook = nullptr;
  // Someone else may hold the capture by now, and then it is left alone.
  if (FPendingCapture && FSource && GetCaptureControl() == FSource) SetCaptureControl(nullptr);
  FPendingCapture = false;
  FSource = nullptr;
  FTarget = nullptr;
  FObject = nullptr;
  FOwnedObject.reset();
  FAccepted = false;
  if (hook) UnhookWindowsHookEx(hook);
  if (window && IsWindow(window)) {
    if (GetCapture() == window) ReleaseCapture();
    DestroyWindow(window);
  }
  // A pending drag has not touched the cursor, so there is nothing to restore.
  if (phase != TPhase::Active) return;
  // The cursor goes back to what the screen or the window under the pointer wants.
  TApplicationLink* application = ApplicationLink();
  const TCursor screenCursor = application ? application->ScreenCursor() : crDefault;
  if (screenCursor != crDefault) {
    ::SetCursor(CursorHandle(screenCursor));
    return;
  }
  ::SetCursor(FSavedCursor);
  POINT p{};
  GetCursorPos(&p);
  if (HWND under = WindowFromPoint(p)) {
    // The window is asked now; otherwise the saved cursor would stay until the next mouse move.
    SendMessage(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

void TDragManager::ControlFreed(TComponent* control) {
  if (FPhase == TPhase::None) return;
  if (control == FSource) {
    // Nobody left to tell: the drag ends quietly.
    FSource = nullptr;
    // The source can be its own target. Both pointers must be gone before TearDown, which would
    // otherwise call the watcher with a control that is being freed.
    FTarget = control == FTarget ? nullptr : FTarget;
    TearDown();
    return;
  }
  if (control == FTarget) {
    // The drag goes on without a target, and the next DragTo looks for a new one.
    FTarget = nullptr;
    FAccepted = false;
    if (FObject) FObject->FDragTarget = nullptr;
  }
}

// --- Installation ----------------------------------------------------------------------------

TDragManager* DragManager() {
  // Lives as long as the program: controls ask the link up to the end.
  static TDragManager* manager = new TDragManager();
  return manager;
}

void InstallDragDrop() {
  // Calling this again changes nothing once the link is set.
  if (DragLink() != DragManager()) SetDragLink(DragManager());
}
