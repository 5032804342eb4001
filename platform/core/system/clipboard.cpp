// The clipboard holds text, kept by the backend (the window system's clipboard when there is one).
#include "platform/core/system/platform_init.h"
#include "platform/core/win_api.h"

namespace {

struct Clipboard {
  bool open = false;
};

Clipboard& State() {
  static Clipboard c;
  return c;
}

}  // namespace

// A second open is refused until CloseClipboard, even for the same window, since the owner is not
// recorded.
BOOL OpenClipboard(HWND) {
  if (State().open) return FALSE;
  State().open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!State().open) return FALSE;
  State().open = false;
  return TRUE;
}

// Needs an open clipboard, whereas SetClipboardText and GetClipboardText go straight to the
// backend without looking at the flag.
BOOL EmptyClipboard() {
  if (!State().open) return FALSE;
  platform::CurrentBackend().SetClipboardText(std::string());
  return TRUE;
}

std::string GetClipboardText() {
  return platform::CurrentBackend().GetClipboardText();
}

BOOL SetClipboardText(const std::string& text) {
  platform::CurrentBackend().SetClipboardText(text);
  return TRUE;
}

BOOL IsClipboardTextAvailable() {
  return platform::CurrentBackend().GetClipboardText().empty() ? FALSE : TRUE;
}

namespace platform::core {
// Clears the open flag only; the text is the backend's.
void ResetClipboard() {
  State() = Clipboard{};
}
}  // namespace platform::core
