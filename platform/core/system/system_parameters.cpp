// SystemParametersInfo: the system's font smoothing, from KAVRO_FONT_SMOOTHING at start.
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/win_api.h"
#include "platform/core/windows/window.h"
#include "platform/gdi/gdi_extensions.h"

namespace platform::core {

// An empty variable counts as unset. The match is exact, so "On" throws just as an unknown word
// does; "1" and "0" are accepted too. Install calls this before it replaces the backend.
bool FontSmoothingFromEnvironment() {
  const char* text = std::getenv("KAVRO_FONT_SMOOTHING");
  if (!text || !*text) return true;
  const std::string value = text;
  if (value == "on" || value == "1") return true;
  if (value == "off" || value == "0") return false;
  throw std::invalid_argument("KAVRO_FONT_SMOOTHING must be 'on' or 'off', not '" + value + "'");
}

}  // namespace platform::core

BOOL SystemParametersInfo(UINT action, UINT uiParam, void* param, UINT /*winIni*/) {
  switch (action) {
    case SPI_GETFONTSMOOTHING:
      if (!param) return FALSE;
      *static_cast<BOOL*>(param) = gdi::FontSmoothing() ? TRUE : FALSE;
      return TRUE;
    case SPI_SETFONTSMOOTHING: {
      const bool smooth = uiParam != 0;
      // Setting the current value again succeeds without repainting any window.
      if (smooth == gdi::FontSmoothing()) return TRUE;
      gdi::SetFontSmoothing(smooth);
      // Text already on the screen is drawn again in the new look.
      std::vector<HWND> tops;
      // Handles are gathered before any redraw, so the second loop does not depend on the
      // desktop's child list staying unchanged. RDW_ALLCHILDREN carries the redraw down to the
      // child windows.
      for (const platform::core::Window* top : platform::core::Desktop()->children) tops.push_back(top->handle);
      for (HWND top : tops)
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      return TRUE;
    }
    // Any other action is refused, and param is left untouched.
    default:
      return FALSE;
  }
}
