// When hints come and go. The application tells the controller what the pointer is over; the
// controller shows that thing's hint once the pointer has stayed on it for HintPause, hides it
// after HintHidePause, when the pointer leaves the thing's rectangle or on Cancel (a press, a key).
// While hints are being looked at, the next thing's hint comes after HintShortPause only.
//
// The controller never touches the things themselves, only what THintTarget says about them, so
// a control that goes away while its hint is pending or shown does no harm.
#pragma once

#include <memory>
#include <string>

#include "library/classes/object.h"
#include "library/graphics/geometry.h"

class THintWindow;
class TTimer;

// What the pointer is over, as far as hints go.
struct THintTarget {
  const void* Id = nullptr;  // tells one thing from another; null for nothing with a hint
  std::string Hint;          // the text to show; empty for none
  TRect Rect;                // screen coordinates: the hint stays while the pointer is inside
};

class THintController : public TObject {
 public:
  THintController();
  ~THintController() override;
  THintController(const THintController&) = delete;
  THintController& operator=(const THintController&) = delete;

  // The pointer is at `screenPos`, over `target`.
  void MouseMove(const THintTarget& target, TPoint screenPos);
  // Hides the hint and starts over: the next hint waits the full HintPause.
  void Cancel();

  int HintPause() const { return FHintPause; }
  void SetHintPause(int value) { FHintPause = value; }
  int HintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int value) { FHintHidePause = value; }
  int HintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(int value) { FHintShortPause = value; }
  bool ShowHint() const { return FShowHint; }
  // False hides a shown hint and shows no more.
  void SetShowHint(bool value);
  // The widest a hint grows before its text wraps.
  int HintMaxWidth() const { return FHintMaxWidth; }
  void SetHintMaxWidth(int value) { FHintMaxWidth = value; }

  bool HintShowing() const;
  // The window of the shown hint; null while none is shown.
  const THintWindow* HintWindow() const;

 private:
  enum class TState {
    Idle,     // nothing pending; in hint mode for a while after a hint went
    Waiting,  // the target's hint comes when the timer fires
    Showing,  // the timer checks that the pointer stays and the time is not up
    Expired,  // the target's hint was shown; it comes again only after the pointer leaves
  };

  void Tick(TObject* Sender);
  void StartTimer(int ms);
  void Show();
  void Hide();
  void GoIdle();
  static bool PointerInside(const TRect& rect);

  int FHintPause = 500;
  int FHintHidePause = 2500;
  int FHintShortPause = 50;
  bool FShowHint = true;
  int FHintMaxWidth = 300;

  TState FState = TState::Idle;
  THintTarget FTarget;
  bool FHintMode = false;  // a hint was shown lately: the next one needs only the short pause
  unsigned FHideAt = 0;
  std::unique_ptr<TTimer> FTimer;
  std::unique_ptr<THintWindow> FWindow;
};
