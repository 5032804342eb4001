/*
 * Runs the hint's life as a state machine driven by MouseMove, Cancel and a single timer. A move
 * onto a target starts the wait, the timer's Tick then shows the hint, and later ticks poll the
 * pointer and the time left. The one timer serves the wait, the polling and the grace time of hint
 * mode, so what a tick means depends on FState. State and timer must therefore be changed
 * together.
 */
#include "library/hints/hint_controller.h"

#include <algorithm>

#include "library/extctrls/timer.h"
#include "library/hints/hint_window.h"
#include "platform/platform.h"

namespace {

// How often a shown hint checks that the pointer is still on its target.
constexpr int kPollInterval = 100;
// From the pointer's hot spot down to below the arrow.
constexpr int kBelowPointer = 20;

}  // namespace

THintController::THintController() : FTimer(std::make_unique<TTimer>(nullptr)) {
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer(TNotifyEvent(this, &THintController::Tick));
}

// Defined here, where TTimer and THintWindow are complete types, as the unique_ptr members need
// for deleting them.
THintController::~THintController() = default;

// Asks the window rather than FState, so a window destroyed from outside no longer counts as
// showing.
bool THintController::HintShowing() const {
  return FWindow != nullptr && FWindow->Showing();
}

const THintWindow* THintController::HintWindow() const {
  return HintShowing() ? FWindow.get() : nullptr;
}

void THintController::SetShowHint(bool value) {
  if (value == FShowHint) return;
  FShowHint = value;
  if (!value) Cancel();
}

void THintController::MouseMove(const THintTarget& target, TPoint screenPos) {
  if (!FShowHint) return;
  const bool hinted = target.Id != nullptr && !target.Hint.empty() && target.Rect.Contains(screenPos);
  // Still on the same target: a wait goes on without restarting, and an expired hint stays away.
  // Only a changed text shows the hint again, which also renews its hide time.
  if (hinted && target.Id == FTarget.Id && FState != TState::Idle) {
    FTarget = target;
    if (FState == TState::Showing && FWindow->Caption() != target.Hint) Show();
    return;
  }
  // Somewhere else now: what was shown goes.
  const bool leavingShown = FState == TState::Showing;
  // Like its neighbours, read before FState and the timer are changed below.
  const bool wasWaiting = FState == TState::Waiting;
  const bool graceRunning = FState == TState::Idle && FTimer->Enabled();
  Hide();
  if (hinted) {
    FTarget = target;
    FState = TState::Waiting;
    StartTimer(FHintMode ? FHintShortPause : FHintPause);
    return;
  }
  FTarget = THintTarget{};
  FState = TState::Idle;
  // Hint mode outlasts a short trip over something without a hint.
  if (FHintMode && (leavingShown || wasWaiting || graceRunning)) {
    // A grace time already running is not restarted, so moving about over things without hints
    // cannot prolong hint mode.
    if (!graceRunning) StartTimer(FHintPause);
  } else {
    FHintMode = false;
    FTimer->SetEnabled(false);
  }
}

void THintController::Cancel() {
  Hide();
  GoIdle();
}

// Leaves the window alone; a caller that may have a hint on screen calls Hide first.
void THintController::GoIdle() {
  FState = TState::Idle;
  FTarget = THintTarget{};
  FHintMode = false;
  FTimer->SetEnabled(false);
}

// Switching the timer off and on starts a full new interval. A pause of zero or less becomes 1 ms.
void THintController::StartTimer(int ms) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(static_cast<unsigned>(ms > 0 ? ms : 1));
  FTimer->SetEnabled(true);
}

bool THintController::PointerInside(const TRect& rect) {
  POINT p{};
  GetCursorPos(&p);
  return rect.Contains(TPoint{p.x, p.y});
}

void THintController::Tick(TObject*) {
  switch (FState) {
    case TState::Idle:  // the grace time of hint mode is over
    case TState::Expired:
      GoIdle();
      return;
    case TState::Waiting:
      if (PointerInside(FTarget.Rect)) {
        Show();
      } else {
        GoIdle();
      }
      return;
    case TState::Showing: {
      // The unsigned difference stays right when the tick count wraps to zero; cast to int, it
      // turns negative once the time has passed.
      const int left = static_cast<int>(FHideAt - GetTickCount());
      if (!PointerInside(FTarget.Rect)) {
        // FHintMode stays on here, so a target reached within the grace time waits only for the
        // short pause.
        Hide();
        FState = TState::Idle;
        FTarget = THintTarget{};
        StartTimer(FHintPause);
      } else if (left <= 0) {
        // Time is up: this target shows no hint again until the pointer has left it.
        Hide();
        FState = TState::Expired;
        FHintMode = false;
        FTimer->SetEnabled(false);
      } else {
        // With 30 ms left the next tick comes after 30 ms, not 100, so the hint goes on time.
        StartTimer(std::min(kPollInterval, left));
      }
      return;
    }
  }
}

void THintController::Show() {
  if (!FWindow) FWindow = std::make_unique<THintWindow>();
  POINT p{};
  GetCursorPos(&p);
  const TRect size = FWindow->CalcHintRect(FHintMaxWidth, FTarget.Hint);
  int top = p.y + kBelowPointer;
  // No room below: above the pointer.
  if (top + size.Height() > GetSystemMetrics(SM_CYSCREEN)) top = p.y - size.Height();
  FWindow->ActivateHint(Bounds(p.x, top, size.Width(), size.Height()), FTarget.Hint);
  FState = TState::Showing;
  FHintMode = true;
  FHideAt = GetTickCount() + static_cast<unsigned>(FHintHidePause);
  StartTimer(std::min(kPollInterval, FHintHidePause));
}

// Only the window goes; state, target and timer are left to the caller.
void THintController::Hide() {
  if (FWindow) FWindow->ReleaseHandle();
}
