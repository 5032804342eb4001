// What a context tells of the screen it measures for: size, depth and resolution.
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"
#include "platform/gdi/object_registry.h"
#include "platform/gdi/screen_info.h"

namespace gdi {

namespace {

int& PixelsPerInch() {
  static int pixelsPerInch = 96;
  return pixelsPerInch;
}

}  // namespace

// Zero and negative values are ignored, so the stored resolution stays positive.
void SetScreenPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch > 0) PixelsPerInch() = pixelsPerInch;
}

int ScreenPixelsPerInch() {
  return PixelsPerInch();
}

// Adding 48, half of 96, rounds sizes of zero or more to the nearest pixel: at 120 per inch, 5
// gives (600 + 48) / 96 = 6, the exact value being 6.25.
int ScaledToScreen(int classic) {
  return (classic * PixelsPerInch() + 48) / 96;
}

}  // namespace gdi

int GetDeviceCaps(HDC dc, int index) {
  // An unknown context gets 0, the same answer as an unsupported index.
  if (!gdi::FindDC(dc)) return 0;
  switch (index) {
    case HORZRES:
      return gdi::ScreenInfoSize().cx;
    case VERTRES:
      return gdi::ScreenInfoSize().cy;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return gdi::ScreenPixelsPerInch();
    default:
      return 0;
  }
}
