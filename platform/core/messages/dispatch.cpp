// TranslateMessage and DispatchMessage.
#include "platform/core/input/key_text.h"
#include "platform/core/messages/timers.h"
#include "platform/core/paint/dc_registry.h"
#include "platform/core/paint/paint.h"
#include "platform/text/utf8.h"

namespace {

// What a key types when the window system gave no text: the control characters of the classic
// keyboard, and letters and digits for Alt combinations.
char32_t ImpliedCharacter(UINT vk, bool alt, bool ctrl, bool shift) {
  if (ctrl && !alt && vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(vk - 'A' + 1);
  switch (vk) {
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    default:
      break;
  }
  if (!alt || ctrl) return 0;
  if (vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(shift ? vk : vk - 'A' + 'a');
  if ((vk >= '0' && vk <= '9') || vk == VK_SPACE) return static_cast<char32_t>(vk);
  return 0;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  const UINT m = msg->message;
  if (m == WM_KEYUP || m == WM_SYSKEYUP) return TRUE;
  if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return FALSE;
  const bool alt = (msg->lParam & KF_ALTDOWN_LPARAM) != 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const UINT charMessage = (m == WM_SYSKEYDOWN && alt) ? WM_SYSCHAR : WM_CHAR;
  const std::string typed = platform::core::KeyText(msg->lPrivate);
  if (!typed.empty() && !(ctrl && !alt)) {
    for (char32_t cp : text::DecodeUtf8(typed)) PostMessage(msg->hwnd, charMessage, cp, msg->lParam);
    return TRUE;
  }
  const char32_t implied = ImpliedCharacter(static_cast<UINT>(msg->wParam), alt, ctrl, shift);
  if (implied) PostMessage(msg->hwnd, charMessage, implied, msg->lParam);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  using namespace platform::core;
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // Only procedures of live timers are called: the lParam of a posted message is not trusted.
    if (!IsLiveTimerProc(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  WindowRef w = RefFromHandle(msg->hwnd);
  if (!w || !w->proc) return 0;
  if (msg->message != WM_PAINT) return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  const unsigned validations = w->validations;
  PaintScope painting;
  const LRESULT result = w->proc(msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
  // A procedure that neither paints nor validates would get this WM_PAINT forever; unlike the
  // classic system, which keeps sending it, we validate for it.
  if (IsAlive(w) && w->validations == validations && NeedsPaint(w.get())) ValidateAll(w.get());
  return result;
}
