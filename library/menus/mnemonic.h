// Mnemonics of captions: "&File" is drawn "File" with the F underlined and chosen by the key F;
// "&&" is a literal ampersand.
#pragma once

#include <string>
#include <string_view>

// The caption without its '&' markers ("&&" becomes "&").
std::string StripHotkey(std::string_view caption);
// The character after the first single '&', as UTF-8; empty when there is none.
std::string GetHotkey(std::string_view caption);
// Whether `typed` (one character, UTF-8) is the caption's mnemonic, ignoring case.
bool IsHotkey(std::string_view caption, std::string_view typed);
