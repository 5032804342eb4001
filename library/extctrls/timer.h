// A component that calls OnTimer every Interval milliseconds. It runs only while Enabled, with a
// non-zero Interval and an OnTimer handler, and never in the designer. The ticks come from a
// hidden window of its own, so they arrive through the message loop when it has nothing else to
// do and never pile up behind a slow handler.
#pragma once

#include "library/classes/component.h"
#include "library/classes/exceptions.h"
#include "library/classes/method_ptr.h"
#include "platform/platform.h"

class EOutOfResources : public Exception {
  using Exception::Exception;
};

class TTimer : public TComponent {
  KAVRO_CLASS(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned value);
  TNotifyEvent OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent value);

  // Whether the platform timer is set right now.
  bool Running() const { return FRunning; }

 protected:
  // One tick: calls OnTimer. The handler may free or stop the timer.
  virtual void Timer();

 private:
  static void DefineClass(TClassDefinition<TTimer>& c);
  static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  void UpdateTimer();
  void StopTimer();
  HWND WindowHandle();

  bool FEnabled = true;
  unsigned FInterval = 1000;
  TNotifyEvent FOnTimer;
  HWND FWindowHandle = nullptr;
  bool FRunning = false;
};
