// DefWindowProc: the default behaviour of every window.
#include <algorithm>
#include <cstring>

#include "platform/core/focus/focus_activation.h"
#include "platform/core/paint/nonclient.h"
#include "platform/core/system/platform_init.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"

namespace platform::core {
namespace {

// Copies at most size - 1 bytes, never cutting a UTF-8 sequence, and terminates.
LRESULT CopyText(const std::string& text, WPARAM size, char* buffer) {
  if (!buffer || size == 0) return 0;
  // One byte is reserved for the terminator, then the cut moves back to the start of a sequence.
  // The bytes 61 C3 A9 with a size of 3 first give n = 2; that would split the second character,
  // so n becomes 1 and only "a" is copied.
  std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT SetText(HWND hwnd, const char* text) {
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  w->text = text ? text : "";
  // The window system's title follows the text only where a surface exists; other windows just
  // store it.
  if (w->top && w->top->id != backend::kNoSurface) CurrentBackend().SetSurfaceTitle(w->top->id, w->text);
  return TRUE;
}

// Sets the text background on the DC and returns a brush of the same colour, so that text and the
// area around it match. Edit and list boxes get the window colour, scroll bars their own, and the
// rest the dialog face.
LRESULT ControlColor(UINT msg, HDC dc) {
  int text = COLOR_WINDOWTEXT;
  int back = COLOR_3DFACE;
  if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) back = COLOR_WINDOW;
  if (msg == WM_CTLCOLORSCROLLBAR) back = COLOR_SCROLLBAR;
  SetTextColor(dc, GetSysColor(text));
  SetBkColor(dc, GetSysColor(back));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

LRESULT EraseBackground(HWND hwnd, HDC dc) {
  const Window* w = FromHandle(hwnd);
  // Without a class brush nothing is drawn, and 0 tells the caller that the background was not
  // erased.
  if (!w || !w->cls || !w->cls->background) return 0;
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, w->cls->background);
  return 1;
}

LRESULT SetCursorDefault(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  // The parent is asked first, and its own default handling asks its parent in turn, so the
  // outermost window can override the cursor. A nonzero answer ends the search.
  if (!IsTopLevel(w) && SendMessage(w->parent->handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // The parent's procedure may have destroyed this window.
  w = FromHandle(hwnd);
  if (!w) return FALSE;
  // Narrowed to a signed short because hit codes can be negative: HTERROR is -2 and arrives as
  // 0xFFFE.
  const auto hit = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  if (hit == HTCLIENT) {
    // With no class cursor the current shape stays, and FALSE lets a child that asked go on with
    // its own.
    if (!w->cls || !w->cls->cursor) return FALSE;
    SetCursor(w->cls->cursor);
    return TRUE;
  }
  SetCursor(LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW)));
  return TRUE;
}

LRESULT CalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const Window* w = FromHandle(hwnd);
  if (!w || !lParam) return 0;
  // Depending on wParam, lParam points to a parameter block or to a bare rectangle; either way the
  // window rectangle is replaced in place by the client rectangle.
  RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  *r = DefaultClientRect(w->style, w->exStyle, IsTopLevel(w), *r);
  return 0;
}

void PositionChanged(HWND hwnd, const WINDOWPOS* wp) {
  if (!wp) return;
  if (!(wp->flags & SWP_NOCLIENTMOVE)) {
    const Window* w = FromHandle(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
  }
  if (!(wp->flags & SWP_NOCLIENTSIZE)) {
    // Looked up again, because the WM_MOVE handler may have destroyed or resized the window;
    // WM_SIZE then reports the size as it is now.
    const Window* w = FromHandle(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->client), Height(w->client)));
  }
}

LRESULT ToParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Window* w = FromHandle(hwnd);
  // The climb ends at a top-level window, and 0 reads as unanswered.
  if (!w || IsTopLevel(w) || !w->parent) return 0;
  return SendMessage(w->parent->handle, msg, wParam, lParam);
}

}  // namespace
}  // namespace platform::core

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace platform::core;
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      // Creation without a name leaves the text untouched.
      if (cs && cs->lpszName) SetText(hwnd, cs->lpszName);
      return TRUE;
    }
    case WM_NCCALCSIZE:
      return CalcSize(hwnd, wParam, lParam);
    case WM_NCPAINT:
      PaintDefaultFrame(hwnd);
      return 0;
    case WM_NCHITTEST: {
      const Window* w = FromHandle(hwnd);
      return w ? DefaultHitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) : HTNOWHERE;
    }
    case WM_NCACTIVATE:
      return TRUE;
    case WM_ACTIVATE:
      // Only gaining the activation moves the focus here; on losing it, ActivateWindow and
      // DeactivateApp deal with the focus.
      if (LOWORD(wParam) != WA_INACTIVE) FocusOnActivate(FromHandle(hwnd));
      return 0;
    case WM_MOUSEACTIVATE: {
      const LRESULT parent = ToParent(hwnd, msg, wParam, lParam);
      // An ancestor can refuse the activation for its children; if none answers, the press
      // activates.
      return parent ? parent : MA_ACTIVATE;
    }
    case WM_SETCURSOR:
      return SetCursorDefault(hwnd, wParam, lParam);
    case WM_MOUSEWHEEL:
      // An unhandled wheel message climbs from the focus window until some procedure takes it, and
      // is dropped at the top-level window.
      return ToParent(hwnd, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
      PositionChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_SETTEXT:
      return SetText(hwnd, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT: {
      const Window* w = FromHandle(hwnd);
      return w ? CopyText(w->text, wParam, reinterpret_cast<char*>(lParam)) : 0;
    }
    case WM_GETTEXTLENGTH: {
      const Window* w = FromHandle(hwnd);
      return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Nothing is drawn by this pair, but it marks the update region as painted; otherwise
      // WM_PAINT would keep coming back.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETREDRAW:
      if (Window* w = FromHandle(hwnd)) w->redrawOff = !wParam;
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of the command are not part of it, so 0xF063 still matches SC_CLOSE,
      // 0xF060. WM_CLOSE is sent instead of destroying directly, which lets the window's own
      // procedure ask or refuse.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSKEYDOWN:
      // The Alt bit has to be tested, since RouteKey also sends a plain F4 as WM_SYSKEYDOWN when
      // no window has the focus. The command goes to the root, so Alt+F4 in a child closes the
      // whole window.
      if (wParam == VK_F4 && (lParam & KF_ALTDOWN_LPARAM)) {
        SendMessage(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_CANCELMODE:
      // A capture held by another window is left alone.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ControlColor(msg, reinterpret_cast<HDC>(wParam));
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      // The position is passed on in screen coordinates, as RouteMouse puts it into non-client
      // messages.
      HandleScrollBarMouse(hwnd, msg, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    default:
      return 0;
  }
}
