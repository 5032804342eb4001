// The message box: a modal window that shows a text, an icon and a row of push buttons and answers
// which button was chosen. It sits above the system controls because its buttons are real ones.
#pragma once

#include <optional>
#include <string>

#include "platform/api/win_constants.h"
#include "platform/api/win_types.h"

// Runs a nested message loop until a button is chosen (Return or Space on the default, a click,
// Escape or the close box for Cancel); every other top-level window is disabled meanwhile. `type`
// holds one MB_ button set and at most one MB_ICON. Returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// The text a message box window shows; nothing when `hwnd` is not a running message box. For
// tools that read what the box says: its caption and buttons are ordinary window texts.
std::optional<std::string> MessageBoxText(HWND hwnd);
