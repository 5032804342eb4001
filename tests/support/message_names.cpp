/*
 * Turns a message number into readable text, first through a table of known names and then through
 * a numeric form that depends on the range the number falls in. It gives a name for any number, so
 * callers need no fallback of their own.
 */
#include "tests/support/message_names.h"

#include <cstdio>
#include <map>

#include "platform/api/win_messages.h"

namespace kavro_test {

std::string MessageName(UINT msg) {
// The # operator keeps the argument as spelled, while the plain m expands to its number, so each
// entry pairs a value with its own name and the two cannot drift apart.
#define NAME(m) \
  { m, #m }
  // Built once, on the first call, and shared by later ones. The map sorts by number, so the order
  // of the entries here does not matter; if two names had the same number, the first would be
  // kept.
  static const std::map<UINT, const char*> names{
      NAME(WM_NULL),
      NAME(WM_CREATE),
      NAME(WM_DESTROY),
      NAME(WM_MOVE),
      NAME(WM_SIZE),
      NAME(WM_ACTIVATE),
      NAME(WM_SETFOCUS),
      NAME(WM_KILLFOCUS),
      NAME(WM_ENABLE),
      NAME(WM_SETREDRAW),
      NAME(WM_SETTEXT),
      NAME(WM_GETTEXT),
      NAME(WM_GETTEXTLENGTH),
      NAME(WM_PAINT),
      NAME(WM_CLOSE),
      NAME(WM_QUIT),
      NAME(WM_ERASEBKGND),
      NAME(WM_SYSCOLORCHANGE),
      NAME(WM_SHOWWINDOW),
      NAME(WM_ACTIVATEAPP),
      NAME(WM_CANCELMODE),
      NAME(WM_SETCURSOR),
      NAME(WM_MOUSEACTIVATE),
      NAME(WM_GETMINMAXINFO),
      NAME(WM_DRAWITEM),
      NAME(WM_MEASUREITEM),
      NAME(WM_DELETEITEM),
      NAME(WM_VKEYTOITEM),
      NAME(WM_CHARTOITEM),
      NAME(WM_SETFONT),
      NAME(WM_GETFONT),
      NAME(WM_NEXTDLGCTL),
      NAME(WM_COMPAREITEM),
      NAME(WM_WINDOWPOSCHANGING),
      NAME(WM_WINDOWPOSCHANGED),
      NAME(WM_NOTIFY),
      NAME(WM_STYLECHANGING),
      NAME(WM_STYLECHANGED),
      NAME(WM_NCCREATE),
      NAME(WM_NCDESTROY),
      NAME(WM_NCCALCSIZE),
      NAME(WM_NCHITTEST),
      NAME(WM_NCPAINT),
      NAME(WM_NCACTIVATE),
      NAME(WM_GETDLGCODE),
      NAME(WM_NCMOUSEMOVE),
      NAME(WM_NCLBUTTONDOWN),
      NAME(WM_NCLBUTTONUP),
      NAME(WM_NCLBUTTONDBLCLK),
      NAME(WM_NCRBUTTONDOWN),
      NAME(WM_NCRBUTTONUP),
      NAME(WM_NCRBUTTONDBLCLK),
      NAME(WM_NCMBUTTONDOWN),
      NAME(WM_NCMBUTTONUP),
      NAME(WM_NCMBUTTONDBLCLK),
      NAME(WM_KEYDOWN),
      NAME(WM_KEYUP),
      NAME(WM_CHAR),
      NAME(WM_SYSKEYDOWN),
      NAME(WM_SYSKEYUP),
      NAME(WM_SYSCHAR),
      NAME(WM_INITDIALOG),
      NAME(WM_COMMAND),
      NAME(WM_SYSCOMMAND),
      NAME(WM_TIMER),
      NAME(WM_HSCROLL),
      NAME(WM_VSCROLL),
      NAME(WM_INITMENUPOPUP),
      NAME(WM_MENUSELECT),
      NAME(WM_ENTERIDLE),
      NAME(WM_CTLCOLORMSGBOX),
      NAME(WM_CTLCOLOREDIT),
      NAME(WM_CTLCOLORLISTBOX),
      NAME(WM_CTLCOLORBTN),
      NAME(WM_CTLCOLORDLG),
      NAME(WM_CTLCOLORSCROLLBAR),
      NAME(WM_CTLCOLORSTATIC),
      NAME(WM_MOUSEMOVE),
      NAME(WM_LBUTTONDOWN),
      NAME(WM_LBUTTONUP),
      NAME(WM_LBUTTONDBLCLK),
      NAME(WM_RBUTTONDOWN),
      NAME(WM_RBUTTONUP),
      NAME(WM_RBUTTONDBLCLK),
      NAME(WM_MBUTTONDOWN),
      NAME(WM_MBUTTONUP),
      NAME(WM_MBUTTONDBLCLK),
      NAME(WM_MOUSEWHEEL),
      NAME(WM_PARENTNOTIFY),
      NAME(WM_ENTERMENULOOP),
      NAME(WM_EXITMENULOOP),
      NAME(WM_CAPTURECHANGED),
      NAME(WM_MOUSELEAVE),
      NAME(WM_CUT),
      NAME(WM_COPY),
      NAME(WM_PASTE),
      NAME(WM_CLEAR),
      NAME(WM_UNDO),
      NAME(WM_PRINTCLIENT),
  };
#undef NAME
  auto it = names.find(msg);
  if (it != names.end()) return it->second;
  // Ample for the longest result: "WM_USER+" or "WM_APP+" with at most ten digits and the
  // terminator.
  char buffer[32];
  // WM_USER is 0x0400 and WM_APP is 0x8000, so 0x0405 reads "WM_USER+5" and 0x8002 reads
  // "WM_APP+2".
  if (msg >= WM_USER && msg < WM_APP) {
    std::snprintf(buffer, sizeof buffer, "WM_USER+%u", msg - WM_USER);
  } else if (msg >= WM_APP) {
    // There is no upper limit, so numbers from RegisterWindowMessage land here too: 0xC000 reads
    // "WM_APP+16384".
    std::snprintf(buffer, sizeof buffer, "WM_APP+%u", msg - WM_APP);
  } else {
    // Only unnamed numbers below WM_USER get here, padded to four hex digits.
    std::snprintf(buffer, sizeof buffer, "WM_0x%04X", msg);
  }
  return buffer;
}

}  // namespace kavro_test
