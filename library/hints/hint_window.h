// The small window a hint is shown in: a topmost popup that never activates and lets the pointer
// through, the hint's text wrapped on the info colours.
#pragma once

#include <string>

#include "library/graphics/geometry.h"
#include "platform/platform.h"

class THintWindow {
 public:
  THintWindow() = default;
  ~THintWindow() { ReleaseHandle(); }
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  // The bounds the hint needs with its lines wrapped at `maxWidth` pixels, at (0, 0), border included.
  TRect CalcHintRect(int maxWidth, const std::string& hint);
  // Shows the hint in `rect` (screen coordinates, border included), moved to stay on the screen.
  void ActivateHint(TRect rect, const std::string& hint);
  // Hides the hint; the window goes with it.
  void ReleaseHandle();

  HWND Handle() const { return FHandle; }
  bool Showing() const { return FHandle != nullptr; }
  const std::string& Caption() const { return FCaption; }
  // Where the window is, in screen coordinates; empty when it is not shown.
  TRect BoundsRect() const;

 private:
  static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc);

  HWND FHandle = nullptr;
  std::string FCaption;
};
