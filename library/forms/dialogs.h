// The simplest message to the user.
#pragma once

#include <string>

// A message box with the application's title as its caption and an OK button.
void ShowMessage(const std::string& Msg);
