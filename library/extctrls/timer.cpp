/*
 * Turns the WM_TIMER messages of a hidden popup window into calls of OnTimer. The property setters
 * end in UpdateTimer, which stops any running timer and sets a new one only if the conditions for
 * ticking hold, so a changed interval starts counting afresh. The window is made when a timer is
 * first needed and kept for later restarts. Its GWLP_USERDATA points back to the object, which is
 * how the static WindowProc reaches Timer, and FRunning tells whether a platform timer is set.
 */
#include "library/extctrls/timer.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TTimer)

namespace {

constexpr char kTimerWindowClass[] = "KavroTimerWindow";
constexpr UINT_PTR kTimerId = 1;

void RegisterTimerWindowClass(WNDPROC proc) {
  WNDCLASS existing;
  // The class is shared by all timers, so those after the first find it already registered.
  if (GetClassInfo(nullptr, kTimerWindowClass, &existing)) return;
  WNDCLASS wc;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = kTimerWindowClass;
  RegisterClass(&wc);
}

}  // namespace

void TTimer::DefineClass(TClassDefinition<TTimer>& c) {
  c.Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
  c.Property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000u);
  c.Property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
  StopTimer();
  // The platform may have gone first (and its windows with it).
  if (FWindowHandle != nullptr && IsWindow(FWindowHandle)) {
    // With the pointer cleared first, a message that arrives during DestroyWindow finds no object
    // to call.
    SetWindowLongPtr(FWindowHandle, GWLP_USERDATA, 0);
    DestroyWindow(FWindowHandle);
  }
}

void TTimer::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (value == FInterval) return;
  FInterval = value;
  UpdateTimer();
}

// Equal values are not filtered out here: assigning the same handler again restarts the interval.
void TTimer::SetOnTimer(TNotifyEvent value) {
  FOnTimer = value;
  UpdateTimer();
}

void TTimer::Timer() {
  if (FOnTimer) FOnTimer(this);
}

void TTimer::UpdateTimer() {
  StopTimer();
  if (!FEnabled || FInterval == 0 || !FOnTimer || ComponentState().Contains(csDesigning)) return;
  if (SetTimer(WindowHandle(), kTimerId, FInterval, nullptr) == 0) {
    // On this path the property keeps its new value but the timer stays stopped, since FRunning is
    // set only after success.
    throw EOutOfResources("Not enough timers available");
  }
  FRunning = true;
}

void TTimer::StopTimer() {
  if (!FRunning) return;
  if (IsWindow(FWindowHandle)) KillTimer(FWindowHandle, kTimerId);
  FRunning = false;
}

HWND TTimer::WindowHandle() {
  if (FWindowHandle != nullptr && IsWindow(FWindowHandle)) return FWindowHandle;
  RegisterTimerWindowClass(&TTimer::WindowProc);
  FWindowHandle = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kTimerWindowClass, "", WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, nullptr, nullptr);
  if (FWindowHandle == nullptr) throw EOutOfResources("Not enough timers available");
  SetWindowLongPtr(FWindowHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return FWindowHandle;
}

LRESULT TTimer::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER && wParam == kTimerId) {
    auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    // A tick taken from the queue just before the timer stopped is dropped.
    if (timer != nullptr && timer->FRunning && !timer->ComponentState().Contains(csDesigning)) timer->Timer();
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}
