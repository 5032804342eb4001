// Tells whether a control still exists after user code or a nested message loop ran, which may
// have freed it.
#pragma once

#include <memory>

class TControl;

class TControlGuard {
 public:
  explicit TControlGuard(const TControl* control);
  bool Alive() const { return FAlive && *FAlive; }

 private:
  std::shared_ptr<const bool> FAlive;
};
