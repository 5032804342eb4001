// GetSystemMetrics: the classic sizes; the screen comes from the backend. The scroll bars, the
// caption and its buttons and the check boxes grow with the screen's scale, as the fonts and forms
// on it do; borders and edges stay the classic lines.
#include "platform/core/system/platform_init.h"
#include "platform/core/win_api.h"
#include "platform/gdi/gdi_extensions.h"

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN:
      return platform::CurrentBackend().ScreenBounds().w;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
    case SM_CYVIRTUALSCREEN:
      return platform::CurrentBackend().ScreenBounds().h;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return gdi::ScaledToScreen(16);
    case SM_CYCAPTION:
    case SM_CXSIZE:
    case SM_CYSIZE:
      return gdi::ScaledToScreen(18);
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
      return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CYMENU:
      return 19;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return gdi::ScaledToScreen(13);
    case SM_CXMIN:
      return 112;
    case SM_CYMIN:
      return 27;
    case SM_MOUSEWHEELPRESENT:
      return 1;
    case SM_SWAPBUTTON:
      return 0;
    default:
      return 0;
  }
}

UINT GetDoubleClickTime() {
  return 500;
}
