// The system's font smoothing. Fonts look it up when they draw (FontImpl::Font), so a change
// shows at the next paint.
#include "platform/gdi/gdi_extensions.h"

namespace gdi {

namespace {

bool& Smoothing() {
  static bool smooth = true;
  return smooth;
}

}  // namespace

void SetFontSmoothing(bool smooth) {
  Smoothing() = smooth;
}

bool FontSmoothing() {
  return Smoothing();
}

}  // namespace gdi
