// Window text goes through WM_SETTEXT / WM_GETTEXT, so controls can keep their own.
#include <vector>

#include "platform/core/windows/window.h"

BOOL SetWindowText(HWND hwnd, const char* text) {
  if (!IsWindow(hwnd)) return FALSE;
  // A null text is sent as an empty string, so WM_SETTEXT handlers get a valid pointer.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // The buffer is terminated before the window is checked, so a caller with a stale handle reads
  // an empty string.
  buffer[0] = '\0';
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(HWND hwnd) {
  const int length = GetWindowTextLength(hwnd);
  if (length <= 0) return std::string();
  // One byte more than the length leaves room for the terminator, and a negative count from the
  // handler is treated as zero below.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowText(hwnd, buffer.data(), length + 1);
  return std::string(buffer.data(), static_cast<std::size_t>(std::max(copied, 0)));
}
